<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>numora-eval</name>
    <message>
        <source>the answers could not be written: %1</source>
        <translation>impossibile scrivere le risposte: %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>--decimals needs a whole number, not &apos;%1&apos;</source>
        <translation>--decimals richiede un numero intero, non «%1»</translation>
    </message>
    <message>
        <source>--ans needs a number, not &apos;%1&apos;</source>
        <translation>--ans richiede un numero, non «%1»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>  --help, /?      shows this text</source>
        <translation>  --help, /?      mostra questo testo</translation>
    </message>
    <message>
        <source>Numbers are read and written with the decimal symbol of the user&apos;s regional
settings (Control Panel, Region, Additional settings). Arguments and what is
typed at the console are read as Unicode, piped input as UTF-8 or, when it is
not UTF-8, in the console&apos;s code page (chcp); answers are written as UTF-8.
Characters outside the calculator&apos;s Windows-1252 code page become &quot;?&quot;. At the
console, Ctrl+Z and Enter end the input.</source>
        <translation>I numeri si leggono e scrivono con il simbolo decimale delle impostazioni
internazionali (Pannello di controllo, Area geografica, Impostazioni
aggiuntive). Argomenti e testo digitato in console sono letti come Unicode,
l&apos;input da pipe come UTF-8 o, altrimenti, nella tabella codici della console
(chcp); le risposte sono scritte in UTF-8. I caratteri fuori dalla tabella
codici Windows-1252 diventano «?». In console, Ctrl+Z e Invio chiudono l&apos;input.</translation>
    </message>
    <message>
        <source>Messages, and the texts of failures on standard output, are in the user&apos;s
display language when Numora speaks it, otherwise in English; the exit status
says in every language whether an expression failed.</source>
        <translation>I messaggi e i testi degli errori sullo standard output sono nella lingua di
visualizzazione dell&apos;utente se Numora la parla, altrimenti in inglese; lo stato
d&apos;uscita dice in ogni lingua se qualcosa è fallito.</translation>
    </message>
    <message>
        <source>  --help          shows this text</source>
        <translation>  --help          mostra questo testo</translation>
    </message>
    <message>
        <source>Numbers are read and written with the decimal separator of the locale (LC_ALL,
LC_NUMERIC, LANG). Texts are read and written as UTF-8; characters outside the
calculator&apos;s Windows-1252 code page become &quot;?&quot;.</source>
        <translation>I numeri sono letti e scritti con il separatore decimale della localizzazione
(LC_ALL, LC_NUMERIC, LANG). I testi sono letti e scritti in UTF-8; i caratteri
fuori dalla tabella codici Windows-1252 della calcolatrice diventano «?».</translation>
    </message>
    <message>
        <source>Messages, and the texts of failures on standard output, are in the user&apos;s
language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) when Numora speaks it, otherwise
in English. Scripts that compare them set LC_ALL=C, which gives the decimal
point too; the exit status says in every language whether an expression failed.</source>
        <translation>I messaggi e i testi degli errori sullo standard output sono nella lingua
dell&apos;utente (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) se Numora la parla, altrimenti
in inglese. Gli script che li confrontano impostano LC_ALL=C, che dà anche il
punto decimale; lo stato d&apos;uscita dice in ogni lingua se qualcosa è fallito.</translation>
    </message>
    <message>
        <source>Usage: numora-eval [--decimals N] [--radians] [--ans NUMBER] [--] [EXPRESSION ...]</source>
        <translation>Uso: numora-eval [--decimals N] [--radians] [--ans NUMERO] [--] [ESPRESSIONE ...]</translation>
    </message>
    <message>
        <source>Evaluates each EXPRESSION as the Numora calculator&apos;s Enter command does, or, when
none is given, each line of standard input in turn. The answer carries over from
one expression to the next, as &quot;ans&quot; in the calculator: only a success changes it.</source>
        <translation>Calcola ogni ESPRESSIONE come il tasto Invio della calcolatrice Numora o, se non
