<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>numora-eval</name>
    <message>
        <source>the answers could not be written: %1</source>
        <translation>die Antworten konnten nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--decimals needs a whole number, not &apos;%1&apos;</source>
        <translation>--decimals braucht eine ganze Zahl, nicht „%1“</translation>
    </message>
    <message>
        <source>--ans needs a number, not &apos;%1&apos;</source>
        <translation>--ans braucht eine Zahl, nicht „%1“</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>  --help, /?      shows this text</source>
        <translation>  --help, /?      zeigt diesen Text</translation>
    </message>
    <message>
        <source>Numbers are read and written with the decimal symbol of the user&apos;s regional
settings (Control Panel, Region, Additional settings). Arguments and what is
typed at the console are read as Unicode, piped input as UTF-8 or, when it is
not UTF-8, in the console&apos;s code page (chcp); answers are written as UTF-8.
Characters outside the calculator&apos;s Windows-1252 code page become &quot;?&quot;. At the
console, Ctrl+Z and Enter end the input.</source>
        <translation>Zahlen werden mit dem Dezimaltrennzeichen der Regionseinstellungen gelesen und
geschrieben (Systemsteuerung, Region, Weitere Einstellungen). Argumente und an
der Konsole Getipptes werden als Unicode gelesen, Eingaben über eine Pipe als
UTF-8, sonst in der Codepage der Konsole (chcp); Antworten werden als UTF-8
geschrieben. Zeichen außerhalb der Codepage Windows-1252 des Rechners werden zu
„?“. An der Konsole beenden Strg+Z und Eingabe die Eingabe.</translation>
    </message>
    <message>
        <source>Messages, and the texts of failures on standard output, are in the user&apos;s
display language when Numora speaks it, otherwise in English; the exit status
says in every language whether an expression failed.</source>
        <translation>Meldungen und die Texte von Fehlschlägen auf der Standardausgabe sind in der
Anzeigesprache des Benutzers, sofern Numora sie spricht, sonst englisch; der
Exit-Status zeigt in jeder Sprache Fehlschläge an.</translation>
    </message>
    <message>
        <source>  --help          shows this text</source>
        <translation>  --help          zeigt diesen Text</translation>
    </message>
    <message>
        <source>Numbers are read and written with the decimal separator of the locale (LC_ALL,
LC_NUMERIC, LANG). Texts are read and written as UTF-8; characters outside the
calculator&apos;s Windows-1252 code page become &quot;?&quot;.</source>
        <translation>Zahlen werden mit dem Dezimaltrennzeichen der Locale gelesen und geschrieben
(LC_ALL, LC_NUMERIC, LANG). Texte werden als UTF-8 gelesen und geschrieben;
Zeichen außerhalb der Codepage Windows-1252 des Rechners werden zu „?“.</translation>
    </message>
    <message>
        <source>Messages, and the texts of failures on standard output, are in the user&apos;s
language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) when Numora speaks it, otherwise
in English. Scripts that compare them set LC_ALL=C, which gives the decimal
point too; the exit status says in every language whether an expression failed.</source>
        <translation>Meldungen und die Texte von Fehlschlägen auf der Standardausgabe sind in der
Sprache des Benutzers (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), sofern Numora sie
spricht, sonst englisch. Skripte, die sie vergleichen, setzen LC_ALL=C, das auch
den Dezimalpunkt gibt; der Exit-Status zeigt in jeder Sprache Fehlschläge an.</translation>
    </message>
    <message>
        <source>Usage: numora-eval [--decimals N] [--radians] [--ans NUMBER] [--] [EXPRESSION ...]</source>
        <translation>Aufruf: numora-eval [--decimals N] [--radians] [--ans ZAHL] [--] [AUSDRUCK ...]</translation>
    </message>
    <message>
        <source>Evaluates each EXPRESSION as the Numora calculator&apos;s Enter command does, or, when
none is given, each line of standard input in turn. The answer carries over from
one expression to the next, as &quot;ans&quot; in the calculator: only a success changes it.</source>
        <translation>Berechnet jeden AUSDRUCK wie Enter im Numora-Rechner, ohne AUSDRUCK nacheinander
