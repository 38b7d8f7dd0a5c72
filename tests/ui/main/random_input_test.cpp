// Thousands of random keys, pastes, pad presses, menu items and clicks on the list, from a fixed
// seed, against the real window. After every step the window is alive, every message shown is a
// known one, and the history holds whole pairs, on screen and in its file.
#include <QMenu>
#include <algorithm>
#include <array>
#include <deque>
#include <random>
#include <sstream>

#include "engine/engine_settings.h"
#include "engine/number_text.h"
#include "settings/history_files.h"
#include "tests/ui/main/window_fixture.h"
#include "ui/catalog/catalog_window.h"
#include "ui/common/code_page_text.h"
#include "ui/main/pad_buttons.h"

namespace numora {
namespace {

// Pieces the user types: characters of the language, whole function names and numbers that reach
// every error kind, and letters that make no name.
constexpr std::array kTyped = {
    "0",     "1",      "2",        "3",     "4",      "5",      "6",     "7",       "8",
    "9",     ".",      ",",        "+",     "-",      "*",      "/",     "^",       "!",
    "(",     ")",      "\u00B2",   "E",     "e",      " ",      "p",     "c",       "x",
    "sin(",  "cos(",   "tan(",     "sqrt(", "ln(",    "log(",   "exp(",  "abs(",    "rand(",
    "asin(", "acosh(", "atanh(",   "coth(", "pi",     "ans",    "1E308", "1E-4000", "99999",
    "170!",  "0/0",    "(-1)^0.5", "+-",    "\u00B0", "\u00B5", "qz",    "SIN(",    "1e99^1e99",
};

// What the clipboard may hold: control characters, characters outside the code page and a long run.
constexpr std::array kPasted = {
    "  7 ",         "\t2+3\r\n", "1\n2",    "\u20AC5", "\u03C0", "\U0001F600(1)", "\u00E9",
    "\u00B2\u00B3", "",          "sin(30)", "(((",     "1E4932", "\x01\x02",      "ans*ans",
};

// PressKey sends these bare or with Shift. Delete and Backspace are in kControlKeys too, so both
// are also pressed with Control.
constexpr std::array kKeys = {
    Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,
    Qt::Key_Down,      Qt::Key_Home,   Qt::Key_End,    Qt::Key_Return,   Qt::Key_Enter,
    Qt::Key_Tab,       Qt::Key_Escape, Qt::Key_PageUp, Qt::Key_PageDown,
};

constexpr std::array kControlKeys = {Qt::Key_C, Qt::Key_V, Qt::Key_X,      Qt::Key_A,
                                     Qt::Key_Z, Qt::Key_Y, Qt::Key_Delete, Qt::Key_Backspace};

// Buttons that open a modal window or end the program stay out; the catalog is opened on its own.
bool Pressable(std::string_view name) {
    // A pad button added later that opens a modal window belongs in this list, because
    // CheckAfterStep fails while a modal widget is active.
    for (const std::string_view left :
         {"exitButton", "catalogButton", "optionsButton", "helpButton", "textButton"}) {
        if (name == left)
            return false;
    }
    return true;
}

// The list serves twice: IsKnown accepts these messages during the walk, and the test demands at
// its end that each one was shown. A message added here must therefore also be reachable by the
// random steps.
const std::vector<ShownMessage>& KnownMessages() {
    static const std::vector<ShownMessage> known = {
        {MessageKind::Information, "Error de sintaxis."},
        {MessageKind::Error, "Floating point division by zero."},
        {MessageKind::Error, "Invalid floating point operation."},
        {MessageKind::Error, "Floating point overflow."},
    };
    return known;
}

// A known message, or the refusal of a text that would make the command line too long, as a paste
// of a clipboard past its limit is.
bool IsKnown(const ShownMessage& message) {
    // The listed messages must match in kind and in the whole text. The refusal is matched by its
    // beginning only, and as it is not in KnownMessages the walk need not reach it.
    return std::find(KnownMessages().begin(), KnownMessages().end(), message) !=
               KnownMessages().end() ||
           (message.kind == MessageKind::Information &&
            message.text.startsWith("The text was not put into the command line: "));
}

// Step draws one action from random_, logs it and carries it out on the window; CheckAfterStep
// then compares the window, the messages and the history file with what was seen after the step
// before. The helpers use ASSERT, which leaves only the helper itself, so the test's loop has to
// ask HasFatalFailure after each step.
class RandomInputTest : public WindowTest {
protected:
    // Each element is equally likely. The distribution includes both bounds, hence size() - 1, and
    // the container must not be empty. The result refers to an element, so the elements must
    // outlive its use: the temporary string_view in TypeSomething only views a literal.
    template <typename Container>
    const auto& Pick(const Container& items) {
        using Index = typename Container::size_type;
        return items[std::uniform_int_distribution<Index>(0, items.size() - 1)(random_)];
    }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

