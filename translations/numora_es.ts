<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>numora-eval</name>
    <message>
        <source>the answers could not be written: %1</source>
        <translation>no se pudieron escribir las respuestas: %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>--decimals needs a whole number, not &apos;%1&apos;</source>
        <translation>--decimals necesita un número entero, no «%1»</translation>
    </message>
    <message>
        <source>--ans needs a number, not &apos;%1&apos;</source>
        <translation>--ans necesita un número, no «%1»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>  --help, /?      shows this text</source>
        <translation>  --help, /?      muestra este texto</translation>
    </message>
    <message>
        <source>Numbers are read and written with the decimal symbol of the user&apos;s regional
settings (Control Panel, Region, Additional settings). Arguments and what is
typed at the console are read as Unicode, piped input as UTF-8 or, when it is
not UTF-8, in the console&apos;s code page (chcp); answers are written as UTF-8.
Characters outside the calculator&apos;s Windows-1252 code page become &quot;?&quot;. At the
console, Ctrl+Z and Enter end the input.</source>
        <translation>Los números se leen y escriben con el símbolo decimal de la configuración
regional (Panel de control, Región, Configuración adicional). Los argumentos y
lo tecleado en la consola se leen como Unicode, la entrada por tubería como
UTF-8 o, si no lo es, en la página de códigos de la consola (chcp); las
respuestas se escriben en UTF-8. Los caracteres fuera de la página de códigos
Windows-1252 pasan a «?». En la consola, Ctrl+Z e Intro terminan la entrada.</translation>
    </message>
    <message>
        <source>Messages, and the texts of failures on standard output, are in the user&apos;s
display language when Numora speaks it, otherwise in English; the exit status
says in every language whether an expression failed.</source>
        <translation>Los mensajes, y los textos de los fallos en la salida estándar, están en el
idioma de presentación del usuario si Numora lo habla, y si no en inglés; el
estado de salida dice en todo idioma si una expresión falló.</translation>
    </message>
    <message>
        <source>  --help          shows this text</source>
        <translation>  --help          muestra este texto</translation>
    </message>
    <message>
        <source>Numbers are read and written with the decimal separator of the locale (LC_ALL,
LC_NUMERIC, LANG). Texts are read and written as UTF-8; characters outside the
calculator&apos;s Windows-1252 code page become &quot;?&quot;.</source>
        <translation>Los números se leen y escriben con el separador decimal de la configuración
regional (LC_ALL, LC_NUMERIC, LANG). Los textos se leen y escriben en UTF-8; los
caracteres ajenos a la página de códigos Windows-1252 pasan a «?».</translation>
    </message>
    <message>
        <source>Messages, and the texts of failures on standard output, are in the user&apos;s
language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) when Numora speaks it, otherwise
in English. Scripts that compare them set LC_ALL=C, which gives the decimal
point too; the exit status says in every language whether an expression failed.</source>
        <translation>Los mensajes, y los textos de los fallos en la salida estándar, están en el
idioma del usuario (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) si Numora lo habla, y
si no en inglés. Los scripts que los comparan fijan LC_ALL=C, que da también el
punto decimal; el estado de salida dice en todo idioma si una expresión falló.</translation>
    </message>
    <message>
        <source>Usage: numora-eval [--decimals N] [--radians] [--ans NUMBER] [--] [EXPRESSION ...]</source>
        <translation>Uso: numora-eval [--decimals N] [--radians] [--ans NÚMERO] [--] [EXPRESIÓN ...]</translation>
    </message>
    <message>
        <source>Evaluates each EXPRESSION as the Numora calculator&apos;s Enter command does, or, when
none is given, each line of standard input in turn. The answer carries over from
one expression to the next, as &quot;ans&quot; in the calculator: only a success changes it.</source>
        <translation>Evalúa cada EXPRESIÓN como la orden Intro de la calculadora Numora o, sin