jede Zeile der Standardeingabe. Die Antwort geht wie „ans“ im Rechner zum
nächsten Ausdruck über; nur ein Erfolg ändert sie.</translation>
    </message>
    <message>
        <source>Options (they come before the expressions):
  --decimals N    digits after the decimal point of group and final results
                  (default 10; below 0 acts as 0, above 18 as 18)
  --radians       trigonometric functions work in radians (default: degrees)
  --ans NUMBER    the answer before the first expression (default 0)
  --              ends the options, so that an expression may begin with &quot;-&quot;</source>
        <translation>Optionen (sie stehen vor den Ausdrücken):
  --decimals N    Nachkommastellen von Klammer- und Endergebnissen
                  (Standard 10; unter 0 gilt als 0, über 18 als 18)
  --radians       Winkelfunktionen rechnen im Bogenmaß (Standard: Grad)
  --ans ZAHL      die Antwort vor dem ersten Ausdruck (Standard 0)
  --              beendet die Optionen, damit ein Ausdruck mit „-“ beginnen kann</translation>
    </message>
    <message>
        <source>An option&apos;s value may also follow it after &quot;=&quot;, as in --decimals=4.</source>
        <translation>Der Wert einer Option kann ihr auch nach „=“ folgen, wie in --decimals=4.</translation>
    </message>
    <message>
        <source>Output: exactly one line on standard output for each expression:
  - the result as the calculator&apos;s history shows it (15 significant digits),
  - or, for a failure, the text the calculator shows: &quot;Error de sintaxis.&quot; or the
    arithmetic error, such as &quot;Floating point division by zero.&quot;,
  - or an empty line for an empty expression.
An expression longer than 32767 characters is refused with a message on standard
error and an empty line on standard output; it counts as a failure.</source>
        <translation>Ausgabe: genau eine Zeile auf der Standardausgabe für jeden Ausdruck:
  - das Ergebnis, wie der Verlauf des Rechners es zeigt (15 gültige Stellen),
  - oder bei einem Fehlschlag der Text, den der Rechner zeigt: „Syntaxfehler.“
    oder der Rechenfehler, etwa „Gleitkommadivision durch null.“,
  - oder eine leere Zeile für einen leeren Ausdruck.
Ein Ausdruck mit mehr als 32767 Zeichen wird mit einer Meldung auf der
Fehlerausgabe und einer leeren Zeile abgewiesen; er zählt als Fehlschlag.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every expression succeeded (empty ones included), 1 when at
least one failed, 2 for a command line that cannot be followed, 3 when the
answers could not be written to standard output (a full disk, an I/O error),
which a message on standard error explains. When the program reading from a
pipe stops reading, numora-eval ends quietly.</source>
        <translation>Exit-Status: 0, wenn jeder Ausdruck gelang (auch leere), 1, wenn mindestens
einer fehlschlug, 2 für eine unbrauchbare Befehlszeile, 3, wenn die Antworten
nicht auf die Standardausgabe geschrieben werden konnten (volle Platte,
E/A-Fehler), was eine Meldung auf der Fehlerausgabe erklärt. Liest das Programm
hinter der Pipe nicht weiter, endet numora-eval still.</translation>
    </message>
    <message>
        <source>an expression of %1 characters is longer than %2; skipped</source>
        <translation>ein Ausdruck mit %1 Zeichen ist länger als %2; übersprungen</translation>
    </message>
    <message>
        <source>the lines are not kept: %1</source>
        <translation>die Zeilen werden nicht aufbewahrt: %1</translation>
    </message>
    <message>
        <source>Try &apos;numora-eval --help&apos;.</source>
        <translation>„numora-eval --help“ gibt weitere Informationen.</translation>
    </message>
