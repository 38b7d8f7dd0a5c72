<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</TS>
