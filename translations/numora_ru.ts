<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>numora-eval</name>
    <message>
        <source>the answers could not be written: %1</source>
        <translation>не удалось записать ответы: %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>для %1 нужно значение</translation>
    </message>
    <message>
        <source>--decimals needs a whole number, not &apos;%1&apos;</source>
        <translation>для --decimals нужно целое число, а не «%1»</translation>
    </message>
    <message>
        <source>--ans needs a number, not &apos;%1&apos;</source>
        <translation>для --ans нужно число, а не «%1»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>  --help, /?      shows this text</source>
        <translation>  --help, /?      показывает этот текст</translation>
    </message>
    <message>
        <source>Numbers are read and written with the decimal symbol of the user&apos;s regional
settings (Control Panel, Region, Additional settings). Arguments and what is
typed at the console are read as Unicode, piped input as UTF-8 or, when it is
not UTF-8, in the console&apos;s code page (chcp); answers are written as UTF-8.
Characters outside the calculator&apos;s Windows-1252 code page become &quot;?&quot;. At the
console, Ctrl+Z and Enter end the input.</source>
        <translation>Числа читаются и записываются с десятичным разделителем из региональных
параметров пользователя (Панель управления, Регион, Дополнительные параметры).
Аргументы и набранное в консоли читаются как Юникод, ввод из канала — как UTF-8
или, если это не UTF-8, в кодовой странице консоли (chcp); ответы записываются в
UTF-8. Символы вне кодовой страницы калькулятора Windows-1252 становятся «?». В
консоли ввод завершают Ctrl+Z и Enter.</translation>
    </message>
    <message>
        <source>Messages, and the texts of failures on standard output, are in the user&apos;s
display language when Numora speaks it, otherwise in English; the exit status
says in every language whether an expression failed.</source>
        <translation>Сообщения и тексты неудач в стандартном выводе даются на языке интерфейса
пользователя, если Numora его знает, иначе по-английски; код возврата на любом
языке сообщает о неудаче.</translation>
    </message>
    <message>
        <source>  --help          shows this text</source>
        <translation>  --help          показывает этот текст</translation>
    </message>
    <message>
        <source>Numbers are read and written with the decimal separator of the locale (LC_ALL,
LC_NUMERIC, LANG). Texts are read and written as UTF-8; characters outside the
calculator&apos;s Windows-1252 code page become &quot;?&quot;.</source>
        <translation>Числа читаются и записываются с десятичным разделителем локали (LC_ALL,
LC_NUMERIC, LANG). Тексты читаются и записываются в UTF-8; символы вне кодовой
страницы калькулятора Windows-1252 становятся «?».</translation>
    </message>
    <message>
        <source>Messages, and the texts of failures on standard output, are in the user&apos;s
language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) when Numora speaks it, otherwise
in English. Scripts that compare them set LC_ALL=C, which gives the decimal
point too; the exit status says in every language whether an expression failed.</source>
        <translation>Сообщения и тексты неудач в стандартном выводе даются на языке пользователя
(LANGUAGE, LC_ALL, LC_MESSAGES, LANG), если Numora его знает, иначе
по-английски. Сценарии, сравнивающие их, задают LC_ALL=C, что даёт и десятичную
точку; код возврата на любом языке сообщает о неудаче.</translation>
    </message>
    <message>
        <source>Usage: numora-eval [--decimals N] [--radians] [--ans NUMBER] [--] [EXPRESSION ...]</source>
        <translation>Вызов: numora-eval [--decimals N] [--radians] [--ans ЧИСЛО] [--] [ВЫРАЖЕНИЕ ...]</translation>
    </message>
    <message>
        <source>Evaluates each EXPRESSION as the Numora calculator&apos;s Enter command does, or, when
none is given, each line of standard input in turn. The answer carries over from
one expression to the next, as &quot;ans&quot; in the calculator: only a success changes it.</source>
        <translation>Вычисляет каждое ВЫРАЖЕНИЕ, как команда Enter калькулятора Numora, а без
