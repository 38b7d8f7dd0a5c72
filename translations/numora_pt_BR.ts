<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>numora-eval</name>
    <message>
        <source>the answers could not be written: %1</source>
        <translation>não foi possível gravar as respostas: %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>--decimals needs a whole number, not &apos;%1&apos;</source>
        <translation>--decimals precisa de um número inteiro, não “%1”</translation>
    </message>
    <message>
        <source>--ans needs a number, not &apos;%1&apos;</source>
        <translation>--ans precisa de um número, não “%1”</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida “%1”</translation>
    </message>
    <message>
        <source>  --help, /?      shows this text</source>
        <translation>  --help, /?      mostra este texto</translation>
    </message>
    <message>
        <source>Numbers are read and written with the decimal symbol of the user&apos;s regional
settings (Control Panel, Region, Additional settings). Arguments and what is
typed at the console are read as Unicode, piped input as UTF-8 or, when it is
not UTF-8, in the console&apos;s code page (chcp); answers are written as UTF-8.
Characters outside the calculator&apos;s Windows-1252 code page become &quot;?&quot;. At the
console, Ctrl+Z and Enter end the input.</source>
        <translation>Os números são lidos e escritos com o símbolo decimal das configurações
regionais (Painel de Controle, Região, Configurações adicionais). Os argumentos
e o que é digitado no console são lidos como Unicode, a entrada por pipe como
UTF-8 ou, se não for UTF-8, na página de código do console (chcp); as respostas
são escritas em UTF-8. Caracteres fora da página de código Windows-1252 viram
“?”. No console, Ctrl+Z e Enter encerram a entrada.</translation>
    </message>
    <message>
        <source>Messages, and the texts of failures on standard output, are in the user&apos;s
display language when Numora speaks it, otherwise in English; the exit status
says in every language whether an expression failed.</source>
        <translation>As mensagens, e os textos das falhas na saída padrão, estão no idioma de
exibição do usuário quando o Numora o fala, senão em inglês; o status de saída
diz em qualquer idioma se uma expressão falhou.</translation>
    </message>
    <message>
        <source>  --help          shows this text</source>
        <translation>  --help          mostra este texto</translation>
    </message>
    <message>
        <source>Numbers are read and written with the decimal separator of the locale (LC_ALL,
LC_NUMERIC, LANG). Texts are read and written as UTF-8; characters outside the
calculator&apos;s Windows-1252 code page become &quot;?&quot;.</source>
        <translation>Os números são lidos e escritos com o separador decimal da localidade (LC_ALL,
LC_NUMERIC, LANG). Os textos são lidos e escritos em UTF-8; caracteres fora da
página de código Windows-1252 da calculadora viram “?”.</translation>
    </message>
    <message>
        <source>Messages, and the texts of failures on standard output, are in the user&apos;s
language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) when Numora speaks it, otherwise
in English. Scripts that compare them set LC_ALL=C, which gives the decimal
point too; the exit status says in every language whether an expression failed.</source>
        <translation>As mensagens, e os textos das falhas na saída padrão, estão no idioma do usuário
(LANGUAGE, LC_ALL, LC_MESSAGES, LANG) quando o Numora o fala, senão em inglês.
Scripts que os comparam definem LC_ALL=C, que também dá o ponto decimal; o
status de saída diz em qualquer idioma se uma expressão falhou.</translation>
    </message>
    <message>
        <source>Usage: numora-eval [--decimals N] [--radians] [--ans NUMBER] [--] [EXPRESSION ...]</source>
        <translation>Uso: numora-eval [--decimals N] [--radians] [--ans NÚMERO] [--] [EXPRESSÃO ...]</translation>
    </message>
    <message>
        <source>Evaluates each EXPRESSION as the Numora calculator&apos;s Enter command does, or, when
none is given, each line of standard input in turn. The answer carries over from
one expression to the next, as &quot;ans&quot; in the calculator: only a success changes it.</source>
        <translation>Avalia cada EXPRESSÃO como o comando Enter da calculadora Numora ou, sem
