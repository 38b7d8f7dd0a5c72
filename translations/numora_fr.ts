<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>numora-eval</name>
    <message>
        <source>the answers could not be written: %1</source>
        <translation>impossible d&apos;écrire les réponses : %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>--decimals needs a whole number, not &apos;%1&apos;</source>
        <translation>--decimals demande un nombre entier, et non « %1 »</translation>
    </message>
    <message>
        <source>--ans needs a number, not &apos;%1&apos;</source>
        <translation>--ans demande un nombre, et non « %1 »</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>  --help, /?      shows this text</source>
        <translation>  --help, /?      affiche ce texte</translation>
    </message>
    <message>
        <source>Numbers are read and written with the decimal symbol of the user&apos;s regional
settings (Control Panel, Region, Additional settings). Arguments and what is
typed at the console are read as Unicode, piped input as UTF-8 or, when it is
not UTF-8, in the console&apos;s code page (chcp); answers are written as UTF-8.
Characters outside the calculator&apos;s Windows-1252 code page become &quot;?&quot;. At the
console, Ctrl+Z and Enter end the input.</source>
        <translation>Les nombres sont lus et écrits avec le symbole décimal des paramètres régionaux
(Panneau de configuration, Région, Paramètres supplémentaires). Les arguments et
la saisie à la console sont lus en Unicode, l&apos;entrée par tube en UTF-8 ou,
sinon, dans la page de code de la console (chcp) ; les réponses sont écrites en
UTF-8. Les caractères hors de la page de code Windows-1252 de la calculatrice
deviennent « ? ». À la console, Ctrl+Z puis Entrée terminent la saisie.</translation>
    </message>
    <message>
        <source>Messages, and the texts of failures on standard output, are in the user&apos;s
display language when Numora speaks it, otherwise in English; the exit status
says in every language whether an expression failed.</source>
        <translation>Les messages et les textes des échecs sur la sortie standard sont dans la langue
d&apos;affichage de l&apos;utilisateur si Numora la parle, sinon en anglais ; le code de
sortie dit en toute langue si une expression a échoué.</translation>
    </message>
    <message>
        <source>  --help          shows this text</source>
        <translation>  --help          affiche ce texte</translation>
    </message>
    <message>
        <source>Numbers are read and written with the decimal separator of the locale (LC_ALL,
LC_NUMERIC, LANG). Texts are read and written as UTF-8; characters outside the
calculator&apos;s Windows-1252 code page become &quot;?&quot;.</source>
        <translation>Les nombres sont lus et écrits avec le séparateur décimal de la locale (LC_ALL,
LC_NUMERIC, LANG). Les textes sont lus et écrits en UTF-8 ; les caractères hors
de la page de code Windows-1252 de la calculatrice deviennent « ? ».</translation>
    </message>
    <message>
        <source>Messages, and the texts of failures on standard output, are in the user&apos;s
language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) when Numora speaks it, otherwise
in English. Scripts that compare them set LC_ALL=C, which gives the decimal
point too; the exit status says in every language whether an expression failed.</source>
        <translation>Les messages et les textes des échecs sur la sortie standard sont dans la langue
de l&apos;utilisateur (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) si Numora la parle, sinon
en anglais. Pour les comparer, un script pose LC_ALL=C, qui donne aussi le point
décimal ; le code de sortie dit en toute langue si une expression a échoué.</translation>
    </message>
    <message>
        <source>Usage: numora-eval [--decimals N] [--radians] [--ans NUMBER] [--] [EXPRESSION ...]</source>
        <translation>Usage : numora-eval [--decimals N] [--radians] [--ans NOMBRE] [--] [EXPRESSION ...]</translation>
    </message>
    <message>
        <source>Evaluates each EXPRESSION as the Numora calculator&apos;s Enter command does, or, when
none is given, each line of standard input in turn. The answer carries over from
one expression to the next, as &quot;ans&quot; in the calculator: only a success changes it.</source>
        <translation>Évalue chaque EXPRESSION comme la touche Entrée de la calculatrice Numora ou, à