    // With no focused widget the keys go to the window itself, so QTest is not handed a null
    // widget.
    QWidget* KeyTarget() const {
        QWidget* focused = Focused();
        return focused ? focused : window.get();
    }

    void Log(std::string step) {
        // Steps are logged before they are carried out, so after a failure the last line names the
        // step that caused it. Only the latest 30 are kept, oldest first.
        log_.push_back(std::move(step));
        if (log_.size() > 30)
            log_.pop_front();
    }
    std::string RecentSteps() const {
        std::ostringstream out;
        for (const std::string& step : log_)
            out << "  " << step << "\n";
        return out.str();
    }

    void TypeSomething() {
        // Three times in ten a single random letter is typed in place of a piece from kTyped; the
        // null pointer marks that case.
        const char* typed = Chance(0.3) ? nullptr : Pick(kTyped);
        QString text = typed
                           ? QString::fromUtf8(typed)
                           : QString(QChar(Pick(std::string_view("abcdefghijklmnopqrstuvwxyzAZ"))));
        Log("type " + text.toStdString());
        QTest::keyClicks(KeyTarget(), text);
    }

    // A well-formed expression, so that evaluations succeed as often as they fail.
    std::string Expression(int depth) {
        static constexpr std::array kNumbers = {"0",     "1",    "2",  "7",   "0.5", "12.25",
                                                "1E300", "3E-5", "pi", "ans", "170", "1E4000"};
        static constexpr std::array kFunctions = {"sin",   "cos",  "tan", "sqrt", "ln",
                                                  "log",   "exp",  "abs", "asin", "acosh",
                                                  "atanh", "rand", "coth"};
        static constexpr std::array kOperators = {"+", "-", "*", "/", "^", "p", "c"};
        std::string text;
        const int terms = std::uniform_int_distribution<int>(1, 3)(random_);
        for (int term = 0; term < terms; ++term) {
            if (term > 0)
                text += Pick(kOperators);
            // Shapes 0 to 3 give a plain number, 4 a function call and 5 a parenthesis, so a third
            // of the terms nest while depth is left. At depth 0 the shape is a number, which ends
            // the recursion: Expression(3) nests at most three levels.
            const int shape = depth > 0 ? std::uniform_int_distribution<int>(0, 5)(random_) : 0;
            if (shape == 4) {
                text += std::string(Pick(kFunctions)) + "(" + Expression(depth - 1) + ")";
            } else if (shape == 5) {
                text += "(" + Expression(depth - 1) + ")";
            } else {
                text += Pick(kNumbers);
            }
            // The postfix sign goes after any shape of term, so a call or a parenthesis can get
            // one as well as a number.
            if (Chance(0.1))
                text += Chance(0.5) ? "!" : "\u00B2";
        }
        return text;
    }

