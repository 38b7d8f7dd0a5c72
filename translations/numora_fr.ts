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
</context>
<context>
    <name>numora::Evaluation</name>
    <message>
        <source>Error de sintaxis.</source>
        <translation>Erreur de syntaxe.</translation>
    </message>
    <message>
        <source>Floating point division by zero.</source>
        <translation>Division par zéro en virgule flottante.</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Opération en virgule flottante non valide.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Dépassement de capacité en virgule flottante.</translation>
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
</context>
</TS>
