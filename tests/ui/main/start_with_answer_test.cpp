// The option to start with the answer: an operator typed or pressed first on an empty or wholly
// selected command line goes in behind "ans", so that the next calculation goes on from the last.
#include <QCheckBox>
#include <QPushButton>
#include <fstream>
#include <functional>

#include "tests/ui/main/window_fixture.h"

namespace numora {
namespace {

class StartWithAnswerTest : public WindowTest {
protected:
    void SetUp() override {
        std::ofstream(FilePath("numora.ini"), std::ios::binary) << "[Options]\nStartWithAns=1\n";
        WindowTest::SetUp();
    }

    // A key as a keyboard layout types the character, which QTest has no key for ("²", "÷").
    void Type(const QString& character) const {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(&Line(), &press);
    }
    void Undo() const { QTest::keyClick(&Line(), Qt::Key_Z, Qt::ControlModifier); }
};

TEST_F(StartWithAnswerTest, TypedAfterEnterTheOperatorGoesOnFromTheAnswer) {
    QTest::keyClicks(&Line(), "2+3");
    QTest::keyClick(&Line(), Qt::Key_Return);
    QTest::keyClicks(&Line(), "*2");
    EXPECT_EQ(Line().text(), "ans*2");
    EXPECT_EQ(Line().cursorPosition(), 5);
    QTest::keyClick(&Line(), Qt::Key_Return);
    EXPECT_EQ(HistoryLines(), QStringList({"2+3", "   5", "ans*2", "   10"}));

    // One undo takes back "ans" with its operator, and brings back the line Enter selected.
    QTest::keyClick(&Line(), Qt::Key_Slash);
    EXPECT_EQ(Line().text(), "ans/");
    Undo();
    EXPECT_EQ(Line().text(), "ans*2");
    EXPECT_EQ(Line().selectedText(), "ans*2");
}

// Each operator typed, or put in by the pad or the menu ("x", "x^y" and "x²" among them), on an
// empty line and on a wholly selected one; "-" and the other characters go in as they are.
TEST_F(StartWithAnswerTest, EachOperatorTypedOrPressedFirstOnTheLine) {
    const auto typed = [this](const char* text) {
        return [this, text] { Type(QString::fromUtf8(text)); };
    };
    const auto pressed = [this](const char* button) { return [this, button] { Press(button); }; };
    const auto chosen = [this](const char* item) { return [this, item] { Item(item).trigger(); }; };
    const struct {
        const char* what;
        std::function<void()> put;
        const char* text;
    } cases[] = {
        {"+", typed("+"), "ans+"},
        {"*", typed("*"), "ans*"},
        {"/", typed("/"), "ans/"},
        {"^", typed("^"), "ans^"},
        {"²", typed("²"), "ans²"},
        {"!", typed("!"), "ans!"},
        {"÷", typed("÷"), "ans/"},
        {"×", typed("×"), "ans*"},
        {"-", typed("-"), "-"},
        {"U+2212", typed("\u2212"), "-"},
        {"7", typed("7"), "7"},
        {"p", typed("p"), "p"},
        {"plusButton", pressed("plusButton"), "ans+"},
        {"multiplyButton", pressed("multiplyButton"), "ans*"},
        {"divideButton", pressed("divideButton"), "ans/"},
        {"powerButton", pressed("powerButton"), "ans^"},
        {"squareButton", pressed("squareButton"), "ans²"},
        {"factorialButton", pressed("factorialButton"), "ans!"},
        {"minusButton", pressed("minusButton"), "-"},
        {"squareItem", chosen("squareItem"), "ans²"},
        {"factorialItem", chosen("factorialItem"), "ans!"},
        {"permutationsItem", chosen("permutationsItem"), "p"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const int selected : {0, 3}) {
            SetLine(selected ? "2+3" : "", 0, selected);
            c.put();
            EXPECT_EQ(Line().text(), QString::fromUtf8(c.text));
            EXPECT_EQ(Line().cursorPosition(), Line().text().size());
        }
    }

    // Behind text, or in place of part of it, an operator is only itself.
    SetLine("2+3", 3);
    Type("*");
    EXPECT_EQ(Line().text(), "2+3*");
    SetLine("2+3", 2, 1);
    Press("multiplyButton");
    EXPECT_EQ(Line().text(), "2+*");
}

// The options dialog's check box turns the option on and off, at once.
TEST_F(StartWithAnswerTest, TheOptionsDialogTurnsItOffAndOn) {
    const auto setOption = [this](bool on) {
        PressWithDialog("optionsButton", [on](QWidget& dialog) {
            auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("startWithAnswer"));
            ASSERT_NE(box, nullptr);
            EXPECT_NE(box->isChecked(), on);
            box->setChecked(on);
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
        });
    };
    setOption(false);
    SetLine("", 0);
    Type("*");
    EXPECT_EQ(Line().text(), "*");
    SetLine("2+3", 0, 3);
    Press("plusButton");
    EXPECT_EQ(Line().text(), "+");

    setOption(true);
    SetLine("", 0);
    Type("*");
    EXPECT_EQ(Line().text(), "ans*");
}

}  // namespace
}  // namespace numora
