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
    <message>
        <source>%1 functions.</source>
        <translation>%1 fonctions.</translation>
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
</TS>