ninguna, cada línea de la entrada estándar por turno. La respuesta pasa de una
expresión a la siguiente, como «ans» en la calculadora: solo un éxito la cambia.</translation>
    </message>
    <message>
        <source>Options (they come before the expressions):
  --decimals N    digits after the decimal point of group and final results
                  (default 10; below 0 acts as 0, above 18 as 18)
  --radians       trigonometric functions work in radians (default: degrees)
  --ans NUMBER    the answer before the first expression (default 0)
  --              ends the options, so that an expression may begin with &quot;-&quot;</source>
        <translation>Opciones (van antes de las expresiones):
  --decimals N    cifras decimales de los resultados de grupos y finales
                  (10 por omisión; menos de 0 vale 0, más de 18 vale 18)
  --radians       funciones trigonométricas en radianes (por omisión: grados)
  --ans NÚMERO    la respuesta antes de la primera expresión (por omisión 0)
  --              fin de las opciones: así una expresión puede empezar por «-»</translation>
    </message>
    <message>
        <source>An option&apos;s value may also follow it after &quot;=&quot;, as in --decimals=4.</source>
        <translation>El valor de una opción también puede seguirla tras «=», como en --decimals=4.</translation>
    </message>
    <message>
        <source>Output: exactly one line on standard output for each expression:
  - the result as the calculator&apos;s history shows it (15 significant digits),
  - or, for a failure, the text the calculator shows: &quot;Error de sintaxis.&quot; or the
    arithmetic error, such as &quot;Floating point division by zero.&quot;,
  - or an empty line for an empty expression.
An expression longer than 32767 characters is refused with a message on standard
error and an empty line on standard output; it counts as a failure.</source>
        <translation>Salida: exactamente una línea en la salida estándar por cada expresión:
  - el resultado tal como lo muestra el historial (15 cifras significativas),
  - o, si falla, el texto que muestra la calculadora: «Error de sintaxis.» o el
    error aritmético, como «División por cero en coma flotante.»,
  - o una línea vacía para una expresión vacía.
Una expresión de más de 32767 caracteres se rechaza con un mensaje en la salida
de errores y una línea vacía en la salida estándar; cuenta como un fallo.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every expression succeeded (empty ones included), 1 when at
least one failed, 2 for a command line that cannot be followed, 3 when the
answers could not be written to standard output (a full disk, an I/O error),
which a message on standard error explains. When the program reading from a
pipe stops reading, numora-eval ends quietly.</source>
        <translation>Estado de salida: 0 si todas las expresiones tuvieron éxito (incluidas las
vacías), 1 si al menos una falló, 2 para una línea de órdenes que no se puede
seguir, 3 si las respuestas no se pudieron escribir en la salida estándar (disco
lleno, error de E/S), lo que explica un mensaje en la salida de errores. Cuando
el programa que lee de una tubería deja de leer, numora-eval termina sin avisar.</translation>
    </message>
    <message>
        <source>an expression of %1 characters is longer than %2; skipped</source>
        <translation>una expresión de %1 caracteres supera los %2; se omite</translation>
    </message>
    <message>
        <source>the lines are not kept: %1</source>
        <translation>las líneas no se guardan: %1</translation>
    </message>
    <message>
        <source>Try &apos;numora-eval --help&apos;.</source>
        <translation>Pruebe «numora-eval --help».</translation>
    </message>