</context>
<context>
    <name>numora::AboutBox</name>
    <message>
        <source>Vantemor logo</source>
        <translation>Vantemor-Logo</translation>
    </message>
    <message>
        <source>About Numora</source>
        <translation>Über Numora</translation>
    </message>
    <message>
        <source>Vantemor %1</source>
        <translation>Vantemor %1</translation>
    </message>
    <message>
        <source>Scientific Calculator</source>
        <translation>Wissenschaftlicher Taschenrechner</translation>
    </message>
    <message>
        <source>Vantemor home page</source>
        <translation>Vantemor-Homepage</translation>
    </message>
    <message>
        <source>Visit the home page project for support and news.</source>
        <translation>Besuchen Sie die Homepage des Projekts für Hilfe und Neuigkeiten.</translation>
    </message>
    <message>
        <source>Vantemor e-mail</source>
        <translation>Vantemor-E-Mail</translation>
    </message>
    <message>
        <source>If you want to report a bug send me an e-mail.</source>
        <translation>Wenn Sie einen Fehler melden möchten, schreiben Sie mir eine E-Mail.</translation>
    </message>
    <message>
        <source>Programmed by: %1</source>
        <translation>Programmiert von: %1</translation>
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
        <translation>Leert die Befehlszeile und den Verlauf. Strg+Z holt beide bis zur nächsten Auswertung zurück.</translation>
    </message>
    <message>
        <source>Inserts the digit %1</source>
        <translation>Fügt die Ziffer %1 ein</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Inserts the constant pi</source>
        <translation>Fügt die Konstante pi ein</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Öffnende Klammer</translation>
    </message>
    <message>
        <source>Inserts an opening parenthesis</source>
        <translation>Fügt eine öffnende Klammer ein</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Schließende Klammer</translation>
    </message>
    <message>
        <source>Inserts a closing parenthesis</source>
        <translation>Fügt eine schließende Klammer ein</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenz</translation>
    </message>
    <message>
        <source>Inserts the power operator ^</source>
        <translation>Fügt den Potenzoperator ^ ein</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividieren</translation>
    </message>
    <message>
        <source>Inserts the division operator /</source>
        <translation>Fügt den Divisionsoperator / ein</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Deletes the selection, or the character before the caret</source>
        <translation>Löscht die Auswahl oder das Zeichen vor der Einfügemarke</translation>
    </message>
    <message>
        <source>Previous line</source>
        <translation>Vorherige Zeile</translation>
    </message>
    <message>
        <source>Selects the previous line of the history</source>
        <translation>Wählt die vorherige Zeile des Verlaufs</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clears the command line from the caret on, or all of it when the caret is at its end</source>
        <translation>Löscht die Befehlszeile ab der Einfügemarke oder ganz, wenn die Einfügemarke am Ende steht</translation>
    </message>
    <message>
        <source>Clear &amp;all</source>
        <translation>&amp;Alles löschen</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Empties the command line and the history</source>
        <translation>Leert die Befehlszeile und den Verlauf</translation>
    </message>
    <message>
        <source>&amp;Catalog</source>
        <translation>&amp;Katalog</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Opens the catalog of functions, unit conversions and constants</source>
        <translation>Öffnet den Katalog der Funktionen, Einheitenumrechnungen und Konstanten</translation>
    </message>
    <message>
        <source>Logarithm</source>
        <translation>Logarithmus</translation>
    </message>
    <message>
        <source>Inserts the base-10 logarithm log()</source>
        <translation>Fügt den Zehnerlogarithmus log() ein</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Inserts the multiplication operator *</source>
        <translation>Fügt den Multiplikationsoperator * ein</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Moves the caret one character to the left</source>
        <translation>Bewegt die Einfügemarke um ein Zeichen nach links</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Inserts the selected history line into the command line</source>
        <translation>Fügt die gewählte Zeile des Verlaufs in die Befehlszeile ein</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Moves the caret one character to the right</source>
        <translation>Bewegt die Einfügemarke um ein Zeichen nach rechts</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Saves the history as history.txt and opens it in the text editor</source>
        <translation>Speichert den Verlauf als history.txt und öffnet ihn im Texteditor</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Natürlicher Logarithmus</translation>
    </message>
    <message>
        <source>Inserts the natural logarithm ln()</source>
        <translation>Fügt den natürlichen Logarithmus ln() ein</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Inserts the subtraction operator -</source>
        <translation>Fügt den Subtraktionsoperator - ein</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copies the command line&apos;s selection, or the selected history line when the history has the focus</source>
        <translation>Kopiert die Auswahl der Befehlszeile oder, wenn der Verlauf den Fokus hat, dessen gewählte Zeile</translation>
    </message>
    <message>
        <source>Next line</source>
        <translation>Nächste Zeile</translation>
    </message>
    <message>
        <source>Selects the next line of the history</source>
        <translation>Wählt die nächste Zeile des Verlaufs</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Inserts the clipboard&apos;s text without its surrounding blanks</source>
        <translation>Fügt den Text der Zwischenablage ohne umgebende Leerzeichen ein</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exponent</translation>
    </message>
    <message>
        <source>Inserts E, the exponent of scientific notation</source>
        <translation>Fügt E ein, den Exponenten der wissenschaftlichen Schreibweise</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Inserts the addition operator +</source>
        <translation>Fügt den Additionsoperator + ein</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Inserts the sine function sin()</source>
        <translation>Fügt die Sinusfunktion sin() ein</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>Inserts the cosine function cos()</source>
        <translation>Fügt die Kosinusfunktion cos() ein</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Inserts the tangent function tan()</source>
        <translation>Fügt die Tangensfunktion tan() ein</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>About Numora...</source>
        <translation>Über Numora...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Shows the about box</source>
        <translation>Zeigt das Info-Fenster</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Fakultät</translation>
    </message>
    <message>
        <source>Inserts the factorial operator !</source>
        <translation>Fügt den Fakultätsoperator ! ein</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Inserts the decimal separator of the locale</source>
        <translation>Fügt das Dezimaltrennzeichen des Gebietsschemas ein</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Inserts ans, the last result</source>
        <translation>Fügt ans ein, das letzte Ergebnis</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Evaluates the expression and adds it and its result to the history</source>
        <translation>Berechnet den Ausdruck und fügt ihn mit seinem Ergebnis dem Verlauf hinzu</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>Inserts the square root function sqrt()</source>
        <translation>Fügt die Quadratwurzelfunktion sqrt() ein</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Inserts the square sign ²</source>
        <translation>Fügt das Quadratzeichen ² ein</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Opens the options: angle unit, decimals and font sizes</source>
        <translation>Öffnet die Optionen: Winkeleinheit, Dezimalstellen und Schriftgrößen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Saves the history and ends the calculator</source>
        <translation>Speichert den Verlauf und beendet den Rechner</translation>
    </message>
