<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>numora-eval</name>
    <message>
        <source>the answers could not be written: %1</source>
        <translation>无法写出答案：%1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>--decimals needs a whole number, not &apos;%1&apos;</source>
        <translation>--decimals 需要一个整数，而不是“%1”</translation>
    </message>
    <message>
        <source>--ans needs a number, not &apos;%1&apos;</source>
        <translation>--ans 需要一个数，而不是“%1”</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>  --help, /?      shows this text</source>
        <translation>  --help, /?      显示此文本</translation>
    </message>
    <message>
        <source>Numbers are read and written with the decimal symbol of the user&apos;s regional
settings (Control Panel, Region, Additional settings). Arguments and what is
typed at the console are read as Unicode, piped input as UTF-8 or, when it is
not UTF-8, in the console&apos;s code page (chcp); answers are written as UTF-8.
Characters outside the calculator&apos;s Windows-1252 code page become &quot;?&quot;. At the
console, Ctrl+Z and Enter end the input.</source>
        <translation>数字的读写使用用户区域设置（控制面板、区域、其他设置）中的小数符号。
参数和在控制台输入的内容按 Unicode 读取；管道输入按 UTF-8 读取，
若不是 UTF-8，则按控制台的代码页（chcp）读取；
答案以 UTF-8 写出。
计算器的 Windows-1252 代码页之外的字符会变成“?”。
在控制台中，按 Ctrl+Z 再按 Enter 结束输入。</translation>
    </message>
    <message>
        <source>Messages, and the texts of failures on standard output, are in the user&apos;s
display language when Numora speaks it, otherwise in English; the exit status
says in every language whether an expression failed.</source>
        <translation>消息以及标准输出上的失败文本使用用户的显示语言，
Numora 不支持该语言时使用英语；在任何语言下，
退出状态都表明是否有表达式失败。</translation>
    </message>
    <message>
        <source>  --help          shows this text</source>
        <translation>  --help          显示此文本</translation>
    </message>
    <message>
        <source>Numbers are read and written with the decimal separator of the locale (LC_ALL,
LC_NUMERIC, LANG). Texts are read and written as UTF-8; characters outside the
calculator&apos;s Windows-1252 code page become &quot;?&quot;.</source>
        <translation>数字的读写使用区域设置（LC_ALL、LC_NUMERIC、LANG）的小数分隔符。
文本以 UTF-8 读写；计算器的 Windows-1252 代码页之外的字符
会变成“?”。</translation>
    </message>
    <message>
        <source>Messages, and the texts of failures on standard output, are in the user&apos;s
language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) when Numora speaks it, otherwise
in English. Scripts that compare them set LC_ALL=C, which gives the decimal
point too; the exit status says in every language whether an expression failed.</source>
        <translation>消息以及标准输出上的失败文本使用用户的语言（LANGUAGE、LC_ALL、
LC_MESSAGES、LANG），Numora 不支持该语言时使用英语。
比较这些文本的脚本应设置 LC_ALL=C，这样小数点也是“.”；
在任何语言下，退出状态都表明是否有表达式失败。</translation>
    </message>
    <message>
        <source>Usage: numora-eval [--decimals N] [--radians] [--ans NUMBER] [--] [EXPRESSION ...]</source>
        <translation>用法：numora-eval [--decimals N] [--radians] [--ans 数值] [--] [表达式 ...]</translation>
    </message>
    <message>
        <source>Evaluates each EXPRESSION as the Numora calculator&apos;s Enter command does, or, when
none is given, each line of standard input in turn. The answer carries over from
one expression to the next, as &quot;ans&quot; in the calculator: only a success changes it.</source>
        <translation>像 Numora 计算器的 Enter 命令那样计算每个表达式；未给出表达式时，