выражений — по очереди каждую строку стандартного ввода. Ответ переходит к
следующему выражению, как «ans» в калькуляторе: меняет его только успех.</translation>
    </message>
    <message>
        <source>Options (they come before the expressions):
  --decimals N    digits after the decimal point of group and final results
                  (default 10; below 0 acts as 0, above 18 as 18)
  --radians       trigonometric functions work in radians (default: degrees)
  --ans NUMBER    the answer before the first expression (default 0)
  --              ends the options, so that an expression may begin with &quot;-&quot;</source>
        <translation>Параметры (указываются перед выражениями):
  --decimals N    знаков после запятой в результатах групп и в итоговых
                  (по умолчанию 10; меньше 0 — как 0, больше 18 — как 18)
  --radians       тригонометрические функции в радианах (по умолчанию: градусы)
  --ans ЧИСЛО     ответ перед первым выражением (по умолчанию 0)
  --              конец параметров: тогда выражение может начинаться с «-»</translation>
    </message>
    <message>
        <source>An option&apos;s value may also follow it after &quot;=&quot;, as in --decimals=4.</source>
        <translation>Значение параметра можно указать и после «=», например --decimals=4.</translation>
    </message>
    <message>
        <source>Output: exactly one line on standard output for each expression:
  - the result as the calculator&apos;s history shows it (15 significant digits),
  - or, for a failure, the text the calculator shows: &quot;Error de sintaxis.&quot; or the
    arithmetic error, such as &quot;Floating point division by zero.&quot;,
  - or an empty line for an empty expression.
An expression longer than 32767 characters is refused with a message on standard
error and an empty line on standard output; it counts as a failure.</source>
        <translation>Вывод: ровно одна строка в стандартный вывод на каждое выражение:
  - результат, как его показывает история калькулятора (15 значащих цифр),
  - или при неудаче текст калькулятора: «Синтаксическая ошибка.» или ошибка
    вычисления, например «Деление на ноль в операции с плавающей точкой.»,
  - или пустая строка для пустого выражения.
Выражение длиннее 32767 символов отклоняется с сообщением в поток ошибок и
пустой строкой в стандартный вывод; оно считается неудачей.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every expression succeeded (empty ones included), 1 when at
least one failed, 2 for a command line that cannot be followed, 3 when the
answers could not be written to standard output (a full disk, an I/O error),
which a message on standard error explains. When the program reading from a
pipe stops reading, numora-eval ends quietly.</source>
        <translation>Код возврата: 0, если все выражения удались (пустые тоже), 1, если хотя бы одно
не удалось, 2 для командной строки, которой нельзя следовать, 3, если ответы не
удалось записать в стандартный вывод (диск полон, ошибка ввода-вывода), что
поясняет сообщение в потоке ошибок. Когда программа, читающая из канала,
перестаёт читать, numora-eval молча завершается.</translation>
    </message>
    <message>
        <source>an expression of %1 characters is longer than %2; skipped</source>
        <translation>выражение из %1 символов длиннее %2; пропущено</translation>
    </message>
    <message>
        <source>the lines are not kept: %1</source>
        <translation>строки не сохраняются: %1</translation>
    </message>
    <message>
        <source>Try &apos;numora-eval --help&apos;.</source>
        <translation>Попробуйте «numora-eval --help».</translation>
    </message>
</context>
<context>
    <name>numora::AboutBox</name>
    <message>
        <source>Vantemor logo</source>
        <translation>Логотип Vantemor</translation>
    </message>
    <message>
        <source>About Numora</source>
        <translation>О программе Numora</translation>
    </message>
    <message>
        <source>Vantemor %1</source>
        <translation>Vantemor %1</translation>
    </message>
    <message>
        <source>Scientific Calculator</source>
        <translation>Научный калькулятор</translation>
    </message>
    <message>
        <source>Vantemor home page</source>
        <translation>Сайт Vantemor</translation>
    </message>
    <message>
        <source>Visit the home page project for support and news.</source>
        <translation>Посетите сайт проекта, чтобы получить помощь и новости.</translation>
    </message>
    <message>
        <source>Vantemor e-mail</source>
        <translation>Почта Vantemor</translation>
    </message>
    <message>
        <source>If you want to report a bug send me an e-mail.</source>
        <translation>Если хотите сообщить об ошибке, напишите мне письмо.</translation>
    </message>
    <message>
        <source>Programmed by: %1</source>
        <translation>Автор: %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
