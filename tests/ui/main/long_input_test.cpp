// The longest input: the command line holds at most 32,767 characters however the text comes in,
// and an expression of that length evaluates to an answer or an error.
#include <functional>

#include "tests/ui/main/window_fixture.h"

namespace numora {
namespace {

constexpr int kLongest = 32767;

using LongInputTest = WindowTest;

TEST_F(LongInputTest, APasteOfFortyThousandCharactersIsCutToTheLongestLine) {
    const QString pasted(40000, '1');
    const struct {
        const char* how;
        std::function<void()> paste;
    } ways[] = {
        {"Ctrl+V", [this] { QTest::keyClick(&Line(), Qt::Key_V, Qt::ControlModifier); }},
        {"Paste button", [this] { Press("pasteButton"); }},
    };
    for (const auto& way : ways) {
        SetClipboard(pasted);
        SetLine("2+", 2);
        way.paste();
        EXPECT_EQ(Line().text(), "2+" + pasted.left(kLongest - 2)) << way.how;
        QTest::keyClicks(&Line(), "3");
        EXPECT_EQ(Line().text().size(), kLongest) << way.how;
    }
}

// Groups and calls nested as deep as the line allows, and a run of groups side by side.
TEST_F(LongInputTest, AnExpressionOfTheLongestLineEvaluates) {
    const auto nested = [](const QString& open, const QString& inner) {
        const auto depth = static_cast<int>((kLongest - inner.size()) / (open.size() + 1));
        return open.repeated(depth) + inner + QString(depth, ')');
    };
    const QString expressions[] = {
        nested("(", "1"),
        nested("sqrt(", "2"),
        nested("sin(", "30"),
        nested("-(", "2"),
        QStringLiteral("(2*(3+cos(4)^2)/5)-").repeated(kLongest / 19) + "1",
    };
    for (const QString& expression : expressions) {
        ASSERT_LE(expression.size(), kLongest);
        const qsizetype linesBefore = window->HistoryLines().size();
        messages.clear();
        SetLine(expression, 0);
        Press("enterButton");
        const bool answered = window->HistoryLines().size() == linesBefore + 2;
        EXPECT_NE(answered, messages.size() == 1) << expression.left(40).toStdString();
    }
}

}  // namespace
}  // namespace numora
