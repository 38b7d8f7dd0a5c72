/*
 * Checks what a session answers to each expression: a result or the engine's message in output, or
 * a diagnostic when the expression is too long to be evaluated at all.
 */
#include "tools/eval_session.h"

#include <gtest/gtest.h>

#include "engine/evaluate.h"

namespace numora {
namespace {

TEST(EvalSession, WritesOneLineForEachExpressionAndCarriesTheAnswer) {
    EvalSession session(EngineSettings{});
    // The steps share one session, so their order matters. The answer carried on is the rounded
    // one: 0.3333333333 * 3 gives 0.9999999999, where an exact third would give 1.
    const struct {
        const char* expression;
        const char* output;
        bool failed;
    } steps[] = {
        {"1/3", "0.3333333333", false},
        {"ans*3", "0.9999999999", false},
        {"1/0", "Floating point division by zero.", true},
        {"(ans", "Error de sintaxis.", true},
        {"ans+x", "Error de sintaxis.", true},
        {"   ", "", false},
        {"ans", "0.9999999999", false},  // only a success changed the answer
        {"3\u00B2", "9", false},         // UTF-8 in, Windows-1252 to the engine
        {"10^15", "1E15", false},
        {"6\u00F72\u00D7\u03C0\u22121", "8.4247779608", false},  // as the command line reads them
    };
    for (const auto& step : steps) {
        const EvalLine line = session.Evaluate(step.expression);
        EXPECT_EQ(line.output, step.output) << step.expression;
        EXPECT_EQ(line.failed, step.failed) << step.expression;
        EXPECT_EQ(line.diagnostic, "") << step.expression;
    }
}

TEST(EvalSession, RefusesAnExpressionLongerThanTheCommandLineHolds) {
    EvalSession session(EngineSettings{});
    // The spaces fill the text up to exactly kLongestExpression characters, which is still
    // accepted.
    const std::string longest = "1" + std::string(kLongestExpression - 1, ' ');
    EXPECT_EQ(session.Evaluate(longest).output, "1");

    const EvalLine refused = session.Evaluate(longest + " ");
    EXPECT_EQ(refused.output, "");
    EXPECT_TRUE(refused.failed);
    EXPECT_NE(refused.diagnostic.find("32767"), std::string::npos);
    // Each character counts once, whatever its length in UTF-8.
    EXPECT_EQ(session.Evaluate(std::string(kLongestExpression - 1, ' ') + "\u00B2").output,
              "Error de sintaxis.");
}

}  // namespace
}  // namespace numora
