<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
</TS>
