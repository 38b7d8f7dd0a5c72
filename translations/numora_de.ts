<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>numora::AboutBox</name>
    <message>
        <source>Vantemor logo</source>
        <translation>Vantemor-Logo</translation>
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
</context>
</TS>
