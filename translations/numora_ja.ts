<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>numora-eval</name>
    <message>
        <source>the answers could not be written: %1</source>
        <translation>答えを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>--decimals needs a whole number, not &apos;%1&apos;</source>
        <translation>--decimals には整数が必要です（「%1」は整数ではありません）</translation>
    </message>
    <message>
        <source>--ans needs a number, not &apos;%1&apos;</source>
        <translation>--ans には数値が必要です（「%1」は数値ではありません）</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション「%1」</translation>
    </message>
    <message>
        <source>  --help, /?      shows this text</source>
        <translation>  --help, /?      このテキストを表示します</translation>
    </message>
    <message>
        <source>Numbers are read and written with the decimal symbol of the user&apos;s regional
settings (Control Panel, Region, Additional settings). Arguments and what is
typed at the console are read as Unicode, piped input as UTF-8 or, when it is
not UTF-8, in the console&apos;s code page (chcp); answers are written as UTF-8.
Characters outside the calculator&apos;s Windows-1252 code page become &quot;?&quot;. At the
console, Ctrl+Z and Enter end the input.</source>
        <translation>数値はユーザーの地域設定（コントロール パネル、地域、追加の設定）の小数点記号で
読み書きします。引数とコンソールで入力された内容は Unicode として、パイプからの
入力は UTF-8 として、UTF-8 でない場合はコンソールのコードページ（chcp）で
読み取ります。答えは UTF-8 で書き込みます。電卓の Windows-1252 コードページに
ない文字は「?」になります。
コンソールでは Ctrl+Z と Enter で入力を終了します。</translation>
    </message>
    <message>
        <source>Messages, and the texts of failures on standard output, are in the user&apos;s
display language when Numora speaks it, otherwise in English; the exit status
says in every language whether an expression failed.</source>
        <translation>メッセージと標準出力上の失敗のテキストは、Numora が対応していればユーザーの
表示言語で、そうでなければ英語で表示されます。式が失敗したかどうかは、
どの言語でも終了ステータスでわかります。</translation>
    </message>
    <message>
        <source>  --help          shows this text</source>
        <translation>  --help          このテキストを表示します</translation>
    </message>
    <message>
        <source>Numbers are read and written with the decimal separator of the locale (LC_ALL,
LC_NUMERIC, LANG). Texts are read and written as UTF-8; characters outside the
calculator&apos;s Windows-1252 code page become &quot;?&quot;.</source>
        <translation>数値はロケール（LC_ALL、LC_NUMERIC、LANG）の小数点記号で読み書きします。
テキストは UTF-8 で読み書きし、電卓の Windows-1252 コードページにない文字は
「?」になります。</translation>
    </message>
    <message>
        <source>Messages, and the texts of failures on standard output, are in the user&apos;s
language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) when Numora speaks it, otherwise
in English. Scripts that compare them set LC_ALL=C, which gives the decimal
point too; the exit status says in every language whether an expression failed.</source>
        <translation>メッセージと標準出力上の失敗のテキストは、Numora が対応していればユーザーの
言語（LANGUAGE、LC_ALL、LC_MESSAGES、LANG）で、そうでなければ英語になります。
これらを比較するスクリプトでは LC_ALL=C を設定してください（小数点も「.」に
なります）。式の失敗は、どの言語でも終了ステータスでわかります。</translation>
    </message>
    <message>
        <source>Usage: numora-eval [--decimals N] [--radians] [--ans NUMBER] [--] [EXPRESSION ...]</source>
        <translation>使い方: numora-eval [--decimals N] [--radians] [--ans 数値] [--] [式 ...]</translation>
    </message>
    <message>
        <source>Evaluates each EXPRESSION as the Numora calculator&apos;s Enter command does, or, when
none is given, each line of standard input in turn. The answer carries over from
one expression to the next, as &quot;ans&quot; in the calculator: only a success changes it.</source>
        <translation>各「式」を Numora 電卓の Enter コマンドと同じように計算します。式が指定されて