依次计算标准输入的每一行。答案会从一个表达式带到下一个，如同计算器中的
“ans”：只有成功的计算才会改变它。</translation>
    </message>
    <message>
        <source>Options (they come before the expressions):
  --decimals N    digits after the decimal point of group and final results
                  (default 10; below 0 acts as 0, above 18 as 18)
  --radians       trigonometric functions work in radians (default: degrees)
  --ans NUMBER    the answer before the first expression (default 0)
  --              ends the options, so that an expression may begin with &quot;-&quot;</source>
        <translation>选项（写在表达式之前）：
  --decimals N    括号组和最终结果的小数位数
                  （默认为 10；小于 0 时按 0，大于 18 时按 18）
  --radians       三角函数使用弧度（默认：角度）
  --ans 数值      第一个表达式之前的答案（默认为 0）
  --              结束选项，使表达式可以以“-”开头</translation>
    </message>
    <message>
        <source>An option&apos;s value may also follow it after &quot;=&quot;, as in --decimals=4.</source>
        <translation>选项的值也可以写在“=”之后，如 --decimals=4。</translation>
    </message>
    <message>
        <source>Output: exactly one line on standard output for each expression:
  - the result as the calculator&apos;s history shows it (15 significant digits),
  - or, for a failure, the text the calculator shows: &quot;Error de sintaxis.&quot; or the
    arithmetic error, such as &quot;Floating point division by zero.&quot;,
  - or an empty line for an empty expression.
An expression longer than 32767 characters is refused with a message on standard
error and an empty line on standard output; it counts as a failure.</source>
        <translation>输出：每个表达式在标准输出上恰好对应一行：
  - 结果，与计算器历史记录中显示的相同（15 位有效数字），
  - 或者在失败时，输出计算器显示的文本：“语法错误。”或算术错误，
    例如“浮点数除以零。”，
  - 或者对空表达式输出空行。
超过 32767 个字符的表达式会被拒绝：标准错误上输出一条消息，标准输出上输出
一个空行；它计为失败。</translation>
    </message>
    <message>
        <source>Exit status: 0 when every expression succeeded (empty ones included), 1 when at
least one failed, 2 for a command line that cannot be followed, 3 when the
answers could not be written to standard output (a full disk, an I/O error),
which a message on standard error explains. When the program reading from a
pipe stops reading, numora-eval ends quietly.</source>
        <translation>退出状态：所有表达式都成功（包括空表达式）时为 0，
至少一个失败时为 1，命令行无法执行时为 2，
答案无法写入标准输出（磁盘已满、I/O 错误）时为 3，
此时标准错误上会有消息说明原因。当从管道读取的程序
停止读取时，numora-eval 会静默结束。</translation>
    </message>
    <message>
        <source>an expression of %1 characters is longer than %2; skipped</source>
        <translation>表达式长 %1 个字符，超过了 %2 个字符的上限；已跳过</translation>
    </message>
    <message>
        <source>the lines are not kept: %1</source>
        <translation>不保存输入的行：%1</translation>
    </message>
    <message>
        <source>Try &apos;numora-eval --help&apos;.</source>
        <translation>请尝试“numora-eval --help”。</translation>
    </message>
</context>
<context>
    <name>numora::AboutBox</name>
    <message>
        <source>Vantemor logo</source>
        <translation>Vantemor 标志</translation>
    </message>
    <message>
        <source>About Numora</source>
        <translation>关于 Numora</translation>
    </message>
    <message>
        <source>Vantemor %1</source>
        <translation>Vantemor %1</translation>
    </message>
    <message>
        <source>Scientific Calculator</source>
        <translation>科学计算器</translation>
    </message>
    <message>
        <source>Vantemor home page</source>
        <translation>Vantemor 主页</translation>
    </message>
    <message>
        <source>Visit the home page project for support and news.</source>
        <translation>访问项目主页以获取支持和新闻。</translation>
    </message>
    <message>
        <source>Vantemor e-mail</source>
        <translation>Vantemor 电子邮件</translation>
    </message>
    <message>
        <source>If you want to report a bug send me an e-mail.</source>
        <translation>如果要报告错误，请给我发电子邮件。</translation>
    </message>
    <message>
        <source>Programmed by: %1</source>
        <translation>作者：%1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
