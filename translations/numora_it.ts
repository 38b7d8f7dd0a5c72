<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>numora::AboutBox</name>
    <message>
        <source>Vantemor logo</source>
        <translation>Logo di Vantemor</translation>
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
</context>
</TS>