いない場合は、標準入力の各行を順に計算します。答えは電卓の「ans」と同様に
次の式へ引き継がれ、成功した場合にのみ変わります。</translation>
    </message>
    <message>
        <source>Options (they come before the expressions):
  --decimals N    digits after the decimal point of group and final results
                  (default 10; below 0 acts as 0, above 18 as 18)
  --radians       trigonometric functions work in radians (default: degrees)
  --ans NUMBER    the answer before the first expression (default 0)
  --              ends the options, so that an expression may begin with &quot;-&quot;</source>
        <translation>オプション（式より前に指定します）:
  --decimals N    グループと最終結果の小数点以下の桁数
                  （既定値 10。0 未満は 0、18 を超えると 18 として扱います）
  --radians       三角関数をラジアンで計算します（既定値: 度）
  --ans 数値      最初の式の前の答え（既定値 0）
  --              オプションの終わり。これにより式を「-」で始められます</translation>
    </message>
    <message>
        <source>An option&apos;s value may also follow it after &quot;=&quot;, as in --decimals=4.</source>
        <translation>オプションの値は、--decimals=4 のように「=」の後に続けることもできます。</translation>
    </message>
    <message>
        <source>Output: exactly one line on standard output for each expression:
  - the result as the calculator&apos;s history shows it (15 significant digits),
  - or, for a failure, the text the calculator shows: &quot;Error de sintaxis.&quot; or the
    arithmetic error, such as &quot;Floating point division by zero.&quot;,
  - or an empty line for an empty expression.
An expression longer than 32767 characters is refused with a message on standard
error and an empty line on standard output; it counts as a failure.</source>
        <translation>出力: 式ごとに標準出力へちょうど 1 行:
  - 電卓の履歴と同じ形の結果（有効数字 15 桁）
  - または、失敗したときは電卓が表示するテキスト:「構文エラーです。」
    または「浮動小数点のゼロ除算です。」などの算術エラー
  - または、空の式には空行
32767 文字を超える式は拒否され、標準エラーにメッセージ、標準出力に空行が
書かれます。これは失敗として数えられます。</translation>
    </message>
    <message>
        <source>Exit status: 0 when every expression succeeded (empty ones included), 1 when at
least one failed, 2 for a command line that cannot be followed, 3 when the
answers could not be written to standard output (a full disk, an I/O error),
which a message on standard error explains. When the program reading from a
pipe stops reading, numora-eval ends quietly.</source>
        <translation>終了ステータス: すべての式が成功したとき（空の式を含む）は 0、少なくとも 1 つが
失敗したときは 1、従えないコマンドラインには 2、答えを標準出力に書き込めなかった
とき（ディスクがいっぱい、I/O エラー）は 3 で、その理由は標準エラーのメッセージ
で説明されます。パイプから読み取るプログラムが読み取りをやめると、numora-eval は
何も言わずに終了します。</translation>
    </message>
    <message>
        <source>an expression of %1 characters is longer than %2; skipped</source>
        <translation>%1 文字の式は上限の %2 文字を超えているため、スキップしました</translation>
    </message>
    <message>
        <source>the lines are not kept: %1</source>
        <translation>入力した行は保存されません: %1</translation>
    </message>
    <message>
        <source>Try &apos;numora-eval --help&apos;.</source>
        <translation>詳しくは「numora-eval --help」を実行してください。</translation>
    </message>
</context>
<context>
    <name>numora::AboutBox</name>
    <message>
        <source>Vantemor logo</source>
        <translation>Vantemor のロゴ</translation>
    </message>
    <message>
        <source>About Numora</source>
        <translation>Numora について</translation>
    </message>
    <message>
        <source>Vantemor %1</source>
        <translation>Vantemor %1</translation>
    </message>
    <message>
        <source>Scientific Calculator</source>
        <translation>関数電卓</translation>
    </message>
    <message>
        <source>Vantemor home page</source>
        <translation>Vantemor ホームページ</translation>
    </message>
    <message>
        <source>Visit the home page project for support and news.</source>
        <translation>サポートとお知らせはプロジェクトのホームページをご覧ください。</translation>
    </message>
    <message>
        <source>Vantemor e-mail</source>
        <translation>Vantemor 電子メール</translation>
    </message>
    <message>
        <source>If you want to report a bug send me an e-mail.</source>
        <translation>バグの報告は電子メールでお送りください。</translation>
    </message>
    <message>
        <source>Programmed by: %1</source>
        <translation>作成者: %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
