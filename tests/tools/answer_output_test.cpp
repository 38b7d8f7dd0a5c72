#include "tools/answer_output.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace numora {
namespace {

std::string Contents(std::FILE* file) {
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;)
        text += static_cast<char>(c);
    return text;
}

TEST(AnswerOutput, WritesLinesAndText) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    AnswerOutput output(file);
    output.WriteLine("2");
    output.WriteLine("");
    output.Write("Usage\n");
    EXPECT_TRUE(output.Flush());
    EXPECT_FALSE(output.failed());
    EXPECT_EQ(Contents(file), "2\n\nUsage\n");
    std::fclose(file);
}

TEST(AnswerOutput, KeepsTheReasonOfAFullDisk) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no device that is always full";
#else
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    AnswerOutput output(full);
    output.WriteLine("2");
    EXPECT_FALSE(output.Flush());
    EXPECT_EQ(output.error(), ENOSPC);
    output.WriteLine("3");  // nothing more is tried: the first reason stays
    EXPECT_FALSE(output.Flush());
    EXPECT_EQ(output.error(), ENOSPC);
    EXPECT_EQ(
        WriteFailureMessage(output.error()),
        std::string("numora-eval: the answers could not be written: ") + std::strerror(ENOSPC));
    std::fclose(full);
#endif
}

// A pipe whose reader has gone, written to with the signal that would end the program ignored,
// as it is on Windows, which has none: the failure is seen, and nothing is said about it.
TEST(AnswerOutput, EndsQuietlyAtAClosedPipe) {
    int ends[2];
#ifdef _WIN32
    ASSERT_EQ(_pipe(ends, 4096, _O_BINARY), 0);
    _close(ends[0]);
#else
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
#endif
    std::FILE* pipe = fdopen(ends[1], "w");
    ASSERT_NE(pipe, nullptr);
    AnswerOutput output(pipe);
    output.WriteLine("2");
    EXPECT_FALSE(output.Flush());
    EXPECT_EQ(output.error(), EPIPE);
    EXPECT_EQ(WriteFailureMessage(output.error()), "");
    std::fclose(pipe);
#ifndef _WIN32
    std::signal(SIGPIPE, previous);
#endif
}

}  // namespace
}  // namespace numora