ce ne sono, ogni riga dello standard input. La risposta passa da un&apos;espressione
alla successiva, come «ans» nella calcolatrice: solo un successo la cambia.</translation>
    </message>
    <message>
        <source>Options (they come before the expressions):
  --decimals N    digits after the decimal point of group and final results
                  (default 10; below 0 acts as 0, above 18 as 18)
  --radians       trigonometric functions work in radians (default: degrees)
  --ans NUMBER    the answer before the first expression (default 0)
  --              ends the options, so that an expression may begin with &quot;-&quot;</source>
        <translation>Opzioni (vanno prima delle espressioni):
  --decimals N    cifre decimali dei risultati dei gruppi e di quelli finali
                  (predefinito 10; sotto 0 vale 0, sopra 18 vale 18)
  --radians       funzioni trigonometriche in radianti (predefinito: gradi)
  --ans NUMERO    la risposta prima della prima espressione (predefinito 0)
  --              fine delle opzioni: così un&apos;espressione può iniziare con «-»</translation>
    </message>
    <message>
        <source>An option&apos;s value may also follow it after &quot;=&quot;, as in --decimals=4.</source>
        <translation>Il valore di un&apos;opzione può anche seguirla dopo «=», come in --decimals=4.</translation>
    </message>
    <message>
        <source>Output: exactly one line on standard output for each expression:
  - the result as the calculator&apos;s history shows it (15 significant digits),
  - or, for a failure, the text the calculator shows: &quot;Error de sintaxis.&quot; or the
    arithmetic error, such as &quot;Floating point division by zero.&quot;,
  - or an empty line for an empty expression.
An expression longer than 32767 characters is refused with a message on standard
error and an empty line on standard output; it counts as a failure.</source>
        <translation>Output: esattamente una riga sullo standard output per ogni espressione:
  - il risultato come lo mostra la cronologia (15 cifre significative),
  - oppure, se fallisce, il testo della calcolatrice: «Errore di sintassi.» o
    l&apos;errore aritmetico, come «Divisione per zero in virgola mobile.»,
  - oppure una riga vuota per un&apos;espressione vuota.
Un&apos;espressione di oltre 32767 caratteri è rifiutata con un messaggio sullo
standard error e una riga vuota sullo standard output; conta come un errore.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every expression succeeded (empty ones included), 1 when at
least one failed, 2 for a command line that cannot be followed, 3 when the
answers could not be written to standard output (a full disk, an I/O error),
which a message on standard error explains. When the program reading from a
pipe stops reading, numora-eval ends quietly.</source>
        <translation>Stato d&apos;uscita: 0 se ogni espressione è riuscita (comprese quelle vuote), 1 se
almeno una è fallita, 2 per una riga di comando che non si può seguire, 3 se le
risposte non si sono potute scrivere sullo standard output (disco pieno, errore
di I/O), come spiega un messaggio sullo standard error. Quando il programma che
legge da una pipe smette di leggere, numora-eval termina in silenzio.</translation>
    </message>
    <message>
        <source>an expression of %1 characters is longer than %2; skipped</source>
        <translation>un&apos;espressione di %1 caratteri supera i %2; saltata</translation>
    </message>
    <message>
        <source>the lines are not kept: %1</source>
        <translation>le righe non vengono conservate: %1</translation>
    </message>
    <message>
        <source>Try &apos;numora-eval --help&apos;.</source>
        <translation>Provare «numora-eval --help».</translation>
    </message>