nenhuma, cada linha da entrada padrão, uma por vez. A resposta passa de uma
expressão para a seguinte, como “ans” na calculadora: só um sucesso a altera.</translation>
    </message>
    <message>
        <source>Options (they come before the expressions):
  --decimals N    digits after the decimal point of group and final results
                  (default 10; below 0 acts as 0, above 18 as 18)
  --radians       trigonometric functions work in radians (default: degrees)
  --ans NUMBER    the answer before the first expression (default 0)
  --              ends the options, so that an expression may begin with &quot;-&quot;</source>
        <translation>Opções (vêm antes das expressões):
  --decimals N    casas decimais dos resultados de grupos e dos finais
                  (padrão 10; abaixo de 0 vale 0, acima de 18 vale 18)
  --radians       funções trigonométricas em radianos (padrão: graus)
  --ans NÚMERO    a resposta antes da primeira expressão (padrão 0)
  --              fim das opções: assim uma expressão pode começar com “-”</translation>
    </message>
    <message>
        <source>An option&apos;s value may also follow it after &quot;=&quot;, as in --decimals=4.</source>
        <translation>O valor de uma opção também pode vir depois de “=”, como em --decimals=4.</translation>
    </message>
    <message>
        <source>Output: exactly one line on standard output for each expression:
  - the result as the calculator&apos;s history shows it (15 significant digits),
  - or, for a failure, the text the calculator shows: &quot;Error de sintaxis.&quot; or the
    arithmetic error, such as &quot;Floating point division by zero.&quot;,
  - or an empty line for an empty expression.
An expression longer than 32767 characters is refused with a message on standard
error and an empty line on standard output; it counts as a failure.</source>
        <translation>Saída: exatamente uma linha na saída padrão para cada expressão:
  - o resultado como o histórico o mostra (15 algarismos significativos),
  - ou, numa falha, o texto que a calculadora mostra: “Erro de sintaxe.” ou
    o erro aritmético, como “Divisão de ponto flutuante por zero.”,
  - ou uma linha vazia para uma expressão vazia.
Uma expressão com mais de 32767 caracteres é recusada com uma mensagem na saída
de erro e uma linha vazia na saída padrão; ela conta como uma falha.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every expression succeeded (empty ones included), 1 when at
least one failed, 2 for a command line that cannot be followed, 3 when the
answers could not be written to standard output (a full disk, an I/O error),
which a message on standard error explains. When the program reading from a
pipe stops reading, numora-eval ends quietly.</source>
        <translation>Status de saída: 0 quando todas as expressões deram certo (inclusive as vazias),
1 quando ao menos uma falhou, 2 para uma linha de comando que não pode ser
seguida, 3 quando as respostas não puderam ser gravadas na saída padrão (disco
cheio, erro de E/S), o que uma mensagem na saída de erro explica. Quando o
programa que lê de um pipe para de ler, o numora-eval termina em silêncio.</translation>
    </message>
    <message>
        <source>an expression of %1 characters is longer than %2; skipped</source>
        <translation>uma expressão de %1 caracteres é maior que %2; ignorada</translation>
    </message>
    <message>
        <source>the lines are not kept: %1</source>
        <translation>as linhas não são guardadas: %1</translation>
    </message>
    <message>
        <source>Try &apos;numora-eval --help&apos;.</source>
        <translation>Experimente “numora-eval --help”.</translation>
    </message>
