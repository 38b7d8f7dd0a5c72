<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