</context>
<context>
    <name>numora::AboutBox</name>
    <message>
        <source>Vantemor logo</source>
        <translation>Logotipo de Vantemor</translation>
    </message>
    <message>
        <source>About Numora</source>
        <translation>Acerca de Numora</translation>
    </message>
    <message>
        <source>Vantemor %1</source>
        <translation>Vantemor %1</translation>
    </message>
    <message>
        <source>Scientific Calculator</source>
        <translation>Calculadora científica</translation>
    </message>
    <message>
        <source>Vantemor home page</source>
        <translation>Página web de Vantemor</translation>
    </message>
    <message>
        <source>Visit the home page project for support and news.</source>
        <translation>Visite la página web del proyecto para obtener ayuda y novedades.</translation>
    </message>
    <message>
        <source>Vantemor e-mail</source>
        <translation>Correo de Vantemor</translation>
    </message>
    <message>
        <source>If you want to report a bug send me an e-mail.</source>
        <translation>Si quiere informar de un error, envíeme un correo.</translation>
    </message>
    <message>
        <source>Programmed by: %1</source>
        <translation>Programado por: %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>numora::ButtonPad</name>
    <message>
        <source>Empties the command line and the history. Ctrl+Z brings them back until the next evaluation.</source>
        <translation>Vacía la línea de órdenes y el historial. Ctrl+Z los recupera hasta la próxima evaluación.</translation>
    </message>
    <message>
        <source>Inserts the digit %1</source>
        <translation>Inserta el dígito %1</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Inserts the constant pi</source>
        <translation>Inserta la constante pi</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Abrir paréntesis</translation>
    </message>
    <message>
        <source>Inserts an opening parenthesis</source>
        <translation>Inserta un paréntesis de apertura</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Cerrar paréntesis</translation>
    </message>
    <message>
        <source>Inserts a closing parenthesis</source>
        <translation>Inserta un paréntesis de cierre</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Inserts the power operator ^</source>
        <translation>Inserta el operador de potencia ^</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Inserts the division operator /</source>
        <translation>Inserta el operador de división /</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Deletes the selection, or the character before the caret</source>
        <translation>Borra la selección o el carácter anterior al cursor</translation>
    </message>
    <message>
        <source>Previous line</source>
        <translation>Línea anterior</translation>
    </message>
    <message>
        <source>Selects the previous line of the history</source>
        <translation>Selecciona la línea anterior del historial</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clears the command line from the caret on, or all of it when the caret is at its end</source>
        <translation>Borra la línea de órdenes desde el cursor, o toda ella cuando el cursor está al final</translation>
    </message>
    <message>
        <source>Clear &amp;all</source>
        <translation>Borrar &amp;todo</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Empties the command line and the history</source>
        <translation>Vacía la línea de órdenes y el historial</translation>
    </message>
    <message>
        <source>&amp;Catalog</source>
        <translation>&amp;Catálogo</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Catálogo</translation>
    </message>
    <message>
        <source>Opens the catalog of functions, unit conversions and constants</source>
        <translation>Abre el catálogo de funciones, conversiones de unidades y constantes</translation>
    </message>
    <message>
        <source>Logarithm</source>
        <translation>Logaritmo</translation>
    </message>
    <message>
        <source>Inserts the base-10 logarithm log()</source>
        <translation>Inserta el logaritmo decimal log()</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Inserts the multiplication operator *</source>
        <translation>Inserta el operador de multiplicación *</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Moves the caret one character to the left</source>
        <translation>Mueve el cursor un carácter a la izquierda</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Inserts the selected history line into the command line</source>
        <translation>Inserta la línea seleccionada del historial en la línea de órdenes</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Moves the caret one character to the right</source>
        <translation>Mueve el cursor un carácter a la derecha</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>Te&amp;xto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Saves the history as history.txt and opens it in the text editor</source>
        <translation>Guarda el historial como history.txt y lo abre en el editor de texto</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logaritmo natural</translation>
    </message>
    <message>
        <source>Inserts the natural logarithm ln()</source>
        <translation>Inserta el logaritmo natural ln()</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Inserts the subtraction operator -</source>
        <translation>Inserta el operador de resta -</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copies the command line&apos;s selection, or the selected history line when the history has the focus</source>
        <translation>Copia la selección de la línea de órdenes, o la línea seleccionada del historial cuando este tiene el foco</translation>
    </message>
    <message>
        <source>Next line</source>
        <translation>Línea siguiente</translation>
    </message>
    <message>
        <source>Selects the next line of the history</source>
        <translation>Selecciona la línea siguiente del historial</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Inserts the clipboard&apos;s text without its surrounding blanks</source>
        <translation>Inserta el texto del portapapeles sin los espacios que lo rodean</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exponente</translation>
    </message>
    <message>
        <source>Inserts E, the exponent of scientific notation</source>
        <translation>Inserta E, el exponente de la notación científica</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Inserts the addition operator +</source>
        <translation>Inserta el operador de suma +</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Seno</translation>
    </message>
    <message>
        <source>Inserts the sine function sin()</source>
        <translation>Inserta la función seno sin()</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Coseno</translation>
    </message>
    <message>
        <source>Inserts the cosine function cos()</source>
        <translation>Inserta la función coseno cos()</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Inserts the tangent function tan()</source>
        <translation>Inserta la función tangente tan()</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>About Numora...</source>
        <translation>Acerca de Numora...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Shows the about box</source>
        <translation>Muestra el cuadro «Acerca de»</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Factorial</translation>
    </message>
    <message>
        <source>Inserts the factorial operator !</source>
        <translation>Inserta el operador factorial !</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Inserts the decimal separator of the locale</source>
        <translation>Inserta el separador decimal de la configuración regional</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Inserts ans, the last result</source>
        <translation>Inserta ans, el último resultado</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Evaluates the expression and adds it and its result to the history</source>
        <translation>Evalúa la expresión y la añade con su resultado al historial</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Raíz cuadrada</translation>
    </message>
    <message>
        <source>Inserts the square root function sqrt()</source>
        <translation>Inserta la función raíz cuadrada sqrt()</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Inserts the square sign ²</source>
        <translation>Inserta el signo de cuadrado ²</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Opens the options: angle unit, decimals and font sizes</source>
        <translation>Abre las opciones: unidad de ángulo, decimales y tamaños de letra</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Saves the history and ends the calculator</source>
        <translation>Guarda el historial y cierra la calculadora</translation>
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
    <message>
        <source>Numora | Vantemor</source>
        <translation>Numora | Vantemor</translation>
    </message>
    <message>
        <source>Angle: %1</source>
        <translation>Ángulo: %1</translation>
    </message>
    <message>
        <source>Decimal presicion: %1</source>
        <translation>Precisión decimal: %1</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grado</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radián</translation>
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
        <translation>Constante de Arquímedes.</translation>
    </message>
    <message>
        <source>Natural Logarithmic Base.</source>
        <translation>Base del logaritmo natural.</translation>
    </message>
    <message>
        <source>Euler&apos;s Constant.</source>
        <translation>Constante de Euler.</translation>
    </message>
    <message>
        <source>Golden Ratio.</source>
        <translation>Número áureo.</translation>
    </message>
    <message>
        <source>Speed of light in vacuum.</source>
        <translation>Velocidad de la luz en el vacío.</translation>
    </message>
    <message>
        <source>Constant of gravitation.</source>
        <translation>Constante de gravitación.</translation>
    </message>
    <message>
        <source>Acceleration of gravity.</source>
        <translation>Aceleración de la gravedad.</translation>
    </message>
    <message>
        <source>Mass of the earth.</source>
        <translation>Masa de la Tierra.</translation>
    </message>
    <message>
        <source>Mass of the moon.</source>
        <translation>Masa de la Luna.</translation>
    </message>
    <message>
        <source>Mass of the proton at rest.</source>
        <translation>Masa del protón en reposo.</translation>
    </message>
    <message>
        <source>Mass of the neutron at rest.</source>
        <translation>Masa del neutrón en reposo.</translation>
    </message>
    <message>
        <source>Mass of the electron at rest.</source>
        <translation>Masa del electrón en reposo.</translation>
    </message>
    <message>
        <source>Elementary charge.</source>
        <translation>Carga elemental.</translation>
    </message>
    <message>
        <source>Classical electron radius.</source>
        <translation>Radio clásico del electrón.</translation>
    </message>
    <message>
        <source>Bohr radius.</source>
        <translation>Radio de Bohr.</translation>
    </message>
    <message>
        <source>Reduced Compton wavelength of the electron.</source>
        <translation>Longitud de onda de Compton reducida del electrón.</translation>
    </message>
    <message>
        <source>Reduced Compton wavelength of the proton.</source>
        <translation>Longitud de onda de Compton reducida del protón.</translation>
    </message>
    <message>
        <source>Bohr magneton.</source>
        <translation>Magnetón de Bohr.</translation>
    </message>
    <message>
        <source>Nuclear magneton.</source>
        <translation>Magnetón nuclear.</translation>
    </message>
    <message>
        <source>Magnetic moment of the proton.</source>
        <translation>Momento magnético del protón.</translation>
    </message>
    <message>
        <source>Boltzmann constant.</source>
        <translation>Constante de Boltzmann.</translation>
    </message>
    <message>
        <source>Planck constant.</source>
        <translation>Constante de Planck.</translation>
    </message>
    <message>
        <source>Rydberg constant.</source>
        <translation>Constante de Rydberg.</translation>
    </message>
    <message>
        <source>Faraday constant.</source>
        <translation>Constante de Faraday.</translation>
    </message>
    <message>
        <source>Gas constant.</source>
        <translation>Constante de los gases.</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant.</source>
        <translation>Constante de Stefan-Boltzmann.</translation>
    </message>
    <message>
        <source>Volume of an ideal gas under normal conditions.</source>
        <translation>Volumen de un gas ideal en condiciones normales.</translation>
    </message>
    <message>
        <source>Number of Avogadro.</source>
        <translation>Número de Avogadro.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Mathematical constants</source>
        <translation>Constantes matemáticas</translation>
    </message>
    <message>
        <source>Physical constants</source>
        <translation>Constantes físicas</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Hyperbolic</source>
        <translation>Hiperbólicas</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilidad</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometría</translation>
    </message>