    void EvaluateExpression() {
        const QString text = QString::fromUtf8(Expression(3));
        Log("evaluate " + text.toStdString());
        // The click gives the command line the focus and Ctrl+A selects what earlier steps left
        // there, so the first typed character replaces it. Without this the expression would be
        // mixed with leftovers and seldom be well formed.
        QTest::mouseClick(&Line(), Qt::LeftButton);
        QTest::keyClick(&Line(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&Line(), text);
        QTest::keyClick(&Line(), Qt::Key_Return);
    }

    void PressKey() {
        Qt::KeyboardModifiers modifiers = Chance(0.2) ? Qt::ShiftModifier : Qt::NoModifier;
        Qt::Key key = Pick(kKeys);
        // The Control choice overrides both the key and the Shift drawn above. About 30% of the
        // presses have Control, 14% Shift (0.2 of the other 70%) and 56% no modifier.
        if (Chance(0.3)) {
            key = Pick(kControlKeys);
            modifiers = Qt::ControlModifier;
        }
        Log("key " + QKeySequence(QKeyCombination(modifiers, key)).toString().toStdString());
        QTest::keyClick(KeyTarget(), key, modifiers);
    }

    void FillClipboard() {
        QString text = QString::fromUtf8(Pick(kPasted));
        // One fill in ten is repeated, and one in five of those 6000 times: "sin(30)" becomes 350
        // or 42000 characters. This only fills the clipboard; a later step such as Ctrl+V pastes
        // it.
        if (Chance(0.1))
            text = text.repeated(Chance(0.8) ? 50 : 6000);  // up to past the command line's limit
        Log("clipboard " + std::to_string(text.size()) + " characters");
        SetClipboard(text);
    }

    void PressPadButton() {
        const PadButton& button = Pick(PadButtons());
        // A button that is left out makes this an empty step, without a log entry; CheckAfterStep
        // still runs.
        if (!Pressable(button.name))
            return;
        Log(std::string("press ") + button.name);
        Press(QString::fromUtf8(button.name));
    }

    // As a user would: the menu opens, which refreshes its items, and one item is chosen.
    void ChooseMenuItem() {
        QMenu* menu = Chance(0.7) ? CommandMenu() : HistoryMenu();
        QList<QAction*> items;
        // findChildren also searches the submenus, so their items can be chosen directly.
        // Separators and the items that only open a submenu are passed over.
        for (QAction* item : menu->findChildren<QAction*>()) {
            if (!item->isSeparator() && !item->menu())
                items.push_back(item);
        }
        QAction* item = Pick(items);
        Log("menu " + item->objectName().toStdString());
        // The menu is never popped up, so the signal is sent by hand, before trigger, to give the
        // item the state a user would meet. The items were gathered earlier, so a handler of this
        // signal must update them in place and not delete them.
        emit menu->aboutToShow();
        item->trigger();
    }

    void ClickList() {
        const int rows = List().model()->rowCount();
        if (rows == 0)
            return;
        const int row = std::uniform_int_distribution<int>(0, rows - 1)(random_);
        // A row outside the visible part has its rectangle outside the viewport, where the click
        // would miss it, so the list scrolls first. visualRect is in viewport coordinates, which
        // is why the click goes to viewport().
        List().scrollTo(List().model()->index(row, 0));
        const QPoint at = List().visualRect(List().model()->index(row, 0)).center();
        const bool twice = Chance(0.5);
        Log((twice ? "double-click row " : "click row ") + std::to_string(row));
        if (twice) {
            QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, at);
        } else {
            QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, at);
        }
    }

