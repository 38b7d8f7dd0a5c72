<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>numora::AboutBox</name>
    <message>
        <source>Vantemor logo</source>
        <translation>Логотип Vantemor</translation>
    </message>
</context>
<context>
    <name>numora::CalculatorWindow</name>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Командная строка</translation>
    </message>
    <message>
        <source>The text was not put into the command line: the line would hold %1 characters, and it holds at most %2.</source>
        <translation>Текст не вставлен в командную строку: в ней стало бы %1 символов, а она вмещает не более %2.</translation>
    </message>
    <message>
        <source>No program could open the history&apos;s text copy. It was written to %1.</source>
        <translation>Ни одна программа не смогла открыть текстовую копию истории. Она записана в %1.</translation>
    </message>
</context>
<context>
    <name>numora::ConstantsPage</name>
    <message>
        <source>Constant category</source>
        <translation>Категория констант</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Константы</translation>
    </message>
</context>
<context>
    <name>numora::ConverterPage</name>
    <message>
        <source>Conversion category</source>
        <translation>Категория преобразований</translation>
    </message>
    <message>
        <source>Value in the first unit</source>
        <translation>Значение в первой единице</translation>
    </message>
    <message>
        <source>Value in the second unit</source>
        <translation>Значение во второй единице</translation>
    </message>
    <message>
        <source>Conversion factors</source>
        <translation>Коэффициенты преобразования</translation>
    </message>
</context>
<context>
    <name>numora::FunctionsPage</name>
    <message>
        <source>Search function</source>
        <translation>Поиск функции</translation>
    </message>
    <message>
        <source>Function category</source>
        <translation>Категория функций</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Функции</translation>
    </message>
</context>
<context>
    <name>numora::OptionsDialog</name>
    <message>
        <source>Decimal precision</source>
        <translation>Число знаков после запятой</translation>
    </message>
    <message>
        <source>Expression font size</source>
        <translation>Размер шрифта выражения</translation>
    </message>
    <message>
        <source>Expression colour</source>
        <translation>Цвет выражения</translation>
    </message>
    <message>
        <source>History font size</source>
        <translation>Размер шрифта журнала</translation>
    </message>
    <message>
        <source>Result font size</source>
        <translation>Размер шрифта результатов</translation>
    </message>
</context>
</TS>