</context>
<context>
    <name>numora::ButtonPad</name>
    <message>
        <source>Empties the command line and the history. Ctrl+Z brings them back until the next evaluation.</source>
        <translation>コマンドラインと履歴を空にします。次の計算までは Ctrl+Z で元に戻せます。</translation>
    </message>
    <message>
        <source>Inserts the digit %1</source>
        <translation>数字 %1 を挿入します</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>円周率</translation>
    </message>
    <message>
        <source>Inserts the constant pi</source>
        <translation>定数 pi を挿入します</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>左かっこ</translation>
    </message>
    <message>
        <source>Inserts an opening parenthesis</source>
        <translation>左かっこを挿入します</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>右かっこ</translation>
    </message>
    <message>
        <source>Inserts a closing parenthesis</source>
        <translation>右かっこを挿入します</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>べき乗</translation>
    </message>
    <message>
        <source>Inserts the power operator ^</source>
        <translation>べき乗演算子 ^ を挿入します</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>割り算</translation>
    </message>
    <message>
        <source>Inserts the division operator /</source>
        <translation>割り算の演算子 / を挿入します</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>後退</translation>
    </message>
    <message>
        <source>Deletes the selection, or the character before the caret</source>
        <translation>選択範囲またはカーソルの前の文字を削除します</translation>
    </message>
    <message>
        <source>Previous line</source>
        <translation>前の行</translation>
    </message>
    <message>
        <source>Selects the previous line of the history</source>
        <translation>履歴の前の行を選択します</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Clears the command line from the caret on, or all of it when the caret is at its end</source>
        <translation>コマンドラインのカーソル以降を消去します。カーソルが末尾にあるときは全体を消去します</translation>
    </message>
    <message>
        <source>Clear &amp;all</source>
        <translation>全消去(&amp;A)</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全消去</translation>
    </message>
    <message>
        <source>Empties the command line and the history</source>
        <translation>コマンドラインと履歴を空にします</translation>
    </message>
    <message>
        <source>&amp;Catalog</source>
        <translation>カタログ(&amp;C)</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>カタログ</translation>
    </message>
    <message>
        <source>Opens the catalog of functions, unit conversions and constants</source>
        <translation>関数、単位換算、定数のカタログを開きます</translation>
    </message>
    <message>
        <source>Logarithm</source>
        <translation>常用対数</translation>
    </message>
    <message>
        <source>Inserts the base-10 logarithm log()</source>
        <translation>常用対数 log() を挿入します</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>掛け算</translation>
    </message>
    <message>
        <source>Inserts the multiplication operator *</source>
        <translation>掛け算の演算子 * を挿入します</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左へ</translation>
    </message>
    <message>
        <source>Moves the caret one character to the left</source>
        <translation>カーソルを 1 文字左へ移動します</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Inserts the selected history line into the command line</source>
        <translation>選択した履歴の行をコマンドラインに挿入します</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右へ</translation>
    </message>
    <message>
        <source>Moves the caret one character to the right</source>
        <translation>カーソルを 1 文字右へ移動します</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>テキスト(&amp;T)</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Saves the history as history.txt and opens it in the text editor</source>
        <translation>履歴を history.txt に保存してテキストエディターで開きます</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>自然対数</translation>
    </message>
    <message>
        <source>Inserts the natural logarithm ln()</source>
        <translation>自然対数 ln() を挿入します</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>引き算</translation>
    </message>
    <message>
        <source>Inserts the subtraction operator -</source>
        <translation>引き算の演算子 - を挿入します</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copies the command line&apos;s selection, or the selected history line when the history has the focus</source>
        <translation>コマンドラインの選択範囲をコピーします。履歴にフォーカスがあるときは選択した履歴の行をコピーします</translation>
    </message>
    <message>
        <source>Next line</source>
        <translation>次の行</translation>
    </message>
    <message>
        <source>Selects the next line of the history</source>
        <translation>履歴の次の行を選択します</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Inserts the clipboard&apos;s text without its surrounding blanks</source>
        <translation>クリップボードのテキストを前後の空白を除いて挿入します</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>指数</translation>
    </message>
    <message>
        <source>Inserts E, the exponent of scientific notation</source>
        <translation>指数表記の指数 E を挿入します</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>足し算</translation>
    </message>
    <message>
        <source>Inserts the addition operator +</source>
        <translation>足し算の演算子 + を挿入します</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>サイン</translation>
    </message>
    <message>
        <source>Inserts the sine function sin()</source>
        <translation>正弦関数 sin() を挿入します</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>コサイン</translation>
    </message>
    <message>
        <source>Inserts the cosine function cos()</source>
        <translation>余弦関数 cos() を挿入します</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>タンジェント</translation>
    </message>
    <message>
        <source>Inserts the tangent function tan()</source>
        <translation>正接関数 tan() を挿入します</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>About Numora...</source>
        <translation>Numora について...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Shows the about box</source>
        <translation>バージョン情報を表示します</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>階乗</translation>
    </message>
    <message>
        <source>Inserts the factorial operator !</source>
        <translation>階乗演算子 ! を挿入します</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>小数点</translation>
    </message>
    <message>
        <source>Inserts the decimal separator of the locale</source>
        <translation>地域設定の小数点記号を挿入します</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>答え</translation>
    </message>
    <message>
        <source>Inserts ans, the last result</source>
        <translation>直前の結果 ans を挿入します</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Evaluates the expression and adds it and its result to the history</source>
        <translation>式を計算し、式と結果を履歴に追加します</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>平方根</translation>
    </message>
    <message>
        <source>Inserts the square root function sqrt()</source>
        <translation>平方根関数 sqrt() を挿入します</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>2 乗</translation>
    </message>
    <message>
        <source>Inserts the square sign ²</source>
        <translation>2 乗記号 ² を挿入します</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Opens the options: angle unit, decimals and font sizes</source>
        <translation>オプション (角度の単位、小数桁数、フォントサイズ) を開きます</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Saves the history and ends the calculator</source>
        <translation>履歴を保存して電卓を終了します</translation>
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
    <message>
        <source>Numora | Vantemor</source>
        <translation>Numora | Vantemor</translation>
    </message>
    <message>
        <source>Angle: %1</source>
        <translation>角度: %1</translation>
    </message>
    <message>
        <source>Decimal presicion: %1</source>
        <translation>小数桁数: %1</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>度</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>ラジアン</translation>
    </message>
    <message>
        <source>ans = %1</source>
        <translation>ans = %1</translation>
    </message>