</context>
<context>
    <name>numora::AboutBox</name>
    <message>
        <source>Vantemor logo</source>
        <translation>Logotipo do Vantemor</translation>
    </message>
    <message>
        <source>About Numora</source>
        <translation>Sobre o Numora</translation>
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
        <translation>Página do Vantemor</translation>
    </message>
    <message>
        <source>Visit the home page project for support and news.</source>
        <translation>Visite a página do projeto para suporte e novidades.</translation>
    </message>
    <message>
        <source>Vantemor e-mail</source>
        <translation>E-mail do Vantemor</translation>
    </message>
    <message>
        <source>If you want to report a bug send me an e-mail.</source>
        <translation>Se quiser relatar um erro, envie-me um e-mail.</translation>
    </message>
    <message>
        <source>Programmed by: %1</source>
        <translation>Programado por: %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>numora::ButtonPad</name>
    <message>
        <source>Empties the command line and the history. Ctrl+Z brings them back until the next evaluation.</source>
        <translation>Esvazia a linha de comando e o histórico. Ctrl+Z os traz de volta até a próxima avaliação.</translation>
    </message>
    <message>
        <source>Inserts the digit %1</source>
        <translation>Insere o dígito %1</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Inserts the constant pi</source>
        <translation>Insere a constante pi</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Abre parênteses</translation>
    </message>
    <message>
        <source>Inserts an opening parenthesis</source>
        <translation>Insere um parêntese de abertura</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Fecha parênteses</translation>
    </message>
    <message>
        <source>Inserts a closing parenthesis</source>
        <translation>Insere um parêntese de fechamento</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potência</translation>
    </message>
    <message>
        <source>Inserts the power operator ^</source>
        <translation>Insere o operador de potência ^</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Inserts the division operator /</source>
        <translation>Insere o operador de divisão /</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Deletes the selection, or the character before the caret</source>
        <translation>Apaga a seleção ou o caractere antes do cursor</translation>
    </message>
    <message>
        <source>Previous line</source>
        <translation>Linha anterior</translation>
    </message>
    <message>
        <source>Selects the previous line of the history</source>
        <translation>Seleciona a linha anterior do histórico</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Clears the command line from the caret on, or all of it when the caret is at its end</source>
        <translation>Limpa a linha de comando a partir do cursor, ou toda ela quando o cursor está no fim</translation>
    </message>
    <message>
        <source>Clear &amp;all</source>
        <translation>Limpar &amp;tudo</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Empties the command line and the history</source>
        <translation>Esvazia a linha de comando e o histórico</translation>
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
        <translation>Abre o catálogo de funções, conversões de unidades e constantes</translation>
    </message>
    <message>
        <source>Logarithm</source>
        <translation>Logaritmo</translation>
    </message>
    <message>
        <source>Inserts the base-10 logarithm log()</source>
        <translation>Insere o logaritmo na base 10 log()</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Inserts the multiplication operator *</source>
        <translation>Insere o operador de multiplicação *</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Moves the caret one character to the left</source>
        <translation>Move o cursor um caractere para a esquerda</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Inserts the selected history line into the command line</source>
        <translation>Insere a linha selecionada do histórico na linha de comando</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Moves the caret one character to the right</source>
        <translation>Move o cursor um caractere para a direita</translation>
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
        <translation>Salva o histórico como history.txt e o abre no editor de texto</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logaritmo natural</translation>
    </message>
    <message>
        <source>Inserts the natural logarithm ln()</source>
        <translation>Insere o logaritmo natural ln()</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Inserts the subtraction operator -</source>
        <translation>Insere o operador de subtração -</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copies the command line&apos;s selection, or the selected history line when the history has the focus</source>
        <translation>Copia a seleção da linha de comando, ou a linha selecionada do histórico quando ele tem o foco</translation>
    </message>
    <message>
        <source>Next line</source>
        <translation>Próxima linha</translation>
    </message>
    <message>
        <source>Selects the next line of the history</source>
        <translation>Seleciona a próxima linha do histórico</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Inserts the clipboard&apos;s text without its surrounding blanks</source>
        <translation>Insere o texto da área de transferência sem os espaços ao redor</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Expoente</translation>
    </message>
    <message>
        <source>Inserts E, the exponent of scientific notation</source>
        <translation>Insere E, o expoente da notação científica</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Inserts the addition operator +</source>
        <translation>Insere o operador de adição +</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Seno</translation>
    </message>
    <message>
        <source>Inserts the sine function sin()</source>
        <translation>Insere a função seno sin()</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosseno</translation>
    </message>
    <message>
        <source>Inserts the cosine function cos()</source>
        <translation>Insere a função cosseno cos()</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Inserts the tangent function tan()</source>
        <translation>Insere a função tangente tan()</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>About Numora...</source>
        <translation>Sobre o Numora...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Shows the about box</source>
        <translation>Mostra a caixa Sobre</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Fatorial</translation>
    </message>
    <message>
        <source>Inserts the factorial operator !</source>
        <translation>Insere o operador fatorial !</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Inserts the decimal separator of the locale</source>
        <translation>Insere o separador decimal da localidade</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Inserts ans, the last result</source>
        <translation>Insere ans, o último resultado</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Evaluates the expression and adds it and its result to the history</source>
        <translation>Avalia a expressão e a adiciona com seu resultado ao histórico</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Raiz quadrada</translation>
    </message>
    <message>
        <source>Inserts the square root function sqrt()</source>
        <translation>Insere a função raiz quadrada sqrt()</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrado</translation>
    </message>
    <message>
        <source>Inserts the square sign ²</source>
        <translation>Insere o sinal de quadrado ²</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Opens the options: angle unit, decimals and font sizes</source>
        <translation>Abre as opções: unidade de ângulo, casas decimais e tamanhos de fonte</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Saves the history and ends the calculator</source>
        <translation>Salva o histórico e fecha a calculadora</translation>
    </message>