</context>
<context>
    <name>numora::CalculatorWindow</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Befehlszeile</translation>
    </message>
    <message>
        <source>The text was not put into the command line: the line would hold %1 characters, and it holds at most %2.</source>
        <translation>Der Text wurde nicht in die Befehlszeile übernommen: Sie enthielte dann %1 Zeichen, fasst aber höchstens %2.</translation>
    </message>
    <message>
        <source>No program could open the history&apos;s text copy. It was written to %1.</source>
        <translation>Kein Programm konnte die Textkopie des Verlaufs öffnen. Sie wurde nach %1 geschrieben.</translation>
    </message>
    <message>
        <source>Numora | Vantemor</source>
        <translation>Numora | Vantemor</translation>
    </message>
    <message>
        <source>Angle: %1</source>
        <translation>Winkel: %1</translation>
    </message>
    <message>
        <source>Decimal presicion: %1</source>
        <translation>Dezimalstellen: %1</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Bogenmaß</translation>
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
        <translation>Archimedes-Konstante.</translation>
    </message>
    <message>
        <source>Natural Logarithmic Base.</source>
        <translation>Basis des natürlichen Logarithmus.</translation>
    </message>
    <message>
        <source>Euler&apos;s Constant.</source>
        <translation>Euler-Mascheroni-Konstante.</translation>
    </message>
    <message>
        <source>Golden Ratio.</source>
        <translation>Goldener Schnitt.</translation>
    </message>
    <message>
        <source>Speed of light in vacuum.</source>
        <translation>Lichtgeschwindigkeit im Vakuum.</translation>
    </message>
    <message>
        <source>Constant of gravitation.</source>
        <translation>Gravitationskonstante.</translation>
    </message>
    <message>
        <source>Acceleration of gravity.</source>
        <translation>Erdbeschleunigung.</translation>
    </message>
    <message>
        <source>Mass of the earth.</source>
        <translation>Masse der Erde.</translation>
    </message>
    <message>
        <source>Mass of the moon.</source>
        <translation>Masse des Mondes.</translation>
    </message>
    <message>
        <source>Mass of the proton at rest.</source>
        <translation>Ruhemasse des Protons.</translation>
    </message>
    <message>
        <source>Mass of the neutron at rest.</source>
        <translation>Ruhemasse des Neutrons.</translation>
    </message>
    <message>
        <source>Mass of the electron at rest.</source>
        <translation>Ruhemasse des Elektrons.</translation>
    </message>
    <message>
        <source>Elementary charge.</source>
        <translation>Elementarladung.</translation>
    </message>
    <message>
        <source>Classical electron radius.</source>
        <translation>Klassischer Elektronenradius.</translation>
    </message>
    <message>
        <source>Bohr radius.</source>
        <translation>Bohrscher Radius.</translation>
    </message>
    <message>
        <source>Reduced Compton wavelength of the electron.</source>
        <translation>Reduzierte Compton-Wellenlänge des Elektrons.</translation>
    </message>
    <message>
        <source>Reduced Compton wavelength of the proton.</source>
        <translation>Reduzierte Compton-Wellenlänge des Protons.</translation>
    </message>
    <message>
        <source>Bohr magneton.</source>
        <translation>Bohrsches Magneton.</translation>
    </message>
    <message>
        <source>Nuclear magneton.</source>
        <translation>Kernmagneton.</translation>
    </message>
    <message>
        <source>Magnetic moment of the proton.</source>
        <translation>Magnetisches Moment des Protons.</translation>
    </message>
    <message>
        <source>Boltzmann constant.</source>
        <translation>Boltzmann-Konstante.</translation>
    </message>
    <message>
        <source>Planck constant.</source>
        <translation>Planck-Konstante.</translation>
    </message>
    <message>
        <source>Rydberg constant.</source>
        <translation>Rydberg-Konstante.</translation>
    </message>
    <message>
        <source>Faraday constant.</source>
        <translation>Faraday-Konstante.</translation>
    </message>
    <message>
        <source>Gas constant.</source>
        <translation>Gaskonstante.</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant.</source>
        <translation>Stefan-Boltzmann-Konstante.</translation>
    </message>
    <message>
        <source>Volume of an ideal gas under normal conditions.</source>
        <translation>Volumen eines idealen Gases unter Normalbedingungen.</translation>
    </message>
    <message>
        <source>Number of Avogadro.</source>
        <translation>Avogadro-Konstante.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Mathematical constants</source>
        <translation>Mathematische Konstanten</translation>
    </message>
    <message>
        <source>Physical constants</source>
        <translation>Physikalische Konstanten</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Beschleunigung</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Kraft</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Hyperbolic</source>
        <translation>Hyperbolisch</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Wahrscheinlichkeit</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometrie</translation>
    </message>