défaut, chaque ligne de l&apos;entrée standard. La réponse passe à l&apos;expression
suivante, comme « ans » dans la calculatrice ; seul un succès la change.</translation>
    </message>
    <message>
        <source>Options (they come before the expressions):
  --decimals N    digits after the decimal point of group and final results
                  (default 10; below 0 acts as 0, above 18 as 18)
  --radians       trigonometric functions work in radians (default: degrees)
  --ans NUMBER    the answer before the first expression (default 0)
  --              ends the options, so that an expression may begin with &quot;-&quot;</source>
        <translation>Options (elles précèdent les expressions) :
  --decimals N    chiffres après la virgule des résultats de groupes et finaux
                  (10 par défaut ; sous 0 vaut 0, au-dessus de 18 vaut 18)
  --radians       fonctions trigonométriques en radians (par défaut : degrés)
  --ans NOMBRE    la réponse avant la première expression (0 par défaut)
  --              fin des options ; puis une expression peut débuter par « - »</translation>
    </message>
    <message>
        <source>An option&apos;s value may also follow it after &quot;=&quot;, as in --decimals=4.</source>
        <translation>La valeur d&apos;une option peut aussi suivre un « = », comme dans --decimals=4.</translation>
    </message>
    <message>
        <source>Output: exactly one line on standard output for each expression:
  - the result as the calculator&apos;s history shows it (15 significant digits),
  - or, for a failure, the text the calculator shows: &quot;Error de sintaxis.&quot; or the
    arithmetic error, such as &quot;Floating point division by zero.&quot;,
  - or an empty line for an empty expression.
An expression longer than 32767 characters is refused with a message on standard
error and an empty line on standard output; it counts as a failure.</source>
        <translation>Sortie : exactement une ligne sur la sortie standard pour chaque expression :
  - le résultat tel que l&apos;historique le montre (15 chiffres significatifs),
  - ou, en cas d&apos;échec, le texte de la calculatrice : « Erreur de syntaxe. » ou
    l&apos;erreur de calcul, comme « Division par zéro en virgule flottante. »,
  - ou une ligne vide pour une expression vide.
Une expression de plus de 32767 caractères est refusée avec un message sur la
sortie d&apos;erreur et une ligne vide en sortie ; elle compte comme un échec.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every expression succeeded (empty ones included), 1 when at
least one failed, 2 for a command line that cannot be followed, 3 when the
answers could not be written to standard output (a full disk, an I/O error),
which a message on standard error explains. When the program reading from a
pipe stops reading, numora-eval ends quietly.</source>
        <translation>Code de sortie : 0 si chaque expression a réussi (les vides comprises), 1 si au
moins une a échoué, 2 pour une ligne de commande impossible à suivre, 3 si les
réponses n&apos;ont pas pu être écrites sur la sortie standard (disque plein, erreur
d&apos;E/S), ce qu&apos;explique un message sur la sortie d&apos;erreur. Quand le programme qui
lit un tube cesse de lire, numora-eval se termine sans rien dire.</translation>
    </message>
    <message>
        <source>an expression of %1 characters is longer than %2; skipped</source>
        <translation>une expression de %1 caractères dépasse %2 ; ignorée</translation>
    </message>
    <message>
        <source>the lines are not kept: %1</source>
        <translation>les lignes ne sont pas conservées : %1</translation>
    </message>
    <message>
        <source>Try &apos;numora-eval --help&apos;.</source>
        <translation>Essayez « numora-eval --help ».</translation>
    </message>