</context>
<context>
    <name>numora::CalculatorWindow</name>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Linha de comando</translation>
    </message>
    <message>
        <source>The text was not put into the command line: the line would hold %1 characters, and it holds at most %2.</source>
        <translation>O texto não foi colocado na linha de comando: ela ficaria com %1 caracteres, e comporta no máximo %2.</translation>
    </message>
    <message>
        <source>No program could open the history&apos;s text copy. It was written to %1.</source>
        <translation>Nenhum programa pôde abrir a cópia em texto do histórico. Ela foi gravada em %1.</translation>
    </message>
    <message>
        <source>Numora | Vantemor</source>
        <translation>Numora | Vantemor</translation>
    </message>
    <message>
        <source>Angle: %1</source>
        <translation>Ângulo: %1</translation>
    </message>
    <message>
        <source>Decimal presicion: %1</source>
        <translation>Precisão decimal: %1</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radiano</translation>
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
        <translation>Constante de Arquimedes.</translation>
    </message>
    <message>
        <source>Natural Logarithmic Base.</source>
        <translation>Base do logaritmo natural.</translation>
    </message>
    <message>
        <source>Euler&apos;s Constant.</source>
        <translation>Constante de Euler.</translation>
    </message>
    <message>
        <source>Golden Ratio.</source>
        <translation>Razão áurea.</translation>
    </message>
    <message>
        <source>Speed of light in vacuum.</source>
        <translation>Velocidade da luz no vácuo.</translation>
    </message>
    <message>
        <source>Constant of gravitation.</source>
        <translation>Constante gravitacional.</translation>
    </message>
    <message>
        <source>Acceleration of gravity.</source>
        <translation>Aceleração da gravidade.</translation>
    </message>
    <message>
        <source>Mass of the earth.</source>
        <translation>Massa da Terra.</translation>
    </message>
    <message>
        <source>Mass of the moon.</source>
        <translation>Massa da Lua.</translation>
    </message>
    <message>
        <source>Mass of the proton at rest.</source>
        <translation>Massa do próton em repouso.</translation>
    </message>
    <message>
        <source>Mass of the neutron at rest.</source>
        <translation>Massa do nêutron em repouso.</translation>
    </message>
    <message>
        <source>Mass of the electron at rest.</source>
        <translation>Massa do elétron em repouso.</translation>
    </message>
    <message>
        <source>Elementary charge.</source>
        <translation>Carga elementar.</translation>
    </message>
    <message>
        <source>Classical electron radius.</source>
        <translation>Raio clássico do elétron.</translation>
    </message>
    <message>
        <source>Bohr radius.</source>
        <translation>Raio de Bohr.</translation>
    </message>
    <message>
        <source>Reduced Compton wavelength of the electron.</source>
        <translation>Comprimento de onda Compton reduzido do elétron.</translation>
    </message>
    <message>
        <source>Reduced Compton wavelength of the proton.</source>
        <translation>Comprimento de onda Compton reduzido do próton.</translation>
    </message>
    <message>
        <source>Bohr magneton.</source>
        <translation>Magnéton de Bohr.</translation>
    </message>
    <message>
        <source>Nuclear magneton.</source>
        <translation>Magnéton nuclear.</translation>
    </message>
    <message>
        <source>Magnetic moment of the proton.</source>
        <translation>Momento magnético do próton.</translation>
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
        <translation>Constante dos gases.</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant.</source>
        <translation>Constante de Stefan-Boltzmann.</translation>
    </message>
    <message>
        <source>Volume of an ideal gas under normal conditions.</source>
        <translation>Volume de um gás ideal nas condições normais.</translation>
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
        <translation>Aceleração</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Força</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Massa</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potência</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressão</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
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
        <translation>Probabilidade</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometria</translation>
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
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Show by category</source>
        <translation>Mostrar por categoria</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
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
        <translation>Funções</translation>
    </message>
    <message>
        <source>Conversion factors</source>
        <translation>Fatores de conversão</translation>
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
        <translation>Categoria de constantes</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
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
        <translation>Categoria de conversões</translation>
    </message>
    <message>
        <source>Value in the first unit</source>
        <translation>Valor na primeira unidade</translation>
    </message>
    <message>
        <source>Value in the second unit</source>
        <translation>Valor na segunda unidade</translation>
    </message>
    <message>
        <source>Conversion factors</source>
        <translation>Fatores de conversão</translation>
    </message>
    <message>
        <source>%1 conversion factors.</source>
        <translation>%1 fatores de conversão.</translation>
    </message>
    <message>
        <source>Co&amp;nvert</source>
        <translation>Co&amp;nverter</translation>
    </message>
    <message>
        <source>Press ENTER to convert</source>
        <translation>Pressione ENTER para converter</translation>
    </message>
    <message>
        <source>%1 Conversion factors.</source>
        <translation>%1 fatores de conversão.</translation>
    </message>