    // The catalog opens beside the calculator and is closed again.
    void OpenAndCloseCatalog() {
        Log("press catalogButton, close it");
        Press("catalogButton");
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* catalog = qobject_cast<CatalogWindow*>(widget))
                catalog->close();
        }
        // The next steps send keys to the focused widget, so the calculator has to be the active
        // window again before this step ends.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void Step() {
        // The bounds are running totals of percentages: 35 typing, 10 expressions, 25 keys, 15 pad
        // buttons, 7 menu items, 4 clipboard fills, 3 list clicks and 1 catalog. Over 3000 steps
        // the catalog opens about 30 times.
        const int kind = std::uniform_int_distribution<int>(0, 99)(random_);
        if (kind < 35) {
            TypeSomething();
        } else if (kind < 45) {
            EvaluateExpression();
        } else if (kind < 70) {
            PressKey();
        } else if (kind < 85) {
            PressPadButton();
        } else if (kind < 92) {
            ChooseMenuItem();
        } else if (kind < 96) {
            FillClipboard();
        } else if (kind < 99) {
            ClickList();
        } else {
            OpenAndCloseCatalog();
        }
    }

    // Whole pairs: an expression line, then three spaces and a number text.
    void ExpectWholePairs(const QStringList& lines) const {
        // An odd count must stop here, as the loop reads lines[i + 1].
        ASSERT_EQ(lines.size() % 2, 0);
        const char separator = LocaleDecimalSeparator();
        for (qsizetype i = 0; i < lines.size(); i += 2) {
            const QString& expression = lines[i];
            const QString& result = lines[i + 1];
            ASSERT_FALSE(expression.isEmpty()) << i;
            ASSERT_FALSE(expression.startsWith(QStringLiteral("   "))) << i;
            ASSERT_TRUE(result.startsWith(QStringLiteral("   "))) << result.toStdString();
            // The three leading spaces are cut off before parsing: "   12.5" is parsed as "12.5"
            // where the separator is a point.
            const std::string number = ToCp1252(result.mid(3));
            ASSERT_NO_THROW(ParseNumber(number, separator)) << number;
        }
    }

    void CheckAfterStep() {
        ASSERT_TRUE(window->isVisible());
        ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
        ASSERT_LE(Line().text().size(), Line().maxLength());
        // The index is kept between calls, so each message is checked once. Messages must stay in
        // the list, because the test searches all of them at its end.
        for (; checkedMessages_ < messages.size(); ++checkedMessages_) {
            const ShownMessage& message = messages[checkedMessages_];
            ASSERT_TRUE(IsKnown(message)) << ::testing::PrintToString(message);
        }
        const QStringList& lines = HistoryLines();
        ExpectWholePairs(lines);
        // The file is read only when the lines differ from those of the last check. Only a longer
        // history counts as an evaluation; a cleared or shortened one does not.
        if (lines != savedLines_) {
            // Every change of the history is in its file at once.
            std::vector<std::string> expected;
            for (const QString& line : lines)
                expected.push_back(ToCp1252(line));
            const HistoryReadResult saved = LoadHistoryFile(FilePath("numora.dat"));
            ASSERT_EQ(MessageText(saved.error), "");
            ASSERT_EQ(saved.lines, expected);
            if (lines.size() > savedLines_.size())
                ++evaluations_;
            savedLines_ = lines;
        }
    }

    // Every choice draws from this one generator, so adding, removing or reordering a draw changes
    // all later steps, and the walk may then miss a known message.
    std::mt19937 random_{20240607};
    std::deque<std::string> log_;
    size_t checkedMessages_ = 0;
    QStringList savedLines_;
    int evaluations_ = 0;
};

TEST_F(RandomInputTest, WhateverComesInTheWindowAnswersAndKeepsTheHistoryWhole) {
    constexpr int kSteps = 3000;
    for (int step = 0; step < kSteps; ++step) {
        Step();
        CheckAfterStep();
        if (HasFatalFailure()) {
            ADD_FAILURE() << "after step " << step << ", the last steps were:\n" << RecentSteps();
            return;
        }
    }
    // The walk reached answers and every kind of error.
    EXPECT_GT(evaluations_, 0);
    for (const ShownMessage& known : KnownMessages()) {
        EXPECT_NE(std::find(messages.begin(), messages.end(), known), messages.end())
            << ::testing::PrintToString(known);
    }

    // A new window must show the same lines from the file, and the last check also covers messages
    // shown while it opened.
    const QStringList before = HistoryLines();
    OpenWindow();
    EXPECT_EQ(HistoryLines(), before);
    CheckAfterStep();
}

}  // namespace
}  // namespace numora