</context>
<context>
    <name>numora::AboutBox</name>
    <message>
        <source>Vantemor logo</source>
        <translation>Logo de Vantemor</translation>
    </message>
    <message>
        <source>About Numora</source>
        <translation>À propos de Numora</translation>
    </message>
    <message>
        <source>Vantemor %1</source>
        <translation>Vantemor %1</translation>
    </message>
    <message>
        <source>Scientific Calculator</source>
        <translation>Calculatrice scientifique</translation>
    </message>
    <message>
        <source>Vantemor home page</source>
        <translation>Site web de Vantemor</translation>
    </message>
    <message>
        <source>Visit the home page project for support and news.</source>
        <translation>Visitez le site web du projet pour l&apos;aide et les nouvelles.</translation>
    </message>
    <message>
        <source>Vantemor e-mail</source>
        <translation>Courriel de Vantemor</translation>
    </message>
    <message>
        <source>If you want to report a bug send me an e-mail.</source>
        <translation>Pour signaler un bogue, envoyez-moi un courriel.</translation>
    </message>
    <message>
        <source>Programmed by: %1</source>
        <translation>Programmé par : %1</translation>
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
        <translation>Vide la ligne de commande et l’historique. Ctrl+Z les rétablit jusqu’au prochain calcul.</translation>
    </message>
    <message>
        <source>Inserts the digit %1</source>
        <translation>Insère le chiffre %1</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Inserts the constant pi</source>
        <translation>Insère la constante pi</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Parenthèse ouvrante</translation>
    </message>
    <message>
        <source>Inserts an opening parenthesis</source>
        <translation>Insère une parenthèse ouvrante</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Parenthèse fermante</translation>
    </message>
    <message>
        <source>Inserts a closing parenthesis</source>
        <translation>Insère une parenthèse fermante</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Inserts the power operator ^</source>
        <translation>Insère l&apos;opérateur de puissance ^</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>Inserts the division operator /</source>
        <translation>Insère l&apos;opérateur de division /</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Deletes the selection, or the character before the caret</source>
        <translation>Supprime la sélection ou le caractère avant le curseur</translation>
    </message>
    <message>
        <source>Previous line</source>
        <translation>Ligne précédente</translation>
    </message>
    <message>
        <source>Selects the previous line of the history</source>
        <translation>Sélectionne la ligne précédente de l&apos;historique</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clears the command line from the caret on, or all of it when the caret is at its end</source>
        <translation>Efface la ligne de commande à partir du curseur, ou entièrement si le curseur est à la fin</translation>
    </message>
    <message>
        <source>Clear &amp;all</source>
        <translation>Tout effa&amp;cer</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Empties the command line and the history</source>
        <translation>Vide la ligne de commande et l&apos;historique</translation>
    </message>
    <message>
        <source>&amp;Catalog</source>
        <translation>C&amp;atalogue</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>Opens the catalog of functions, unit conversions and constants</source>
        <translation>Ouvre le catalogue des fonctions, des conversions d&apos;unités et des constantes</translation>
    </message>
    <message>
        <source>Logarithm</source>
        <translation>Logarithme</translation>
    </message>
    <message>
        <source>Inserts the base-10 logarithm log()</source>
        <translation>Insère le logarithme décimal log()</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Inserts the multiplication operator *</source>
        <translation>Insère l&apos;opérateur de multiplication *</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Moves the caret one character to the left</source>
        <translation>Déplace le curseur d&apos;un caractère vers la gauche</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Inserts the selected history line into the command line</source>
        <translation>Insère la ligne sélectionnée de l&apos;historique dans la ligne de commande</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Moves the caret one character to the right</source>
        <translation>Déplace le curseur d&apos;un caractère vers la droite</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Texte</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Saves the history as history.txt and opens it in the text editor</source>
        <translation>Enregistre l&apos;historique dans history.txt et l&apos;ouvre dans l&apos;éditeur de texte</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logarithme naturel</translation>
    </message>
    <message>
        <source>Inserts the natural logarithm ln()</source>
        <translation>Insère le logarithme naturel ln()</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Inserts the subtraction operator -</source>
        <translation>Insère l&apos;opérateur de soustraction -</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copies the command line&apos;s selection, or the selected history line when the history has the focus</source>
        <translation>Copie la sélection de la ligne de commande, ou la ligne sélectionnée de l&apos;historique quand celui-ci a le focus</translation>
    </message>
    <message>
        <source>Next line</source>
        <translation>Ligne suivante</translation>
    </message>
    <message>
        <source>Selects the next line of the history</source>
        <translation>Sélectionne la ligne suivante de l&apos;historique</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Inserts the clipboard&apos;s text without its surrounding blanks</source>
        <translation>Insère le texte du presse-papiers sans les blancs qui l&apos;entourent</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exposant</translation>
    </message>
    <message>
        <source>Inserts E, the exponent of scientific notation</source>
        <translation>Insère E, l&apos;exposant de la notation scientifique</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Inserts the addition operator +</source>
        <translation>Insère l&apos;opérateur d&apos;addition +</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Inserts the sine function sin()</source>
        <translation>Insère la fonction sinus sin()</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Inserts the cosine function cos()</source>
        <translation>Insère la fonction cosinus cos()</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Inserts the tangent function tan()</source>
        <translation>Insère la fonction tangente tan()</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>About Numora...</source>
        <translation>À propos de Numora...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Shows the about box</source>
        <translation>Affiche la boîte « À propos »</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Factorielle</translation>
    </message>
    <message>
        <source>Inserts the factorial operator !</source>
        <translation>Insère l&apos;opérateur factorielle !</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Inserts the decimal separator of the locale</source>
        <translation>Insère le séparateur décimal des paramètres régionaux</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Inserts ans, the last result</source>
        <translation>Insère ans, le dernier résultat</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Evaluates the expression and adds it and its result to the history</source>
        <translation>Évalue l&apos;expression et l&apos;ajoute avec son résultat à l&apos;historique</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Racine carrée</translation>
    </message>
    <message>
        <source>Inserts the square root function sqrt()</source>
        <translation>Insère la fonction racine carrée sqrt()</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Inserts the square sign ²</source>
        <translation>Insère le signe carré ²</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Opens the options: angle unit, decimals and font sizes</source>
        <translation>Ouvre les options : unité d&apos;angle, décimales et tailles de police</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Saves the history and ends the calculator</source>
        <translation>Enregistre l&apos;historique et ferme la calculatrice</translation>
    </message>