</context>
<context>
    <name>numora::CatalogPage</name>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Show by category</source>
        <translation>Mostrar por categoría</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>numora::CatalogWindow</name>
    <message>
        <source>Catalog</source>
        <translation>Catálogo</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <source>Conversion factors</source>
        <translation>Factores de conversión</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Constantes</translation>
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
    <message>
        <source>%1 constant.</source>
        <translation>%1 constantes.</translation>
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
    <message>
        <source>%1 conversion factors.</source>
        <translation>%1 factores de conversión.</translation>
    </message>
    <message>
        <source>Co&amp;nvert</source>
        <translation>Co&amp;nvertir</translation>
    </message>
    <message>
        <source>Press ENTER to convert</source>
        <translation>Pulse INTRO para convertir</translation>
    </message>
    <message>
        <source>%1 Conversion factors.</source>
        <translation>%1 factores de conversión.</translation>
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
    <message>
        <source>%1 functions.</source>
        <translation>%1 funciones.</translation>
    </message>
</context>
<context>
    <name>numora::HistoryFindBar</name>
    <message>
        <source>Find in history</source>
        <translation>Buscar en el historial</translation>
    </message>
    <message>
        <source>Matching pairs: %1</source>
        <translation>Pares que coinciden: %1</translation>
    </message>