</context>
<context>
    <name>numora::AboutBox</name>
    <message>
        <source>Vantemor logo</source>
        <translation>Logo di Vantemor</translation>
    </message>
    <message>
        <source>About Numora</source>
        <translation>Informazioni su Numora</translation>
    </message>
    <message>
        <source>Vantemor %1</source>
        <translation>Vantemor %1</translation>
    </message>
    <message>
        <source>Scientific Calculator</source>
        <translation>Calcolatrice scientifica</translation>
    </message>
    <message>
        <source>Vantemor home page</source>
        <translation>Sito web di Vantemor</translation>
    </message>
    <message>
        <source>Visit the home page project for support and news.</source>
        <translation>Visita il sito web del progetto per assistenza e novità.</translation>
    </message>
    <message>
        <source>Vantemor e-mail</source>
        <translation>E-mail di Vantemor</translation>
    </message>
    <message>
        <source>If you want to report a bug send me an e-mail.</source>
        <translation>Se vuoi segnalare un errore, mandami un&apos;e-mail.</translation>
    </message>
    <message>
        <source>Programmed by: %1</source>
        <translation>Programmato da: %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>numora::ButtonPad</name>
    <message>
        <source>Empties the command line and the history. Ctrl+Z brings them back until the next evaluation.</source>
        <translation>Svuota la riga di comando e la cronologia. Ctrl+Z le ripristina fino al calcolo successivo.</translation>
    </message>
    <message>
        <source>Inserts the digit %1</source>
        <translation>Inserisce la cifra %1</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi greco</translation>
    </message>
    <message>
        <source>Inserts the constant pi</source>
        <translation>Inserisce la costante pi</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Parentesi aperta</translation>
    </message>
    <message>
        <source>Inserts an opening parenthesis</source>
        <translation>Inserisce una parentesi aperta</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Parentesi chiusa</translation>
    </message>
    <message>
        <source>Inserts a closing parenthesis</source>
        <translation>Inserisce una parentesi chiusa</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>Inserts the power operator ^</source>
        <translation>Inserisce l&apos;operatore di potenza ^</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>Inserts the division operator /</source>
        <translation>Inserisce l&apos;operatore di divisione /</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Deletes the selection, or the character before the caret</source>
        <translation>Elimina la selezione o il carattere prima del cursore</translation>
    </message>
    <message>
        <source>Previous line</source>
        <translation>Riga precedente</translation>
    </message>
    <message>
        <source>Selects the previous line of the history</source>
        <translation>Seleziona la riga precedente della cronologia</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Clears the command line from the caret on, or all of it when the caret is at its end</source>
        <translation>Cancella la riga di comando dal cursore in poi, o tutta quando il cursore è alla fine</translation>
    </message>
    <message>
        <source>Clear &amp;all</source>
        <translation>Cancella &amp;tutto</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Empties the command line and the history</source>
        <translation>Svuota la riga di comando e la cronologia</translation>
    </message>
    <message>
        <source>&amp;Catalog</source>
        <translation>&amp;Catalogo</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Catalogo</translation>
    </message>
    <message>
        <source>Opens the catalog of functions, unit conversions and constants</source>
        <translation>Apre il catalogo di funzioni, conversioni di unità e costanti</translation>
    </message>
    <message>
        <source>Logarithm</source>
        <translation>Logaritmo</translation>
    </message>
    <message>
        <source>Inserts the base-10 logarithm log()</source>
        <translation>Inserisce il logaritmo in base 10 log()</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Moltiplica</translation>
    </message>
    <message>
        <source>Inserts the multiplication operator *</source>
        <translation>Inserisce l&apos;operatore di moltiplicazione *</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Moves the caret one character to the left</source>
        <translation>Sposta il cursore di un carattere a sinistra</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Inserts the selected history line into the command line</source>
        <translation>Inserisce la riga selezionata della cronologia nella riga di comando</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Moves the caret one character to the right</source>
        <translation>Sposta il cursore di un carattere a destra</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>Te&amp;sto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Saves the history as history.txt and opens it in the text editor</source>
        <translation>Salva la cronologia come history.txt e la apre nell&apos;editor di testo</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logaritmo naturale</translation>
    </message>
    <message>
        <source>Inserts the natural logarithm ln()</source>
        <translation>Inserisce il logaritmo naturale ln()</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Inserts the subtraction operator -</source>
        <translation>Inserisce l&apos;operatore di sottrazione -</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copies the command line&apos;s selection, or the selected history line when the history has the focus</source>
        <translation>Copia la selezione della riga di comando, o la riga selezionata della cronologia quando questa ha il focus</translation>
    </message>
    <message>
        <source>Next line</source>
        <translation>Riga successiva</translation>
    </message>
    <message>
        <source>Selects the next line of the history</source>
        <translation>Seleziona la riga successiva della cronologia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Inserts the clipboard&apos;s text without its surrounding blanks</source>
        <translation>Inserisce il testo degli appunti senza gli spazi che lo circondano</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Esponente</translation>
    </message>
    <message>
        <source>Inserts E, the exponent of scientific notation</source>
        <translation>Inserisce E, l&apos;esponente della notazione scientifica</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Più</translation>
    </message>
    <message>
        <source>Inserts the addition operator +</source>
        <translation>Inserisce l&apos;operatore di addizione +</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Seno</translation>
    </message>
    <message>
        <source>Inserts the sine function sin()</source>
        <translation>Inserisce la funzione seno sin()</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Coseno</translation>
    </message>
    <message>
        <source>Inserts the cosine function cos()</source>
        <translation>Inserisce la funzione coseno cos()</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Inserts the tangent function tan()</source>
        <translation>Inserisce la funzione tangente tan()</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>About Numora...</source>
        <translation>Informazioni su Numora...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Shows the about box</source>
        <translation>Mostra la finestra di informazioni</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Fattoriale</translation>
    </message>
    <message>
        <source>Inserts the factorial operator !</source>
        <translation>Inserisce l&apos;operatore fattoriale !</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Separatore decimale</translation>
    </message>
    <message>
        <source>Inserts the decimal separator of the locale</source>
        <translation>Inserisce il separatore decimale delle impostazioni locali</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Inserts ans, the last result</source>
        <translation>Inserisce ans, l&apos;ultimo risultato</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Evaluates the expression and adds it and its result to the history</source>
        <translation>Calcola l&apos;espressione e la aggiunge con il suo risultato alla cronologia</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Radice quadrata</translation>
    </message>
    <message>
        <source>Inserts the square root function sqrt()</source>
        <translation>Inserisce la funzione radice quadrata sqrt()</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrato</translation>
    </message>
    <message>
        <source>Inserts the square sign ²</source>
        <translation>Inserisce il segno di quadrato ²</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Opens the options: angle unit, decimals and font sizes</source>
        <translation>Apre le opzioni: unità angolare, decimali e dimensioni dei caratteri</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Saves the history and ends the calculator</source>
        <translation>Salva la cronologia e chiude la calcolatrice</translation>
    </message>