</context>
<context>
    <name>numora::CalculatorWindow</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Ligne de commande</translation>
    </message>
    <message>
        <source>The text was not put into the command line: the line would hold %1 characters, and it holds at most %2.</source>
        <translation>Le texte n’a pas été mis dans la ligne de commande : elle compterait %1 caractères, et elle en contient au plus %2.</translation>
    </message>
    <message>
        <source>No program could open the history&apos;s text copy. It was written to %1.</source>
        <translation>Aucun programme n’a pu ouvrir la copie texte de l’historique. Elle a été écrite dans %1.</translation>
    </message>
    <message>
        <source>Numora | Vantemor</source>
        <translation>Numora | Vantemor</translation>
    </message>
    <message>
        <source>Angle: %1</source>
        <translation>Angle : %1</translation>
    </message>
    <message>
        <source>Decimal presicion: %1</source>
        <translation>Précision décimale : %1</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Degré</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radian</translation>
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
        <translation>Constante d&apos;Archimède.</translation>
    </message>
    <message>
        <source>Natural Logarithmic Base.</source>
        <translation>Base du logarithme naturel.</translation>
    </message>
    <message>
        <source>Euler&apos;s Constant.</source>
        <translation>Constante d&apos;Euler.</translation>
    </message>
    <message>
        <source>Golden Ratio.</source>
        <translation>Nombre d&apos;or.</translation>
    </message>
    <message>
        <source>Speed of light in vacuum.</source>
        <translation>Vitesse de la lumière dans le vide.</translation>
    </message>
    <message>
        <source>Constant of gravitation.</source>
        <translation>Constante de gravitation.</translation>
    </message>
    <message>
        <source>Acceleration of gravity.</source>
        <translation>Accélération de la pesanteur.</translation>
    </message>
    <message>
        <source>Mass of the earth.</source>
        <translation>Masse de la Terre.</translation>
    </message>
    <message>
        <source>Mass of the moon.</source>
        <translation>Masse de la Lune.</translation>
    </message>
    <message>
        <source>Mass of the proton at rest.</source>
        <translation>Masse du proton au repos.</translation>
    </message>
    <message>
        <source>Mass of the neutron at rest.</source>
        <translation>Masse du neutron au repos.</translation>
    </message>
    <message>
        <source>Mass of the electron at rest.</source>
        <translation>Masse de l&apos;électron au repos.</translation>
    </message>
    <message>
        <source>Elementary charge.</source>
        <translation>Charge élémentaire.</translation>
    </message>
    <message>
        <source>Classical electron radius.</source>
        <translation>Rayon classique de l&apos;électron.</translation>
    </message>
    <message>
        <source>Bohr radius.</source>
        <translation>Rayon de Bohr.</translation>
    </message>
    <message>
        <source>Reduced Compton wavelength of the electron.</source>
        <translation>Longueur d&apos;onde de Compton réduite de l&apos;électron.</translation>
    </message>
    <message>
        <source>Reduced Compton wavelength of the proton.</source>
        <translation>Longueur d&apos;onde de Compton réduite du proton.</translation>
    </message>
    <message>
        <source>Bohr magneton.</source>
        <translation>Magnéton de Bohr.</translation>
    </message>
    <message>
        <source>Nuclear magneton.</source>
        <translation>Magnéton nucléaire.</translation>
    </message>
    <message>
        <source>Magnetic moment of the proton.</source>
        <translation>Moment magnétique du proton.</translation>
    </message>
    <message>
        <source>Boltzmann constant.</source>
        <translation>Constante de Boltzmann.</translation>
    </message>
    <message>
        <source>Planck constant.</source>
        <translation>Constante de Planck.</translation>
    </message>
    <message>
        <source>Rydberg constant.</source>
        <translation>Constante de Rydberg.</translation>
    </message>
    <message>
        <source>Faraday constant.</source>
        <translation>Constante de Faraday.</translation>
    </message>
    <message>
        <source>Gas constant.</source>
        <translation>Constante des gaz parfaits.</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant.</source>
        <translation>Constante de Stefan-Boltzmann.</translation>
    </message>
    <message>
        <source>Volume of an ideal gas under normal conditions.</source>
        <translation>Volume d&apos;un gaz parfait dans les conditions normales.</translation>
    </message>
    <message>
        <source>Number of Avogadro.</source>
        <translation>Nombre d&apos;Avogadro.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Mathematical constants</source>
        <translation>Constantes mathématiques</translation>
    </message>
    <message>
        <source>Physical constants</source>
        <translation>Constantes physiques</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Masse volumique</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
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
        <translation>Hyperbolique</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilité</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonométrie</translation>
    </message>
