<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>numora::AboutBox</name>
    <message>
        <source>Vantemor logo</source>
        <translation>Logotipo do Vantemor</translation>
    </message>
</context>
<context>
    <name>numora::CalculatorWindow</name>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Linha de comando</translation>
    </message>
    <message>
        <source>The text was not put into the command line: the line would hold %1 characters, and it holds at most %2.</source>
        <translation>O texto não foi colocado na linha de comando: ela ficaria com %1 caracteres, e comporta no máximo %2.</translation>
    </message>
    <message>
        <source>No program could open the history&apos;s text copy. It was written to %1.</source>
        <translation>Nenhum programa pôde abrir a cópia em texto do histórico. Ela foi gravada em %1.</translation>
    </message>
</context>
<context>
    <name>numora::ConstantsPage</name>
    <message>
        <source>Constant category</source>
        <translation>Categoria de constantes</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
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
        <translation>Categoria de conversões</translation>
    </message>
    <message>
        <source>Value in the first unit</source>
        <translation>Valor na primeira unidade</translation>
    </message>
    <message>
        <source>Value in the second unit</source>
        <translation>Valor na segunda unidade</translation>
    </message>
    <message>
        <source>Conversion factors</source>
        <translation>Fatores de conversão</translation>
    </message>
</context>
<context>
    <name>numora::FunctionsPage</name>
    <message>
        <source>Search function</source>
        <translation>Pesquisar função</translation>
    </message>
    <message>
        <source>Function category</source>
        <translation>Categoria de funções</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funções</translation>
    </message>
</context>
<context>
    <name>numora::OptionsDialog</name>
    <message>
        <source>Decimal precision</source>
        <translation>Precisão decimal</translation>
    </message>
    <message>
        <source>Expression font size</source>
        <translation>Tamanho da fonte da expressão</translation>
    </message>
    <message>
        <source>Expression colour</source>
        <translation>Cor da expressão</translation>
    </message>
    <message>
        <source>History font size</source>
        <translation>Tamanho da fonte do histórico</translation>
    </message>
    <message>
        <source>Result font size</source>
        <translation>Tamanho da fonte dos resultados</translation>
    </message>
</context>
</TS>
