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
    <name>numora::Evaluation</name>
    <message>
        <source>Error de sintaxis.</source>
        <translation>Syntaxfehler.</translation>
    </message>
    <message>
        <source>Floating point division by zero.</source>
        <translation>Gleitkommadivision durch null.</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Ungültige Gleitkommaoperation.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Gleitkommaüberlauf.</translation>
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