</context>
<context>
    <name>numora::ButtonPad</name>
    <message>
        <source>Empties the command line and the history. Ctrl+Z brings them back until the next evaluation.</source>
        <translation>Очищает командную строку и журнал. Ctrl+Z возвращает их до следующего вычисления.</translation>
    </message>
    <message>
        <source>Inserts the digit %1</source>
        <translation>Вставляет цифру %1</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Пи</translation>
    </message>
    <message>
        <source>Inserts the constant pi</source>
        <translation>Вставляет постоянную pi</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Открывающая скобка</translation>
    </message>
    <message>
        <source>Inserts an opening parenthesis</source>
        <translation>Вставляет открывающую скобку</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Закрывающая скобка</translation>
    </message>
    <message>
        <source>Inserts a closing parenthesis</source>
        <translation>Вставляет закрывающую скобку</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Возведение в степень</translation>
    </message>
    <message>
        <source>Inserts the power operator ^</source>
        <translation>Вставляет оператор возведения в степень ^</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Деление</translation>
    </message>
    <message>
        <source>Inserts the division operator /</source>
        <translation>Вставляет оператор деления /</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Deletes the selection, or the character before the caret</source>
        <translation>Удаляет выделение или символ перед курсором</translation>
    </message>
    <message>
        <source>Previous line</source>
        <translation>Предыдущая строка</translation>
    </message>
    <message>
        <source>Selects the previous line of the history</source>
        <translation>Выбирает предыдущую строку журнала</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Clears the command line from the caret on, or all of it when the caret is at its end</source>
        <translation>Очищает командную строку от курсора до конца, или целиком, когда курсор стоит в конце</translation>
    </message>
    <message>
        <source>Clear &amp;all</source>
        <translation>&amp;Очистить всё</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Empties the command line and the history</source>
        <translation>Очищает командную строку и журнал</translation>
    </message>
    <message>
        <source>&amp;Catalog</source>
        <translation>&amp;Каталог</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Каталог</translation>
    </message>
    <message>
        <source>Opens the catalog of functions, unit conversions and constants</source>
        <translation>Открывает каталог функций, пересчёта единиц и постоянных</translation>
    </message>
    <message>
        <source>Logarithm</source>
        <translation>Логарифм</translation>
    </message>
    <message>
        <source>Inserts the base-10 logarithm log()</source>
        <translation>Вставляет десятичный логарифм log()</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Умножение</translation>
    </message>
    <message>
        <source>Inserts the multiplication operator *</source>
        <translation>Вставляет оператор умножения *</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Moves the caret one character to the left</source>
        <translation>Сдвигает курсор на один символ влево</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Inserts the selected history line into the command line</source>
        <translation>Вставляет выбранную строку журнала в командную строку</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Moves the caret one character to the right</source>
        <translation>Сдвигает курсор на один символ вправо</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Текст</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Saves the history as history.txt and opens it in the text editor</source>
        <translation>Сохраняет журнал в history.txt и открывает его в текстовом редакторе</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Натуральный логарифм</translation>
    </message>
    <message>
        <source>Inserts the natural logarithm ln()</source>
        <translation>Вставляет натуральный логарифм ln()</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Минус</translation>
    </message>
    <message>
        <source>Inserts the subtraction operator -</source>
        <translation>Вставляет оператор вычитания -</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copies the command line&apos;s selection, or the selected history line when the history has the focus</source>
        <translation>Копирует выделение командной строки или, когда фокус у журнала, его выбранную строку</translation>
    </message>
    <message>
        <source>Next line</source>
        <translation>Следующая строка</translation>
    </message>
    <message>
        <source>Selects the next line of the history</source>
        <translation>Выбирает следующую строку журнала</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Inserts the clipboard&apos;s text without its surrounding blanks</source>
        <translation>Вставляет текст из буфера обмена без окружающих пробелов</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Порядок</translation>
    </message>
    <message>
        <source>Inserts E, the exponent of scientific notation</source>
        <translation>Вставляет E, показатель степени в экспоненциальной записи</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Плюс</translation>
    </message>
    <message>
        <source>Inserts the addition operator +</source>
        <translation>Вставляет оператор сложения +</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Синус</translation>
    </message>
    <message>
        <source>Inserts the sine function sin()</source>
        <translation>Вставляет функцию синуса sin()</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Косинус</translation>
    </message>
    <message>
        <source>Inserts the cosine function cos()</source>
        <translation>Вставляет функцию косинуса cos()</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Тангенс</translation>
    </message>
    <message>
        <source>Inserts the tangent function tan()</source>
        <translation>Вставляет функцию тангенса tan()</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>About Numora...</source>
        <translation>О программе Numora...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Shows the about box</source>
        <translation>Показывает окно «О программе»</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Факториал</translation>
    </message>
    <message>
        <source>Inserts the factorial operator !</source>
        <translation>Вставляет оператор факториала !</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Десятичный разделитель</translation>
    </message>
    <message>
        <source>Inserts the decimal separator of the locale</source>
        <translation>Вставляет десятичный разделитель региональных настроек</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>Inserts ans, the last result</source>
        <translation>Вставляет ans, последний результат</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Evaluates the expression and adds it and its result to the history</source>
        <translation>Вычисляет выражение и добавляет его вместе с результатом в журнал</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Квадратный корень</translation>
    </message>
    <message>
        <source>Inserts the square root function sqrt()</source>
        <translation>Вставляет функцию квадратного корня sqrt()</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Квадрат</translation>
    </message>
    <message>
        <source>Inserts the square sign ²</source>
        <translation>Вставляет знак квадрата ²</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Opens the options: angle unit, decimals and font sizes</source>
        <translation>Открывает параметры: единицы углов, число знаков и размеры шрифтов</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Saves the history and ends the calculator</source>
        <translation>Сохраняет журнал и закрывает калькулятор</translation>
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
    <message>
        <source>Numora | Vantemor</source>
        <translation>Numora | Vantemor</translation>
    </message>
    <message>
        <source>Angle: %1</source>
        <translation>Угол: %1</translation>
    </message>
    <message>
        <source>Decimal presicion: %1</source>
        <translation>Точность: %1</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Градусы</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Радианы</translation>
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
        <translation>Постоянная Архимеда.</translation>
    </message>
    <message>
        <source>Natural Logarithmic Base.</source>
        <translation>Основание натурального логарифма.</translation>
    </message>
    <message>
        <source>Euler&apos;s Constant.</source>
        <translation>Постоянная Эйлера.</translation>
    </message>
    <message>
        <source>Golden Ratio.</source>
        <translation>Золотое сечение.</translation>
    </message>
    <message>
        <source>Speed of light in vacuum.</source>
        <translation>Скорость света в вакууме.</translation>
    </message>
    <message>
        <source>Constant of gravitation.</source>
        <translation>Гравитационная постоянная.</translation>
    </message>
    <message>
        <source>Acceleration of gravity.</source>
        <translation>Ускорение свободного падения.</translation>
    </message>
    <message>
        <source>Mass of the earth.</source>
        <translation>Масса Земли.</translation>
    </message>
    <message>
        <source>Mass of the moon.</source>
        <translation>Масса Луны.</translation>
    </message>
    <message>
        <source>Mass of the proton at rest.</source>
        <translation>Масса покоя протона.</translation>
    </message>
    <message>
        <source>Mass of the neutron at rest.</source>
        <translation>Масса покоя нейтрона.</translation>
    </message>
    <message>
        <source>Mass of the electron at rest.</source>
        <translation>Масса покоя электрона.</translation>
    </message>
    <message>
        <source>Elementary charge.</source>
        <translation>Элементарный заряд.</translation>
    </message>
    <message>
        <source>Classical electron radius.</source>
        <translation>Классический радиус электрона.</translation>
    </message>
    <message>
        <source>Bohr radius.</source>
        <translation>Боровский радиус.</translation>
    </message>
    <message>
        <source>Reduced Compton wavelength of the electron.</source>
        <translation>Приведённая комптоновская длина волны электрона.</translation>
    </message>
    <message>
        <source>Reduced Compton wavelength of the proton.</source>
        <translation>Приведённая комптоновская длина волны протона.</translation>
    </message>
    <message>
        <source>Bohr magneton.</source>
        <translation>Магнетон Бора.</translation>
    </message>
    <message>
        <source>Nuclear magneton.</source>
        <translation>Ядерный магнетон.</translation>
    </message>
    <message>
        <source>Magnetic moment of the proton.</source>
        <translation>Магнитный момент протона.</translation>
    </message>
    <message>
        <source>Boltzmann constant.</source>
        <translation>Постоянная Больцмана.</translation>
    </message>
    <message>
        <source>Planck constant.</source>
        <translation>Постоянная Планка.</translation>
    </message>
    <message>
        <source>Rydberg constant.</source>
        <translation>Постоянная Ридберга.</translation>
    </message>
    <message>
        <source>Faraday constant.</source>
        <translation>Постоянная Фарадея.</translation>
    </message>
    <message>
        <source>Gas constant.</source>
        <translation>Газовая постоянная.</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant.</source>
        <translation>Постоянная Стефана — Больцмана.</translation>
    </message>
    <message>
        <source>Volume of an ideal gas under normal conditions.</source>
        <translation>Объём идеального газа при нормальных условиях.</translation>
    </message>
    <message>
        <source>Number of Avogadro.</source>
        <translation>Число Авогадро.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Mathematical constants</source>
        <translation>Математические постоянные</translation>
    </message>
    <message>
        <source>Physical constants</source>
        <translation>Физические постоянные</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Ускорение</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Сила</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Масса</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Мощность</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Объём</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Hyperbolic</source>
        <translation>Гиперболические</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Числа</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Вероятность</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Тригонометрия</translation>
    </message>
