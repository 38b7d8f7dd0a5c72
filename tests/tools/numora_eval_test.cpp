// numora-eval run as a program: arguments and standard input in, lines and exit status out.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

struct ProgramRun {
    std::string output;
    int status;
};

// Runs numora-eval with the shell-quoted arguments, feeding `input` to its standard input.
ProgramRun RunEval(const std::string& arguments, const std::string& input = "") {
    // One file a process, so that test runs side by side don't feed each other's input.
    const std::string inputPath =
        ::testing::TempDir() + "numora_eval_input_" + std::to_string(getpid()) + ".txt";
    std::ofstream(inputPath, std::ios::binary) << input;
    const std::string command =
        std::string(NUMORA_EVAL_PATH) + " " + arguments + " < " + inputPath + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ProgramRun run{"", -1};
    if (pipe == nullptr)
        return run;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.output.append(buffer, n);
    const int status = pclose(pipe);
    std::remove(inputPath.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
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

}  // namespace
