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
</context>
<context>
    <name>numora::Evaluation</name>
    <message>
        <source>Error de sintaxis.</source>
        <translation>Erro de sintaxe.</translation>
    </message>
    <message>
        <source>Floating point division by zero.</source>
        <translation>Divisão de ponto flutuante por zero.</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Operação de ponto flutuante inválida.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Estouro de ponto flutuante.</translation>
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
</context>
</TS>