</context>
<context>
    <name>numora::CatalogPage</name>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Show by category</source>
        <translation>Показать по категории</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>numora::CatalogWindow</name>
    <message>
        <source>Catalog</source>
        <translation>Каталог</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>Conversion factors</source>
        <translation>Коэффициенты пересчёта</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Постоянные</translation>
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
    <message>
        <source>%1 constant.</source>
        <translation>Постоянных: %1.</translation>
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
    <message>
        <source>%1 conversion factors.</source>
        <translation>Коэффициентов пересчёта: %1.</translation>
    </message>
    <message>
        <source>Co&amp;nvert</source>
        <translation>&amp;Пересчитать</translation>
    </message>
    <message>
        <source>Press ENTER to convert</source>
        <translation>Нажмите ВВОД для пересчёта</translation>
    </message>
    <message>
        <source>%1 Conversion factors.</source>
        <translation>Коэффициентов пересчёта: %1.</translation>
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
    <message>
        <source>%1 functions.</source>
        <translation>Функций: %1.</translation>
    </message>
</context>
<context>
    <name>numora::HistoryFindBar</name>
    <message>
        <source>Find in history</source>
        <translation>Поиск в журнале</translation>
    </message>
    <message>
        <source>Matching pairs: %1</source>
        <translation>Совпадающих пар: %1</translation>
    </message>
