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
    <name>numora::Evaluation</name>
    <message>
        <source>Error de sintaxis.</source>
        <translation>Синтаксическая ошибка.</translation>
    </message>
    <message>
        <source>Floating point division by zero.</source>
        <translation>Деление на ноль в операции с плавающей точкой.</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Недопустимая операция с плавающей точкой.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Переполнение в операции с плавающей точкой.</translation>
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
</TS>