</context>
<context>
    <name>numora::Message</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; no es un valor de coma flotante válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; no es un valor entero válido</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>División por cero en coma flotante</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operación de coma flotante no válida</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Desbordamiento de coma flotante</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>The history file was kept as %1</source>
        <translation>El archivo de historial se guardó como %1</translation>
    </message>
    <message>
        <source>The original history file was kept as %1.</source>
        <translation>El archivo de historial original se guardó como %1.</translation>
    </message>
    <message>
        <source>Some history lines hold characters that Numora cannot show; they are shown as &quot;?&quot;.</source>
        <translation>Algunas líneas del historial contienen caracteres que Numora no puede mostrar; se muestran como «?».</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>No se puede escribir en %1. %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Property %1 does not exist</source>
        <translation>La propiedad %1 no existe</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>Error al leer %1: %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>El archivo es de solo lectura</translation>
    </message>
    <message>
        <source>Invalid stream format</source>
        <translation>Formato de flujo no válido</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Error de lectura del flujo</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valor de propiedad no válido</translation>
    </message>
    <message>
        <source>Error de sintaxis.</source>
        <translation>Error de sintaxis.</translation>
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
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grado</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radián</translation>
    </message>
    <message>
        <source>Display digits</source>
        <translation>Dígitos mostrados</translation>
    </message>
    <message>
        <source>Decimal presicion: </source>
        <translation>Precisión decimal: </translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expresión</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Tamaño de letra:</translation>
    </message>
    <message>
        <source>Font color:</source>
        <translation>Color de letra:</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>History font size:</source>
        <translation>Tamaño de letra del historial:</translation>
    </message>
    <message>
        <source>Result font size:</source>
        <translation>Tamaño de letra de los resultados:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Start with ans when a line begins with an operator</source>
        <translation>Empezar con ans cuando una línea comienza con un operador</translation>
    </message>
</context>
<context>
    <name>numora::Palette</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>SkyBlue</source>
        <translation>Azul cielo</translation>
    </message>
</context>
<context>
    <name>numora::PopupMenu</name>
    <message>
        <source>Undo clear all</source>
        <translation>Deshacer «Borrar todo»</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometría</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Hyperbolic</source>
        <translation>Hiperbólicas</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilidad</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Buscar…</translation>
    </message>
</context>
</TS>
