<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>numora::AboutBox</name>
    <message>
        <source>Vantemor logo</source>
        <translation>Vantemor 标志</translation>
    </message>
</context>
<context>
    <name>numora::CalculatorWindow</name>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>命令行</translation>
    </message>
    <message>
        <source>The text was not put into the command line: the line would hold %1 characters, and it holds at most %2.</source>
        <translation>文本未放入命令行：放入后将有 %1 个字符，而命令行最多只能容纳 %2 个字符。</translation>
    </message>
    <message>
        <source>No program could open the history&apos;s text copy. It was written to %1.</source>
        <translation>没有程序能打开历史记录的文本副本。它已写入 %1。</translation>
    </message>
</context>
<context>
    <name>numora::ConstantsPage</name>
    <message>
        <source>Constant category</source>
        <translation>常数类别</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>常数</translation>
    </message>
</context>
<context>
    <name>numora::ConverterPage</name>
    <message>
        <source>Conversion category</source>
        <translation>换算类别</translation>
    </message>
    <message>
        <source>Value in the first unit</source>
        <translation>第一单位的数值</translation>
    </message>
    <message>
        <source>Value in the second unit</source>
        <translation>第二单位的数值</translation>
    </message>
    <message>
        <source>Conversion factors</source>
        <translation>换算系数</translation>
    </message>
</context>
<context>
    <name>numora::FunctionsPage</name>
    <message>
        <source>Search function</source>
        <translation>搜索函数</translation>
    </message>
    <message>
        <source>Function category</source>
        <translation>函数类别</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>函数</translation>
    </message>
</context>
<context>
    <name>numora::OptionsDialog</name>
    <message>
        <source>Decimal precision</source>
        <translation>小数位数</translation>
    </message>
    <message>
        <source>Expression font size</source>
        <translation>表达式字号</translation>
    </message>
    <message>
        <source>Expression colour</source>
        <translation>表达式颜色</translation>
    </message>
    <message>
        <source>History font size</source>
        <translation>历史记录字号</translation>
    </message>
    <message>
        <source>Result font size</source>
        <translation>结果字号</translation>
    </message>
</context>
</TS>