</context>
<context>
    <name>numora::CatalogPage</name>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Show by category</source>
        <translation>Afficher par catégorie</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>numora::CatalogWindow</name>
    <message>
        <source>Catalog</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>Conversion factors</source>
        <translation>Facteurs de conversion</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Constantes</translation>
    </message>
</context>
<context>
    <name>numora::ConstantsPage</name>
    <message>
        <source>Constant category</source>
        <translation>Catégorie de constantes</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Constantes</translation>
    </message>
    <message>
        <source>%1 constant.</source>
        <translation>%1 constantes.</translation>
    </message>
</context>
<context>
    <name>numora::ConverterPage</name>
    <message>
        <source>Conversion category</source>
        <translation>Catégorie de conversions</translation>
    </message>
    <message>
        <source>Value in the first unit</source>
        <translation>Valeur dans la première unité</translation>
    </message>
    <message>
        <source>Value in the second unit</source>
        <translation>Valeur dans la seconde unité</translation>
    </message>
    <message>
        <source>Conversion factors</source>
        <translation>Facteurs de conversion</translation>
    </message>
    <message>
        <source>%1 conversion factors.</source>
        <translation>%1 facteurs de conversion.</translation>
    </message>
    <message>
        <source>Co&amp;nvert</source>
        <translation>Co&amp;nvertir</translation>
    </message>
    <message>
        <source>Press ENTER to convert</source>
        <translation>Appuyez sur ENTRÉE pour convertir</translation>
    </message>
    <message>
        <source>%1 Conversion factors.</source>
        <translation>%1 facteurs de conversion.</translation>
    </message>