</context>
<context>
    <name>numora::CatalogPage</name>
    <message>
        <source>C&amp;opy</source>
        <translation>K&amp;opieren</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Show by category</source>
        <translation>Nach Kategorie anzeigen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>numora::CatalogWindow</name>
    <message>
        <source>Catalog</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Conversion factors</source>
        <translation>Umrechnungsfaktoren</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Konstanten</translation>
    </message>
</context>
<context>
    <name>numora::ConstantsPage</name>
    <message>
        <source>Constant category</source>
        <translation>Kategorie der Konstanten</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Konstanten</translation>
    </message>
    <message>
        <source>%1 constant.</source>
        <translation>%1 Konstanten.</translation>
    </message>
</context>
<context>
    <name>numora::ConverterPage</name>
    <message>
        <source>Conversion category</source>
        <translation>Kategorie der Umrechnungen</translation>
    </message>
    <message>
        <source>Value in the first unit</source>
        <translation>Wert in der ersten Einheit</translation>
    </message>
    <message>
        <source>Value in the second unit</source>
        <translation>Wert in der zweiten Einheit</translation>
    </message>
    <message>
        <source>Conversion factors</source>
        <translation>Umrechnungsfaktoren</translation>
    </message>
    <message>
        <source>%1 conversion factors.</source>
        <translation>%1 Umrechnungsfaktoren.</translation>
    </message>
    <message>
        <source>Co&amp;nvert</source>
        <translation>Umre&amp;chnen</translation>
    </message>
    <message>
        <source>Press ENTER to convert</source>
        <translation>EINGABE drücken zum Umrechnen</translation>
    </message>
    <message>
        <source>%1 Conversion factors.</source>
        <translation>%1 Umrechnungsfaktoren.</translation>
    </message>
