<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>numora::AboutBox</name>
    <message>
        <source>Vantemor logo</source>
        <translation>Logotipo de Vantemor</translation>
    </message>
</context>
<context>
    <name>numora::CalculatorWindow</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Línea de comandos</translation>
    </message>
    <message>
        <source>The text was not put into the command line: the line would hold %1 characters, and it holds at most %2.</source>
        <translation>El texto no se puso en la línea de órdenes: tendría %1 caracteres, y admite como máximo %2.</translation>
    </message>
    <message>
        <source>No program could open the history&apos;s text copy. It was written to %1.</source>
        <translation>Ningún programa pudo abrir la copia en texto del historial. Se escribió en %1.</translation>
    </message>
</context>
<context>
    <name>numora::ConstantsPage</name>
    <message>
        <source>Constant category</source>
        <translation>Categoría de constantes</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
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
        <translation>Categoría de conversiones</translation>
    </message>
    <message>
        <source>Value in the first unit</source>
        <translation>Valor en la primera unidad</translation>
    </message>
    <message>
        <source>Value in the second unit</source>
        <translation>Valor en la segunda unidad</translation>
    </message>
    <message>
        <source>Conversion factors</source>
        <translation>Factores de conversión</translation>
    </message>
</context>
<context>
    <name>numora::FunctionsPage</name>
    <message>
        <source>Search function</source>
        <translation>Buscar función</translation>
    </message>
    <message>
        <source>Function category</source>
        <translation>Categoría de funciones</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funciones</translation>
    </message>
</context>
<context>
    <name>numora::OptionsDialog</name>
    <message>
        <source>Decimal precision</source>
        <translation>Precisión decimal</translation>
    </message>
    <message>
        <source>Expression font size</source>
        <translation>Tamaño de letra de la expresión</translation>
    </message>
    <message>
        <source>Expression colour</source>
        <translation>Color de la expresión</translation>
    </message>
    <message>
        <source>History font size</source>
        <translation>Tamaño de letra del historial</translation>
    </message>
    <message>
        <source>Result font size</source>
        <translation>Tamaño de letra de los resultados</translation>
    </message>
</context>
</TS>