</context>
<context>
    <name>numora::CalculatorWindow</name>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Riga di comando</translation>
    </message>
    <message>
        <source>The text was not put into the command line: the line would hold %1 characters, and it holds at most %2.</source>
        <translation>Il testo non è stato inserito nella riga di comando: conterrebbe %1 caratteri, e ne contiene al massimo %2.</translation>
    </message>
    <message>
        <source>No program could open the history&apos;s text copy. It was written to %1.</source>
        <translation>Nessun programma ha potuto aprire la copia di testo della cronologia. È stata scritta in %1.</translation>
    </message>
    <message>
        <source>Numora | Vantemor</source>
        <translation>Numora | Vantemor</translation>
    </message>
    <message>
        <source>Angle: %1</source>
        <translation>Angolo: %1</translation>
    </message>
    <message>
        <source>Decimal presicion: %1</source>
        <translation>Precisione decimale: %1</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Gradi</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radianti</translation>
    </message>
    <message>
        <source>ans = %1</source>
        <translation>ans = %1</translation>
    </message>
</context>
<context>
    <name>numora::Catalog</name>
    <message>
        <source>Archimedes&apos; Constant.</source>
        <translation>Costante di Archimede.</translation>
    </message>
    <message>
        <source>Natural Logarithmic Base.</source>
        <translation>Base del logaritmo naturale.</translation>
    </message>
    <message>
        <source>Euler&apos;s Constant.</source>
        <translation>Costante di Eulero.</translation>
    </message>
    <message>
        <source>Golden Ratio.</source>
        <translation>Sezione aurea.</translation>
    </message>
    <message>
        <source>Speed of light in vacuum.</source>
        <translation>Velocità della luce nel vuoto.</translation>
    </message>
    <message>
        <source>Constant of gravitation.</source>
        <translation>Costante di gravitazione.</translation>
    </message>
    <message>
        <source>Acceleration of gravity.</source>
        <translation>Accelerazione di gravità.</translation>
    </message>
    <message>
        <source>Mass of the earth.</source>
        <translation>Massa della Terra.</translation>
    </message>
    <message>
        <source>Mass of the moon.</source>
        <translation>Massa della Luna.</translation>
    </message>
    <message>
        <source>Mass of the proton at rest.</source>
        <translation>Massa del protone a riposo.</translation>
    </message>
    <message>
        <source>Mass of the neutron at rest.</source>
        <translation>Massa del neutrone a riposo.</translation>
    </message>
    <message>
        <source>Mass of the electron at rest.</source>
        <translation>Massa dell&apos;elettrone a riposo.</translation>
    </message>
    <message>
        <source>Elementary charge.</source>
        <translation>Carica elementare.</translation>
    </message>
    <message>
        <source>Classical electron radius.</source>
        <translation>Raggio classico dell&apos;elettrone.</translation>
    </message>
    <message>
        <source>Bohr radius.</source>
        <translation>Raggio di Bohr.</translation>
    </message>
    <message>
        <source>Reduced Compton wavelength of the electron.</source>
        <translation>Lunghezza d&apos;onda Compton ridotta dell&apos;elettrone.</translation>
    </message>
    <message>
        <source>Reduced Compton wavelength of the proton.</source>
        <translation>Lunghezza d&apos;onda Compton ridotta del protone.</translation>
    </message>
    <message>
        <source>Bohr magneton.</source>
        <translation>Magnetone di Bohr.</translation>
    </message>
    <message>
        <source>Nuclear magneton.</source>
        <translation>Magnetone nucleare.</translation>
    </message>
    <message>
        <source>Magnetic moment of the proton.</source>
        <translation>Momento magnetico del protone.</translation>
    </message>
    <message>
        <source>Boltzmann constant.</source>
        <translation>Costante di Boltzmann.</translation>
    </message>
    <message>
        <source>Planck constant.</source>
        <translation>Costante di Planck.</translation>
    </message>
    <message>
        <source>Rydberg constant.</source>
        <translation>Costante di Rydberg.</translation>
    </message>
    <message>
        <source>Faraday constant.</source>
        <translation>Costante di Faraday.</translation>
    </message>
    <message>
        <source>Gas constant.</source>
        <translation>Costante dei gas.</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant.</source>
        <translation>Costante di Stefan-Boltzmann.</translation>
    </message>
    <message>
        <source>Volume of an ideal gas under normal conditions.</source>
        <translation>Volume di un gas ideale in condizioni normali.</translation>
    </message>
    <message>
        <source>Number of Avogadro.</source>
        <translation>Numero di Avogadro.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Mathematical constants</source>
        <translation>Costanti matematiche</translation>
    </message>
    <message>
        <source>Physical constants</source>
        <translation>Costanti fisiche</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accelerazione</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Forza</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Massa</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Hyperbolic</source>
        <translation>Iperboliche</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilità</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometria</translation>
    </message>
