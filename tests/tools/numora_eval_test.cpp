// numora-eval run as a program: arguments and standard input in, lines and exit status out.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct ProgramRun {
    std::string output;  // standard output
    std::string errors;  // standard error
    int status;
};

// A file of this process's own, so that test runs side by side don't mix theirs.
std::string TempFile(const std::string& name) {
    return ::testing::TempDir() + "numora_eval_" + name + "_" + std::to_string(getpid()) + ".txt";
}

// Runs a POSIX shell command, in which $EVAL names numora-eval and $INPUT a file holding `input`.
// The command starts without the user's locale and language, which it sets itself where it needs
// them: numora-eval then speaks English and writes the decimal point.
ProgramRun RunShell(const std::string& command, const std::string& input = "") {
    const std::string inputPath = TempFile("input");
    const std::string errorsPath = TempFile("errors");
    std::ofstream(inputPath, std::ios::binary) << input;
    const std::string script =
        "unset LANGUAGE LC_ALL LC_MESSAGES LC_NUMERIC LANG; EVAL=" + std::string(NUMORA_EVAL_PATH) +
        " INPUT=" + inputPath + "; exec 2>" + errorsPath + "; " + command;
    FILE* pipe = popen(script.c_str(), "r");
    ProgramRun run{"", "", -1};
    if (pipe == nullptr)
        return run;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ostringstream errors;
    errors << std::ifstream(errorsPath).rdbuf();
    run.errors = errors.str();
    std::remove(inputPath.c_str());
    std::remove(errorsPath.c_str());
    return run;
}

// Runs numora-eval with the shell-quoted arguments, feeding `input` to its standard input.
ProgramRun RunEval(const std::string& arguments, const std::string& input = "") {
    return RunShell("\"$EVAL\" " + arguments + " < \"$INPUT\"", input);
}

TEST(NumoraEval, EvaluatesArgumentsOrStandardInput) {
    const struct {
        const char* arguments;
        const char* input;
        const char* output;
        int status;
    } cases[] = {
        {"'2sin(30)+1'", "", "2\n", 0},
        {"'1/0'", "", "Floating point division by zero.\n", 1},
        {"", "1/3\nans*3\n", "0.3333333333\n0.9999999999\n", 0},
        {"", "2*3\r\n\n2+", "6\n\nError de sintaxis.\n", 1},
        {"--radians --decimals 4 --ans 2 'ans+sin(pi/2)'", "", "3\n", 0},
        {"-- -3+4 '' '3²'", "", "1\n\n9\n", 0},
        {"--decimals", "", "", 2},
        {"-3+4", "", "", 2},
        // A text saved by Windows Notepad begins with a byte-order mark; only there is it one.
        {"",
         "\xEF\xBB\xBF"
         "1+1\n\xEF\xBB\xBF"
         "2\n",
         "2\nError de sintaxis.\n", 1},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunEval(c.arguments, c.input);
        EXPECT_EQ(run.output, c.output) << c.arguments;
        EXPECT_EQ(run.status, c.status) << c.arguments;
    }
}