</context>
<context>
    <name>numora::FunctionsPage</name>
    <message>
        <source>Search function</source>
        <translation>Rechercher une fonction</translation>
    </message>
    <message>
        <source>Function category</source>
        <translation>Catégorie de fonctions</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>%1 functions.</source>
        <translation>%1 fonctions.</translation>
    </message>
</context>
<context>
    <name>numora::HistoryFindBar</name>
    <message>
        <source>Find in history</source>
        <translation>Rechercher dans l&apos;historique</translation>
    </message>
    <message>
        <source>Matching pairs: %1</source>
        <translation>Paires correspondantes : %1</translation>
    </message>
</context>
<context>
    <name>numora::Message</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; n&apos;est pas une valeur à virgule flottante valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; n&apos;est pas une valeur entière valide</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Division par zéro en virgule flottante</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante non valide</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Dépassement de capacité en virgule flottante</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>The history file was kept as %1</source>
        <translation>Le fichier d&apos;historique a été conservé sous le nom %1</translation>
    </message>
    <message>
        <source>The original history file was kept as %1.</source>
        <translation>Le fichier d&apos;historique d&apos;origine a été conservé sous le nom %1.</translation>
    </message>
    <message>
        <source>Some history lines hold characters that Numora cannot show; they are shown as &quot;?&quot;.</source>
        <translation>Certaines lignes de l&apos;historique contiennent des caractères que Numora ne peut pas afficher ; ils apparaissent comme « ? ».</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Impossible d&apos;écrire dans %1. %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Property %1 does not exist</source>
        <translation>La propriété %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>Erreur de lecture de %1 : %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>Le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>Invalid stream format</source>
        <translation>Format de flux non valide</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erreur de lecture du flux</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valeur de propriété non valide</translation>
    </message>
    <message>
        <source>Error de sintaxis.</source>
        <translation>Erreur de syntaxe.</translation>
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
        <translation>Précision décimale</translation>
    </message>
    <message>
        <source>Expression font size</source>
        <translation>Taille de police de l&apos;expression</translation>
    </message>
    <message>
        <source>Expression colour</source>
        <translation>Couleur de l&apos;expression</translation>
    </message>
    <message>
        <source>History font size</source>
        <translation>Taille de police de l&apos;historique</translation>
    </message>
    <message>
        <source>Result font size</source>
        <translation>Taille de police des résultats</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Degré</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radian</translation>
    </message>
    <message>
        <source>Display digits</source>
        <translation>Chiffres affichés</translation>
    </message>
    <message>
        <source>Decimal presicion: </source>
        <translation>Précision décimale : </translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Taille de police :</translation>
    </message>
    <message>
        <source>Font color:</source>
        <translation>Couleur de police :</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>History font size:</source>
        <translation>Taille de police de l&apos;historique :</translation>
    </message>
    <message>
        <source>Result font size:</source>
        <translation>Taille de police des résultats :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Start with ans when a line begins with an operator</source>
        <translation>Commencer par ans quand une ligne débute par un opérateur</translation>
    </message>
</context>
<context>
    <name>numora::Palette</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Vert clair</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>SkyBlue</source>
        <translation>Bleu ciel</translation>
    </message>
</context>
<context>
    <name>numora::PopupMenu</name>
    <message>
        <source>Undo clear all</source>
        <translation>Annuler « Tout effacer »</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonométrie</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Hyperbolic</source>
        <translation>Hyperbolique</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilité</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Rechercher…</translation>
    </message>
</context>
</TS>