</context>
<context>
    <name>numora::Catalog</name>
    <message>
        <source>Archimedes&apos; Constant.</source>
        <translation>アルキメデスの定数。</translation>
    </message>
    <message>
        <source>Natural Logarithmic Base.</source>
        <translation>自然対数の底。</translation>
    </message>
    <message>
        <source>Euler&apos;s Constant.</source>
        <translation>オイラーの定数。</translation>
    </message>
    <message>
        <source>Golden Ratio.</source>
        <translation>黄金比。</translation>
    </message>
    <message>
        <source>Speed of light in vacuum.</source>
        <translation>真空中の光速。</translation>
    </message>
    <message>
        <source>Constant of gravitation.</source>
        <translation>万有引力定数。</translation>
    </message>
    <message>
        <source>Acceleration of gravity.</source>
        <translation>重力加速度。</translation>
    </message>
    <message>
        <source>Mass of the earth.</source>
        <translation>地球の質量。</translation>
    </message>
    <message>
        <source>Mass of the moon.</source>
        <translation>月の質量。</translation>
    </message>
    <message>
        <source>Mass of the proton at rest.</source>
        <translation>陽子の静止質量。</translation>
    </message>
    <message>
        <source>Mass of the neutron at rest.</source>
        <translation>中性子の静止質量。</translation>
    </message>
    <message>
        <source>Mass of the electron at rest.</source>
        <translation>電子の静止質量。</translation>
    </message>
    <message>
        <source>Elementary charge.</source>
        <translation>電気素量。</translation>
    </message>
    <message>
        <source>Classical electron radius.</source>
        <translation>古典電子半径。</translation>
    </message>
    <message>
        <source>Bohr radius.</source>
        <translation>ボーア半径。</translation>
    </message>
    <message>
        <source>Reduced Compton wavelength of the electron.</source>
        <translation>電子の換算コンプトン波長。</translation>
    </message>
    <message>
        <source>Reduced Compton wavelength of the proton.</source>
        <translation>陽子の換算コンプトン波長。</translation>
    </message>
    <message>
        <source>Bohr magneton.</source>
        <translation>ボーア磁子。</translation>
    </message>
    <message>
        <source>Nuclear magneton.</source>
        <translation>核磁子。</translation>
    </message>
    <message>
        <source>Magnetic moment of the proton.</source>
        <translation>陽子の磁気モーメント。</translation>
    </message>
    <message>
        <source>Boltzmann constant.</source>
        <translation>ボルツマン定数。</translation>
    </message>
    <message>
        <source>Planck constant.</source>
        <translation>プランク定数。</translation>
    </message>
    <message>
        <source>Rydberg constant.</source>
        <translation>リュードベリ定数。</translation>
    </message>
    <message>
        <source>Faraday constant.</source>
        <translation>ファラデー定数。</translation>
    </message>
    <message>
        <source>Gas constant.</source>
        <translation>気体定数。</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant.</source>
        <translation>シュテファン＝ボルツマン定数。</translation>
    </message>
    <message>
        <source>Volume of an ideal gas under normal conditions.</source>
        <translation>標準状態における理想気体の体積。</translation>
    </message>
    <message>
        <source>Number of Avogadro.</source>
        <translation>アボガドロ数。</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Mathematical constants</source>
        <translation>数学定数</translation>
    </message>
    <message>
        <source>Physical constants</source>
        <translation>物理定数</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>加速度</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>力</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>質量</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>仕事率</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>圧力</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速さ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>体積</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Hyperbolic</source>
        <translation>双曲線</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>数値</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>確率</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>三角</translation>
    </message>