</context>
<context>
    <name>numora::FunctionsPage</name>
    <message>
        <source>Search function</source>
        <translation>Funktion suchen</translation>
    </message>
    <message>
        <source>Function category</source>
        <translation>Kategorie der Funktionen</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>%1 functions.</source>
        <translation>%1 Funktionen.</translation>
    </message>
</context>
<context>
    <name>numora::HistoryFindBar</name>
    <message>
        <source>Find in history</source>
        <translation>Im Verlauf suchen</translation>
    </message>
    <message>
        <source>Matching pairs: %1</source>
        <translation>Passende Paare: %1</translation>
    </message>
</context>
<context>
    <name>numora::Message</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; ist kein gültiger Gleitkommawert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist kein gültiger ganzzahliger Wert</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkommadivision durch null</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>The history file was kept as %1</source>
        <translation>Die Verlaufsdatei wurde als %1 aufbewahrt</translation>
    </message>
    <message>
        <source>The original history file was kept as %1.</source>
        <translation>Die ursprüngliche Verlaufsdatei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Some history lines hold characters that Numora cannot show; they are shown as &quot;?&quot;.</source>
        <translation>Einige Zeilen des Verlaufs enthalten Zeichen, die Numora nicht darstellen kann; sie werden als „?“ angezeigt.</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>%1 kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Property %1 does not exist</source>
        <translation>Eigenschaft %1 existiert nicht</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>Fehler beim Lesen von %1: %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>Die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Invalid stream format</source>
        <translation>Ungültiges Datenformat</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Lesefehler im Datenstrom</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Ungültiger Eigenschaftswert</translation>
    </message>
    <message>
        <source>Error de sintaxis.</source>
        <translation>Syntaxfehler.</translation>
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
        <translation>Dezimalstellen</translation>
    </message>
    <message>
        <source>Expression font size</source>
        <translation>Schriftgröße des Ausdrucks</translation>
    </message>
    <message>
        <source>Expression colour</source>
        <translation>Farbe des Ausdrucks</translation>
    </message>
    <message>
        <source>History font size</source>
        <translation>Schriftgröße des Verlaufs</translation>
    </message>
    <message>
        <source>Result font size</source>
        <translation>Schriftgröße der Ergebnisse</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Bogenmaß</translation>
    </message>
    <message>
        <source>Display digits</source>
        <translation>Anzeigestellen</translation>
    </message>
    <message>
        <source>Decimal presicion: </source>
        <translation>Dezimalstellen: </translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Ausdruck</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Schriftgröße:</translation>
    </message>
    <message>
        <source>Font color:</source>
        <translation>Schriftfarbe:</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>History font size:</source>
        <translation>Schriftgröße des Verlaufs:</translation>
    </message>
    <message>
        <source>Result font size:</source>
        <translation>Schriftgröße der Ergebnisse:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Start with ans when a line begins with an operator</source>
        <translation>Mit ans beginnen, wenn eine Zeile mit einem Operator beginnt</translation>
    </message>
</context>
<context>
    <name>numora::Palette</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>SkyBlue</source>
        <translation>Himmelblau</translation>
    </message>
</context>
<context>
    <name>numora::PopupMenu</name>
    <message>
        <source>Undo clear all</source>
        <translation>„Alles löschen“ rückgängig machen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometrie</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Hyperbolic</source>
        <translation>Hyperbolisch</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Wahrscheinlichkeit</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Suchen…</translation>
    </message>
</context>
</TS>