</context>
<context>
    <name>numora::Message</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; не является допустимым числом с плавающей точкой</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; не является допустимым целым числом</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Деление на ноль в операции с плавающей точкой</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Недопустимая операция с плавающей точкой</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Переполнение в операции с плавающей точкой</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>The history file was kept as %1</source>
        <translation>Файл журнала сохранён как %1</translation>
    </message>
    <message>
        <source>The original history file was kept as %1.</source>
        <translation>Исходный файл журнала сохранён как %1.</translation>
    </message>
    <message>
        <source>Some history lines hold characters that Numora cannot show; they are shown as &quot;?&quot;.</source>
        <translation>Некоторые строки журнала содержат символы, которые Numora не может показать; они показаны как «?».</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Не удаётся записать в %1. %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>Property %1 does not exist</source>
        <translation>Свойство %1 не существует</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>Ошибка чтения %1: %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Не обычный файл</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>Файл доступен только для чтения</translation>
    </message>
    <message>
        <source>Invalid stream format</source>
        <translation>Недопустимый формат потока</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Ошибка чтения потока</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Недопустимое значение свойства</translation>
    </message>
    <message>
        <source>Error de sintaxis.</source>
        <translation>Синтаксическая ошибка.</translation>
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
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Градусы</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Радианы</translation>
    </message>
    <message>
        <source>Display digits</source>
        <translation>Отображаемые цифры</translation>
    </message>
    <message>
        <source>Decimal presicion: </source>
        <translation>Точность (знаков после запятой): </translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Выражение</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Размер шрифта:</translation>
    </message>
    <message>
        <source>Font color:</source>
        <translation>Цвет шрифта:</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>History font size:</source>
        <translation>Размер шрифта журнала:</translation>
    </message>
    <message>
        <source>Result font size:</source>
        <translation>Размер шрифта результатов:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>Start with ans when a line begins with an operator</source>
        <translation>Начинать с ans, когда строка начинается с оператора</translation>
    </message>
</context>
<context>
    <name>numora::Palette</name>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Тёмно-бордовый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Оливковый</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Тёмно-синий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Сине-зелёный</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебристый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Лаймовый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Фуксия</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>SkyBlue</source>
        <translation>Небесно-голубой</translation>
    </message>
</context>
<context>
    <name>numora::PopupMenu</name>
    <message>
        <source>Undo clear all</source>
        <translation>Отменить «Очистить всё»</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Числа</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Тригонометрия</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Hyperbolic</source>
        <translation>Гиперболические</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Вероятность</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Найти…</translation>
    </message>
</context>
</TS>