</context>
<context>
    <name>numora::FunctionsPage</name>
    <message>
        <source>Search function</source>
        <translation>Pesquisar função</translation>
    </message>
    <message>
        <source>Function category</source>
        <translation>Categoria de funções</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funções</translation>
    </message>
    <message>
        <source>%1 functions.</source>
        <translation>%1 funções.</translation>
    </message>
</context>
<context>
    <name>numora::HistoryFindBar</name>
    <message>
        <source>Find in history</source>
        <translation>Localizar no histórico</translation>
    </message>
    <message>
        <source>Matching pairs: %1</source>
        <translation>Pares correspondentes: %1</translation>
    </message>
</context>
<context>
    <name>numora::Message</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; não é um valor de ponto flutuante válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; não é um valor inteiro válido</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Divisão de ponto flutuante por zero</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operação de ponto flutuante inválida</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Estouro de ponto flutuante</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>The history file was kept as %1</source>
        <translation>O arquivo de histórico foi guardado como %1</translation>
    </message>
    <message>
        <source>The original history file was kept as %1.</source>
        <translation>O arquivo de histórico original foi guardado como %1.</translation>
    </message>
    <message>
        <source>Some history lines hold characters that Numora cannot show; they are shown as &quot;?&quot;.</source>
        <translation>Algumas linhas do histórico contêm caracteres que o Numora não consegue exibir; eles aparecem como &quot;?&quot;.</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Não foi possível gravar em %1. %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não foi possível gravar em %1</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Não foi possível criar o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Não foi possível abrir o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Property %1 does not exist</source>
        <translation>A propriedade %1 não existe</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>Erro ao ler %1: %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>O arquivo é somente leitura</translation>
    </message>
    <message>
        <source>Invalid stream format</source>
        <translation>Formato de fluxo inválido</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erro de leitura do fluxo</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valor de propriedade inválido</translation>
    </message>
    <message>
        <source>Error de sintaxis.</source>
        <translation>Erro de sintaxe.</translation>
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
        <translation>Precisão decimal</translation>
    </message>
    <message>
        <source>Expression font size</source>
        <translation>Tamanho da fonte da expressão</translation>
    </message>
    <message>
        <source>Expression colour</source>
        <translation>Cor da expressão</translation>
    </message>
    <message>
        <source>History font size</source>
        <translation>Tamanho da fonte do histórico</translation>
    </message>
    <message>
        <source>Result font size</source>
        <translation>Tamanho da fonte dos resultados</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radiano</translation>
    </message>
    <message>
        <source>Display digits</source>
        <translation>Dígitos exibidos</translation>
    </message>
    <message>
        <source>Decimal presicion: </source>
        <translation>Precisão decimal: </translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expressão</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Tamanho da fonte:</translation>
    </message>
    <message>
        <source>Font color:</source>
        <translation>Cor da fonte:</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Exibição</translation>
    </message>
    <message>
        <source>History font size:</source>
        <translation>Tamanho da fonte do histórico:</translation>
    </message>
    <message>
        <source>Result font size:</source>
        <translation>Tamanho da fonte dos resultados:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Start with ans when a line begins with an operator</source>
        <translation>Começar com ans quando uma linha inicia com um operador</translation>
    </message>
</context>
<context>
    <name>numora::Palette</name>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Castanho</translation>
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
        <translation>Azul-marinho</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde-azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Prata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fúcsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Água</translation>
    </message>
    <message>
        <source>SkyBlue</source>
        <translation>Azul-celeste</translation>
    </message>
</context>
<context>
    <name>numora::PopupMenu</name>
    <message>
        <source>Undo clear all</source>
        <translation>Desfazer &quot;Limpar tudo&quot;</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometria</translation>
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
        <translation>Probabilidade</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Localizar…</translation>
    </message>
</context>
</TS>