</context>
<context>
    <name>numora::CatalogPage</name>
    <message>
        <source>C&amp;opy</source>
        <translation>コピー(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Show by category</source>
        <translation>カテゴリ別に表示</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>numora::CatalogWindow</name>
    <message>
        <source>Catalog</source>
        <translation>カタログ</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>関数</translation>
    </message>
    <message>
        <source>Conversion factors</source>
        <translation>換算係数</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>定数</translation>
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
    <message>
        <source>%1 constant.</source>
        <translation>%1 個の定数。</translation>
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
    <message>
        <source>%1 conversion factors.</source>
        <translation>%1 個の換算係数。</translation>
    </message>
    <message>
        <source>Co&amp;nvert</source>
        <translation>換算(&amp;N)</translation>
    </message>
    <message>
        <source>Press ENTER to convert</source>
        <translation>Enter キーで換算</translation>
    </message>
    <message>
        <source>%1 Conversion factors.</source>
        <translation>%1 個の換算係数。</translation>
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
    <message>
        <source>%1 functions.</source>
        <translation>%1 個の関数。</translation>
    </message>
</context>
<context>
    <name>numora::HistoryFindBar</name>
    <message>
        <source>Find in history</source>
        <translation>履歴を検索</translation>
    </message>
    <message>
        <source>Matching pairs: %1</source>
        <translation>一致するペア: %1</translation>
    </message>
</context>
<context>
    <name>numora::Message</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; は有効な浮動小数点値ではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; は有効な整数値ではありません</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>浮動小数点のゼロ除算です</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>無効な浮動小数点演算です</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>浮動小数点オーバーフローです</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1。</translation>
    </message>
    <message>
        <source>The history file was kept as %1</source>
        <translation>履歴ファイルを %1 として保存しました</translation>
    </message>
    <message>
        <source>The original history file was kept as %1.</source>
        <translation>元の履歴ファイルを %1 として保存しました。</translation>
    </message>
    <message>
        <source>Some history lines hold characters that Numora cannot show; they are shown as &quot;?&quot;.</source>
        <translation>履歴の一部の行に Numora が表示できない文字が含まれています。それらは「?」と表示されます。</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>%1 に書き込めません。%2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を作成できません。%2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を開けません。%2</translation>
    </message>
    <message>
        <source>Property %1 does not exist</source>
        <translation>プロパティ %1 は存在しません</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>%1 の読み込み中にエラーが発生しました: %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>このファイルは読み取り専用です</translation>
    </message>
    <message>
        <source>Invalid stream format</source>
        <translation>無効なストリーム形式です</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>ストリーム読み込みエラー</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>無効なプロパティ値です</translation>
    </message>
    <message>
        <source>Error de sintaxis.</source>
        <translation>構文エラーです。</translation>
    </message>
</context>
<context>
    <name>numora::MessageBox</name>
    <message>
        <source>Numora</source>
        <translation>Numora</translation>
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
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>度</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>ラジアン</translation>
    </message>
    <message>
        <source>Display digits</source>
        <translation>表示桁数</translation>
    </message>
    <message>
        <source>Decimal presicion: </source>
        <translation>小数点以下の桁数: </translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>式</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>フォントサイズ:</translation>
    </message>
    <message>
        <source>Font color:</source>
        <translation>フォントの色:</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>History font size:</source>
        <translation>履歴のフォントサイズ:</translation>
    </message>
    <message>
        <source>Result font size:</source>
        <translation>結果のフォントサイズ:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Start with ans when a line begins with an operator</source>
        <translation>行が演算子で始まるときは ans から始める</translation>
    </message>
</context>
<context>
    <name>numora::Palette</name>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>えび茶</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>オリーブ</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>濃紺</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>青緑</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>銀</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>ライム</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>赤紫</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>水色</translation>
    </message>
    <message>
        <source>SkyBlue</source>
        <translation>空色</translation>
    </message>
</context>
<context>
    <name>numora::PopupMenu</name>
    <message>
        <source>Undo clear all</source>
        <translation>「全消去」を元に戻す</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>数値</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>三角</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Hyperbolic</source>
        <translation>双曲線</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>確率</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>検索…</translation>
    </message>
</context>
</TS>