</context>
<context>
    <name>numora::CatalogPage</name>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opia</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Show by category</source>
        <translation>Mostra per categoria</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>numora::CatalogWindow</name>
    <message>
        <source>Catalog</source>
        <translation>Catalogo</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funzioni</translation>
    </message>
    <message>
        <source>Conversion factors</source>
        <translation>Fattori di conversione</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Costanti</translation>
    </message>
</context>
<context>
    <name>numora::ConstantsPage</name>
    <message>
        <source>Constant category</source>
        <translation>Categoria di costanti</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Costanti</translation>
    </message>
    <message>
        <source>%1 constant.</source>
        <translation>%1 costanti.</translation>
    </message>
</context>
<context>
    <name>numora::ConverterPage</name>
    <message>
        <source>Conversion category</source>
        <translation>Categoria di conversioni</translation>
    </message>
    <message>
        <source>Value in the first unit</source>
        <translation>Valore nella prima unità</translation>
    </message>
    <message>
        <source>Value in the second unit</source>
        <translation>Valore nella seconda unità</translation>
    </message>
    <message>
        <source>Conversion factors</source>
        <translation>Fattori di conversione</translation>
    </message>
    <message>
        <source>%1 conversion factors.</source>
        <translation>%1 fattori di conversione.</translation>
    </message>
    <message>
        <source>Co&amp;nvert</source>
        <translation>Co&amp;nverti</translation>
    </message>
    <message>
        <source>Press ENTER to convert</source>
        <translation>Premere INVIO per convertire</translation>
    </message>
    <message>
        <source>%1 Conversion factors.</source>
        <translation>%1 fattori di conversione.</translation>
    </message>