TEST(NumoraEval, ExplainsItselfAndKeepsOneLinePerInput) {
    const ProgramRun help = RunEval("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("Usage: numora-eval"), std::string::npos);

    const ProgramRun refused = RunEval("", "1+1\n" + std::string(40000, '1') + "\n2+2\n");
    EXPECT_EQ(refused.output, "2\n\n4\n");
    EXPECT_EQ(refused.status, 1);
}

// The language follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG, with "C" for English. LANG=en_US
// keeps the decimal point whether or not the system has that locale.
TEST(NumoraEval, SpeaksTheUsersLanguage) {
    const ProgramRun help = RunShell("LANGUAGE=de LANG=en_US.UTF-8 \"$EVAL\" --help");
    EXPECT_EQ(help.output.rfind("Aufruf: numora-eval [--decimals N]", 0), 0u) << help.output;

    const ProgramRun failures =
        RunShell("LANGUAGE=de LANG=en_US.UTF-8 \"$EVAL\" 1/0 'sqrt(-1)' '10^5000' '2+' '(1' 1.5+1");
    EXPECT_EQ(failures.output,
              "Gleitkommadivision durch null.\nUngültige Gleitkommaoperation.\n"
              "Gleitkommaüberlauf.\nSyntaxfehler.\nSyntaxfehler.\n2.5\n");
    EXPECT_EQ(failures.status, 1);

    const struct {
        const char* environment;
        const char* errors;
    } usageErrors[] = {
        {"LANG=de_DE.UTF-8",
         "numora-eval: unbekannte Option „--bad“\n„numora-eval --help“ gibt weitere "
         "Informationen.\n"},
        {"LC_MESSAGES=ru_RU.UTF-8 LANG=de_DE.UTF-8",
         "numora-eval: неизвестный параметр «--bad»\nПопробуйте «numora-eval --help».\n"},
        {"LC_ALL=C LANGUAGE=de LANG=de_DE.UTF-8",
         "numora-eval: unknown option '--bad'\nTry 'numora-eval --help'.\n"},
        {"LANGUAGE=en:de LANG=de_DE.UTF-8",
         "numora-eval: unknown option '--bad'\nTry 'numora-eval --help'.\n"},
    };
    for (const auto& c : usageErrors) {
        const ProgramRun run = RunShell(std::string(c.environment) + " \"$EVAL\" --bad 1+1");
        EXPECT_EQ(run.errors, c.errors) << c.environment;
        EXPECT_EQ(run.output, "") << c.environment;
        EXPECT_EQ(run.status, 2) << c.environment;
    }

    // "C" gives the texts as they are written in the sources, the same as no language at all.
    const ProgramRun english = RunShell("LC_ALL=C LANGUAGE=de LANG=de_DE.UTF-8 \"$EVAL\" --help");
    EXPECT_EQ(english.output, RunEval("--help").output);
    EXPECT_EQ(english.output.rfind("Usage: numora-eval", 0), 0u);
}

// Each language's texts, of the evaluation and of numora-eval itself, chosen as the calculator
// chooses its own: "pt" is Brazilian Portuguese, "zh" Simplified Chinese.
TEST(NumoraEval, SpeaksEachOfItsLanguages) {
    const struct {
        const char* language;
        const char* failure;
        const char* usageErrors;
    } cases[] = {
        {"de", "Gleitkommadivision durch null.\n",
         "numora-eval: unbekannte Option „--bad“\n„numora-eval --help“ gibt weitere "
         "Informationen.\n"},
        {"fr", "Division par zéro en virgule flottante.\n",
         "numora-eval: option inconnue « --bad »\nEssayez « numora-eval --help ».\n"},
        {"es", "División por cero en coma flotante.\n",
         "numora-eval: opción desconocida «--bad»\nPruebe «numora-eval --help».\n"},
        {"it", "Divisione per zero in virgola mobile.\n",
         "numora-eval: opzione sconosciuta «--bad»\nProvare «numora-eval --help».\n"},
        {"pt", "Divisão de ponto flutuante por zero.\n",
         "numora-eval: opção desconhecida “--bad”\nExperimente “numora-eval --help”.\n"},
        {"ru", "Деление на ноль в операции с плавающей точкой.\n",
         "numora-eval: неизвестный параметр «--bad»\nПопробуйте «numora-eval --help».\n"},
        {"zh", "浮点数除以零。\n", "numora-eval: 未知选项“--bad”\n请尝试“numora-eval --help”。\n"},
        {"ja", "浮動小数点のゼロ除算です。\n",
         "numora-eval: 不明なオプション「--bad」\n詳しくは「numora-eval "
         "--help」を実行してください。\n"},
        {"pt_PT", "Floating point division by zero.\n",
         "numora-eval: unknown option '--bad'\nTry 'numora-eval --help'.\n"},
    };
    for (const auto& c : cases) {
        const std::string speaker = std::string("LANGUAGE=") + c.language + " LANG=en_US.UTF-8 ";
        EXPECT_EQ(RunShell(speaker + "\"$EVAL\" 1/0").output, c.failure) << c.language;
        EXPECT_EQ(RunShell(speaker + "\"$EVAL\" --bad").errors, c.usageErrors) << c.language;
    }
}

TEST(NumoraEval, SaysWhyItsAnswersCouldNotBeWritten) {
    for (const char* command : {"\"$EVAL\" 1+1 >/dev/full", "\"$EVAL\" --help >/dev/full",
                                "\"$EVAL\" <\"$INPUT\" >/dev/full", "\"$EVAL\" 1/0 >/dev/full"}) {
        const ProgramRun run = RunShell(command, "1+1\n2+2\n");
        EXPECT_EQ(run.status, 3) << command;
        EXPECT_EQ(run.errors,
                  "numora-eval: the answers could not be written: No space left on device\n")
            << command;
    }
}

// A script that writes an expression and reads its answer before it writes the next one gets each
// answer at once, not when the input ends, also when the start of the next line came with it.
// Were it held back, the reading would wait until the time limit.
TEST(NumoraEval, AnswersALineBeforeTheNextArrives) {
    const std::string folder = TempFile("pipes");
    const ProgramRun run =
        RunShell("mkdir " + folder + " && cd " + folder +
                 " && mkfifo in out && timeout 60 sh -c '\"$0\" <in >out & exec 3>in 4<out;"
                 " printf \"3*3\\n2^\" >&3; read -r first <&4; echo 8 >&3; read -r second <&4;"
                 " exec 3>&-; wait; echo \"$first $second\"' \"$EVAL\"; status=$?; cd / && rm -r " +
                 folder + "; exit $status");
    EXPECT_EQ(run.output, "9 256\n");
    EXPECT_EQ(run.status, 0);
}

// The reader of the answers leaves after the first line, long before they all are written.
TEST(NumoraEval, EndsQuietlyWhenThePipeIsClosed) {
    std::string lines;
    for (int i = 1; i <= 100000; ++i)
        lines += std::to_string(i) + "\n";
    for (const char* pipeSignal : {"", "trap '' PIPE; "}) {
        const ProgramRun run =
            RunShell(std::string(pipeSignal) + "\"$EVAL\" <\"$INPUT\" | head -n 1", lines);
        EXPECT_EQ(run.output, "1\n") << pipeSignal;
        EXPECT_EQ(run.errors, "") << pipeSignal;
    }
}

}  // namespace