</context>
<context>
    <name>numora::ButtonPad</name>
    <message>
        <source>Empties the command line and the history. Ctrl+Z brings them back until the next evaluation.</source>
        <translation>清空命令行和历史记录。在下一次计算之前，按 Ctrl+Z 可以恢复。</translation>
    </message>
    <message>
        <source>Inserts the digit %1</source>
        <translation>插入数字 %1</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>圆周率</translation>
    </message>
    <message>
        <source>Inserts the constant pi</source>
        <translation>插入常数 pi</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>左括号</translation>
    </message>
    <message>
        <source>Inserts an opening parenthesis</source>
        <translation>插入左括号</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>右括号</translation>
    </message>
    <message>
        <source>Inserts a closing parenthesis</source>
        <translation>插入右括号</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>乘方</translation>
    </message>
    <message>
        <source>Inserts the power operator ^</source>
        <translation>插入乘方运算符 ^</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>除</translation>
    </message>
    <message>
        <source>Inserts the division operator /</source>
        <translation>插入除法运算符 /</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>退格</translation>
    </message>
    <message>
        <source>Deletes the selection, or the character before the caret</source>
        <translation>删除选中内容或光标前的字符</translation>
    </message>
    <message>
        <source>Previous line</source>
        <translation>上一行</translation>
    </message>
    <message>
        <source>Selects the previous line of the history</source>
        <translation>选择历史的上一行</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clears the command line from the caret on, or all of it when the caret is at its end</source>
        <translation>清除命令行中光标之后的内容，光标在末尾时清除整行</translation>
    </message>
    <message>
        <source>Clear &amp;all</source>
        <translation>全部清除(&amp;A)</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Empties the command line and the history</source>
        <translation>清空命令行和历史</translation>
    </message>
    <message>
        <source>&amp;Catalog</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Opens the catalog of functions, unit conversions and constants</source>
        <translation>打开函数、单位换算和常数的目录</translation>
    </message>
    <message>
        <source>Logarithm</source>
        <translation>对数</translation>
    </message>
    <message>
        <source>Inserts the base-10 logarithm log()</source>
        <translation>插入常用对数 log()</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>乘</translation>
    </message>
    <message>
        <source>Inserts the multiplication operator *</source>
        <translation>插入乘法运算符 *</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左移</translation>
    </message>
    <message>
        <source>Moves the caret one character to the left</source>
        <translation>将光标左移一个字符</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Inserts the selected history line into the command line</source>
        <translation>将选中的历史行插入命令行</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右移</translation>
    </message>
    <message>
        <source>Moves the caret one character to the right</source>
        <translation>将光标右移一个字符</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>文本(&amp;T)</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Saves the history as history.txt and opens it in the text editor</source>
        <translation>将历史保存为 history.txt 并在文本编辑器中打开</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>自然对数</translation>
    </message>
    <message>
        <source>Inserts the natural logarithm ln()</source>
        <translation>插入自然对数 ln()</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>减</translation>
    </message>
    <message>
        <source>Inserts the subtraction operator -</source>
        <translation>插入减法运算符 -</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copies the command line&apos;s selection, or the selected history line when the history has the focus</source>
        <translation>复制命令行中的选中内容；历史有焦点时复制选中的历史行</translation>
    </message>
    <message>
        <source>Next line</source>
        <translation>下一行</translation>
    </message>
    <message>
        <source>Selects the next line of the history</source>
        <translation>选择历史的下一行</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Inserts the clipboard&apos;s text without its surrounding blanks</source>
        <translation>插入剪贴板中的文本，去掉两端空白</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>指数</translation>
    </message>
    <message>
        <source>Inserts E, the exponent of scientific notation</source>
        <translation>插入 E，即科学记数法的指数</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>加</translation>
    </message>
    <message>
        <source>Inserts the addition operator +</source>
        <translation>插入加法运算符 +</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>正弦</translation>
    </message>
    <message>
        <source>Inserts the sine function sin()</source>
        <translation>插入正弦函数 sin()</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>余弦</translation>
    </message>
    <message>
        <source>Inserts the cosine function cos()</source>
        <translation>插入余弦函数 cos()</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>正切</translation>
    </message>
    <message>
        <source>Inserts the tangent function tan()</source>
        <translation>插入正切函数 tan()</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>About Numora...</source>
        <translation>关于 Numora...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Shows the about box</source>
        <translation>显示关于对话框</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>阶乘</translation>
    </message>
    <message>
        <source>Inserts the factorial operator !</source>
        <translation>插入阶乘运算符 !</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>小数点</translation>
    </message>
    <message>
        <source>Inserts the decimal separator of the locale</source>
        <translation>插入区域设置的小数分隔符</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>答案</translation>
    </message>
    <message>
        <source>Inserts ans, the last result</source>
        <translation>插入 ans，即上一个结果</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>回车</translation>
    </message>
    <message>
        <source>Evaluates the expression and adds it and its result to the history</source>
        <translation>计算表达式，并将它和结果加入历史</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>平方根</translation>
    </message>
    <message>
        <source>Inserts the square root function sqrt()</source>
        <translation>插入平方根函数 sqrt()</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>平方</translation>
    </message>
    <message>
        <source>Inserts the square sign ²</source>
        <translation>插入平方符号 ²</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Opens the options: angle unit, decimals and font sizes</source>
        <translation>打开选项：角度单位、小数位数和字号</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Saves the history and ends the calculator</source>
        <translation>保存历史并关闭计算器</translation>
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
    <message>
        <source>Numora | Vantemor</source>
        <translation>Numora | Vantemor</translation>
    </message>
    <message>
        <source>Angle: %1</source>
        <translation>角度：%1</translation>
    </message>
    <message>
        <source>Decimal presicion: %1</source>
        <translation>小数精度：%1</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>角度制</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>弧度制</translation>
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
        <translation>阿基米德常数。</translation>
    </message>
    <message>
        <source>Natural Logarithmic Base.</source>
        <translation>自然对数的底。</translation>
    </message>
    <message>
        <source>Euler&apos;s Constant.</source>
        <translation>欧拉常数。</translation>
    </message>
    <message>
        <source>Golden Ratio.</source>
        <translation>黄金比例。</translation>
    </message>
    <message>
        <source>Speed of light in vacuum.</source>
        <translation>真空中的光速。</translation>
    </message>
    <message>
        <source>Constant of gravitation.</source>
        <translation>万有引力常数。</translation>
    </message>
    <message>
        <source>Acceleration of gravity.</source>
        <translation>重力加速度。</translation>
    </message>
    <message>
        <source>Mass of the earth.</source>
        <translation>地球质量。</translation>
    </message>
    <message>
        <source>Mass of the moon.</source>
        <translation>月球质量。</translation>
    </message>
    <message>
        <source>Mass of the proton at rest.</source>
        <translation>质子静止质量。</translation>
    </message>
    <message>
        <source>Mass of the neutron at rest.</source>
        <translation>中子静止质量。</translation>
    </message>
    <message>
        <source>Mass of the electron at rest.</source>
        <translation>电子静止质量。</translation>
    </message>
    <message>
        <source>Elementary charge.</source>
        <translation>元电荷。</translation>
    </message>
    <message>
        <source>Classical electron radius.</source>
        <translation>经典电子半径。</translation>
    </message>
    <message>
        <source>Bohr radius.</source>
        <translation>玻尔半径。</translation>
    </message>
    <message>
        <source>Reduced Compton wavelength of the electron.</source>
        <translation>电子的约化康普顿波长。</translation>
    </message>
    <message>
        <source>Reduced Compton wavelength of the proton.</source>
        <translation>质子的约化康普顿波长。</translation>
    </message>
    <message>
        <source>Bohr magneton.</source>
        <translation>玻尔磁子。</translation>
    </message>
    <message>
        <source>Nuclear magneton.</source>
        <translation>核磁子。</translation>
    </message>
    <message>
        <source>Magnetic moment of the proton.</source>
        <translation>质子磁矩。</translation>
    </message>
    <message>
        <source>Boltzmann constant.</source>
        <translation>玻尔兹曼常数。</translation>
    </message>
    <message>
        <source>Planck constant.</source>
        <translation>普朗克常数。</translation>
    </message>
    <message>
        <source>Rydberg constant.</source>
        <translation>里德伯常数。</translation>
    </message>
    <message>
        <source>Faraday constant.</source>
        <translation>法拉第常数。</translation>
    </message>
    <message>
        <source>Gas constant.</source>
        <translation>气体常数。</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant.</source>
        <translation>斯特藩-玻尔兹曼常数。</translation>
    </message>
    <message>
        <source>Volume of an ideal gas under normal conditions.</source>
        <translation>标准状况下理想气体的体积。</translation>
    </message>
    <message>
        <source>Number of Avogadro.</source>
        <translation>阿伏伽德罗常数。</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Mathematical constants</source>
        <translation>数学常数</translation>
    </message>
    <message>
        <source>Physical constants</source>
        <translation>物理常数</translation>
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
        <translation>面积</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>力</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>压强</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>体积</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Hyperbolic</source>
        <translation>双曲</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>概率</translation>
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
        <translation>复制(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Show by category</source>
        <translation>按类别显示</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>numora::CatalogWindow</name>
    <message>
        <source>Catalog</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>函数</translation>
    </message>
    <message>
        <source>Conversion factors</source>
        <translation>换算系数</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>常数</translation>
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
    <message>
        <source>%1 constant.</source>
        <translation>共 %1 个常数。</translation>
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
    <message>
        <source>%1 conversion factors.</source>
        <translation>共 %1 个换算系数。</translation>
    </message>
    <message>
        <source>Co&amp;nvert</source>
        <translation>换算(&amp;N)</translation>
    </message>
    <message>
        <source>Press ENTER to convert</source>
        <translation>按回车键换算</translation>
    </message>
    <message>
        <source>%1 Conversion factors.</source>
        <translation>共 %1 个换算系数。</translation>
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
    <message>
        <source>%1 functions.</source>
        <translation>共 %1 个函数。</translation>
    </message>
</context>
<context>
    <name>numora::HistoryFindBar</name>
    <message>
        <source>Find in history</source>
        <translation>在历史记录中查找</translation>
    </message>
    <message>
        <source>Matching pairs: %1</source>
        <translation>匹配的条目对：%1</translation>
    </message>
</context>
<context>
    <name>numora::Message</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; 不是有效的浮点数值</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; 不是有效的整数值</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>浮点数除以零</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>无效的浮点运算</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>浮点溢出</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1。</translation>
    </message>
    <message>
        <source>The history file was kept as %1</source>
        <translation>历史文件已保留为 %1</translation>
    </message>
    <message>
        <source>The original history file was kept as %1.</source>
        <translation>原历史文件已保留为 %1。</translation>
    </message>
    <message>
        <source>Some history lines hold characters that Numora cannot show; they are shown as &quot;?&quot;.</source>
        <translation>有些历史行包含 Numora 无法显示的字符，它们显示为“?”。</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>无法写入 %1。%2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>无法创建文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>无法打开文件“%1”。%2</translation>
    </message>
    <message>
        <source>Property %1 does not exist</source>
        <translation>属性 %1 不存在</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>读取 %1 时出错：%2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>该文件为只读</translation>
    </message>
    <message>
        <source>Invalid stream format</source>
        <translation>无效的流格式</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>流读取错误</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>无效的属性值</translation>
    </message>
    <message>
        <source>Error de sintaxis.</source>
        <translation>语法错误。</translation>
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
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>角度制</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>弧度制</translation>
    </message>
    <message>
        <source>Display digits</source>
        <translation>显示位数</translation>
    </message>
    <message>
        <source>Decimal presicion: </source>
        <translation>小数精度：</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>表达式</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>字号：</translation>
    </message>
    <message>
        <source>Font color:</source>
        <translation>字体颜色：</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>History font size:</source>
        <translation>历史字号：</translation>
    </message>
    <message>
        <source>Result font size:</source>
        <translation>结果字号：</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Start with ans when a line begins with an operator</source>
        <translation>当一行以运算符开头时，以 ans 开始</translation>
    </message>
</context>
<context>
    <name>numora::Palette</name>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>栗色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>橄榄色</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>藏青色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>蓝绿色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>银色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>酸橙色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>紫红色</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>水绿色</translation>
    </message>
    <message>
        <source>SkyBlue</source>
        <translation>天蓝色</translation>
    </message>
</context>
<context>
    <name>numora::PopupMenu</name>
    <message>
        <source>Undo clear all</source>
        <translation>撤销“全部清除”</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>数值</translation>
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
        <translation>双曲</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>概率</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>查找…</translation>
    </message>
</context>
</TS>