</context>
<context>
    <name>numora::FunctionsPage</name>
    <message>
        <source>Search function</source>
        <translation>Cerca funzione</translation>
    </message>
    <message>
        <source>Function category</source>
        <translation>Categoria di funzioni</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funzioni</translation>
    </message>
    <message>
        <source>%1 functions.</source>
        <translation>%1 funzioni.</translation>
    </message>
</context>
<context>
    <name>numora::HistoryFindBar</name>
    <message>
        <source>Find in history</source>
        <translation>Cerca nella cronologia</translation>
    </message>
    <message>
        <source>Matching pairs: %1</source>
        <translation>Coppie corrispondenti: %1</translation>
    </message>
</context>
<context>
    <name>numora::Message</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; non è un valore in virgola mobile valido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; non è un valore intero valido</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Divisione per zero in virgola mobile</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operazione in virgola mobile non valida</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Overflow in virgola mobile</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>The history file was kept as %1</source>
        <translation>Il file della cronologia è stato conservato come %1</translation>
    </message>
    <message>
        <source>The original history file was kept as %1.</source>
        <translation>Il file originale della cronologia è stato conservato come %1.</translation>
    </message>
    <message>
        <source>Some history lines hold characters that Numora cannot show; they are shown as &quot;?&quot;.</source>
        <translation>Alcune righe della cronologia contengono caratteri che Numora non può mostrare; sono mostrati come &quot;?&quot;.</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Impossibile scrivere in %1. %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossibile creare il file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossibile aprire il file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Property %1 does not exist</source>
        <translation>La proprietà %1 non esiste</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>Errore nella lettura di %1: %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>Il file è di sola lettura</translation>
    </message>
    <message>
        <source>Invalid stream format</source>
        <translation>Formato del flusso non valido</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Errore di lettura del flusso</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valore della proprietà non valido</translation>
    </message>
    <message>
        <source>Error de sintaxis.</source>
        <translation>Errore di sintassi.</translation>
    </message>
</context>
<context>
    <name>numora::MessageBox</name>
    <message>
        <source>Numora</source>
        <translation>Numora</translation>
    </message>
</context>
<context>
    <name>numora::OptionsDialog</name>
    <message>
        <source>Decimal precision</source>
        <translation>Precisione decimale</translation>
    </message>
    <message>
        <source>Expression font size</source>
        <translation>Dimensione del carattere dell&apos;espressione</translation>
    </message>
    <message>
        <source>Expression colour</source>
        <translation>Colore dell&apos;espressione</translation>
    </message>
    <message>
        <source>History font size</source>
        <translation>Dimensione del carattere della cronologia</translation>
    </message>
    <message>
        <source>Result font size</source>
        <translation>Dimensione del carattere dei risultati</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Gradi</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radianti</translation>
    </message>
    <message>
        <source>Display digits</source>
        <translation>Cifre visualizzate</translation>
    </message>
    <message>
        <source>Decimal presicion: </source>
        <translation>Precisione decimale: </translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Espressione</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Dimensione carattere:</translation>
    </message>
    <message>
        <source>Font color:</source>
        <translation>Colore carattere:</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>History font size:</source>
        <translation>Dimensione carattere cronologia:</translation>
    </message>
    <message>
        <source>Result font size:</source>
        <translation>Dimensione carattere risultati:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Start with ans when a line begins with an operator</source>
        <translation>Iniziare con ans quando una riga comincia con un operatore</translation>
    </message>
</context>
<context>
    <name>numora::Palette</name>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marrone</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Blu marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Porpora</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde acqua</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argento</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Acqua</translation>
    </message>
    <message>
        <source>SkyBlue</source>
        <translation>Azzurro cielo</translation>
    </message>
</context>
<context>
    <name>numora::PopupMenu</name>
    <message>
        <source>Undo clear all</source>
        <translation>Annulla «Cancella tutto»</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometria</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Hyperbolic</source>
        <translation>Iperboliche</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilità</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Trova…</translation>
    </message>
</context>
</TS>
