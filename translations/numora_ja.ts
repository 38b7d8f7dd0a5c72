<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>numora::AboutBox</name>
    <message>
        <source>Vantemor logo</source>
        <translation>Vantemor のロゴ</translation>
    </message>
</context>
<context>
    <name>numora::CalculatorWindow</name>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>コマンドライン</translation>
    </message>
    <message>
        <source>The text was not put into the command line: the line would hold %1 characters, and it holds at most %2.</source>
        <translation>テキストはコマンドラインに入れられませんでした。入れると %1 文字になりますが、最大 %2 文字までです。</translation>
    </message>
    <message>
        <source>No program could open the history&apos;s text copy. It was written to %1.</source>
        <translation>履歴のテキストコピーを開けるプログラムがありませんでした。%1 に書き出しました。</translation>
    </message>
</context>
<context>
    <name>numora::ConstantsPage</name>
    <message>
        <source>Constant category</source>
        <translation>定数のカテゴリ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>定数</translation>
    </message>
</context>
<context>
    <name>numora::ConverterPage</name>
    <message>
        <source>Conversion category</source>
        <translation>換算のカテゴリ</translation>
    </message>
    <message>
        <source>Value in the first unit</source>
        <translation>1 番目の単位での値</translation>
    </message>
    <message>
        <source>Value in the second unit</source>
        <translation>2 番目の単位での値</translation>
    </message>
    <message>
        <source>Conversion factors</source>
        <translation>換算係数</translation>
    </message>
</context>
<context>
    <name>numora::FunctionsPage</name>
    <message>
        <source>Search function</source>
        <translation>関数を検索</translation>
    </message>
    <message>
        <source>Function category</source>
        <translation>関数のカテゴリ</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>関数</translation>
    </message>
</context>
<context>
    <name>numora::OptionsDialog</name>
    <message>
        <source>Decimal precision</source>
        <translation>小数点以下の桁数</translation>
    </message>
    <message>
        <source>Expression font size</source>
        <translation>式のフォントサイズ</translation>
    </message>
    <message>
        <source>Expression colour</source>
        <translation>式の色</translation>
    </message>
    <message>
        <source>History font size</source>
        <translation>履歴のフォントサイズ</translation>
    </message>
    <message>
        <source>Result font size</source>
        <translation>結果のフォントサイズ</translation>
    </message>
</context>
</TS>
