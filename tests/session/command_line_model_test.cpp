// The command line's model: the text, the caret and the remembered caret that each command leaves,
// and the steps that undo and redo go through.
#include "session/command_line_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>
#include <vector>

namespace numora {
namespace {

using State = CommandLineModel::State;
using Command = std::function<void(CommandLineModel&)>;

// The model as the field reports it after the user made it so: text, anchor, caret. As after any
// change of the text, the selection's start is the remembered caret.
void Start(CommandLineModel& line, const State& start) {
    // On a new model this counts as an edit of the empty line, so the start text is itself
    // something undo can take back.
    line.Follow(start);
}

// The lambda keeps only the pointer and runs later, so the text must live until the case has run;
// the tables pass string literals. The result of InsertToken is dropped here, so a refusal would
// show only in the final state.
Command Token(const char* token) {
    return [token](CommandLineModel& line) { line.InsertToken(QString::fromUtf8(token)); };
}
Command Text(const char* text) {
    return [text](CommandLineModel& line) { line.InsertText(QString::fromUtf8(text)); };
}
// The remembered caret decides the place, wherever the caret stands; after SelectAll the text
// replaces the whole line instead.
Command AtSavedCaret(const char* text) {
    return [text](CommandLineModel& line) { line.InsertAtSavedCaret(QString::fromUtf8(text)); };
}
// Leaves the remembered caret where it was, so a case can set the two apart.
Command Caret(int caret) {
    return [caret](CommandLineModel& line) { line.SetCaret(caret); };
}
// The field's own edit or move, as it reports it.
Command Field(const char* text, int anchor, int caret) {
    // With the same text this is a move or a selection, with another text an edit. An anchor
    // greater than the caret is a selection made from right to left.
    return [=](CommandLineModel& line) { line.Follow({QString::fromUtf8(text), anchor, caret}); };
}
// Takes a pointer to a member without parameters, so one helper serves Undo, ClearAll, MoveLeft
// and the like.
Command Do(void (CommandLineModel::*command)()) {
    return [command](CommandLineModel& line) { (line.*command)(); };
}

// Only the state after the last command is compared, so what a command in between does is seen
// only through what it leads to.
struct Case {
    const char* what;
    State start;
    std::vector<Command> commands;
    State expected;
    // Given apart from the expected state because it can differ from the caret: SelectAll on "2+2"
    // with the caret at 1 moves the caret to 3 and leaves this at 1.
    int savedCaret;
};

void Check(const Case& c) {
    SCOPED_TRACE(c.what);
    // A new model for each case keeps undo steps and the remembered caret from passing to the next
    // one. The limit of 100 is far above the length of the tables' texts, so none is refused.
    CommandLineModel line(100);
    Start(line, c.start);
    for (const Command& command : c.commands)
        command(line);
    EXPECT_EQ(line.Text(), c.expected.text);
    EXPECT_EQ(line.Now().anchor, c.expected.anchor);
    EXPECT_EQ(line.Now().caret, c.expected.caret);
    EXPECT_EQ(line.SavedCaret(), c.savedCaret);
}

TEST(CommandLineModel, CommandsLeaveTheirTextCaretAndRememberedCaret) {
    // Positions count from 0 before the first character. "12sin()" has 7 characters, so caret 6 is
    // between the parentheses. With 4 to 1 selected, left goes to 1 and the two moves right to 2
    // and 3, while the remembered caret stays at 1. An insertion at the remembered caret leaves it
    // in front of the new text: "5" put into "1234" at 2 gives caret 3 and remembered caret 2.
    const Case cases[] = {
        {"a function between the parentheses",
         {"12", 2, 2},
         {Token("sin()")},
         {"12sin()", 6, 6},
         6},
        {"an operator in place of the selection", {"2+3", 2, 1}, {Token("*")}, {"2*3", 2, 2}, 2},
        {"text behind the caret, one line, math characters plain",
         {"1", 1, 1},
         {Text("\u00D7\u03C0\n")},
         {"1*pi ", 5, 5},
         5},
        {"back at the start changes nothing",
         {"12", 0, 0},
         {Do(&CommandLineModel::Backspace)},
         {"12", 0, 0},
         0},
        {"back removes the selection",
         {"12345", 1, 4},
         {Do(&CommandLineModel::Backspace)},
         {"15", 1, 1},
         1},
        {"clear cuts at the caret, then empties",
         {"12345", 2, 2},
         {Do(&CommandLineModel::ClearToEnd), Do(&CommandLineModel::ClearToEnd)},
         {"", 0, 0},
         0},
        {"left and right go to the selection's edges",
         {"12345", 4, 1},
         {Do(&CommandLineModel::MoveLeft), Do(&CommandLineModel::MoveRight),
          Do(&CommandLineModel::MoveRight)},
         {"12345", 3, 3},
         1},
        {"right at the end stays",
         {"12", 2, 2},
         {Do(&CommandLineModel::MoveRight)},
         {"12", 2, 2},
         2},
        {"select all puts the caret at the end",
         {"2+2", 1, 1},
         {Do(&CommandLineModel::SelectAll)},
         {"2+2", 0, 3},
         1},
        {"delete without a selection does nothing",
         {"12", 1, 1},
         {Do(&CommandLineModel::DeleteSelection)},
         {"12", 1, 1},
         1},
        {"delete removes the selection",
         {"12345", 1, 3},
         {Do(&CommandLineModel::DeleteSelection)},
         {"145", 1, 1},
         1},
        {"clear all empties the line",
         {"12", 1, 1},
         {Do(&CommandLineModel::ClearAll)},
         {"", 0, 0},
         0},
        // The pad's insertion is remembered where it left the caret, not at the end.
        {"the remembered caret follows the pad",
         {"(5)", 3, 3},
         {Caret(2), Token("7"), AtSavedCaret("4")},
         {"(574)", 4, 4},
         3},
        {"the history's Enter inserts at the remembered caret, not the caret",
         {"1234", 2, 2},
         {Do(&CommandLineModel::RememberCaret), Caret(0), AtSavedCaret("5")},
         {"12534", 3, 3},
         2},
        {"the history's Enter replaces the selection Enter left",
         {"2+2", 3, 3},
         {Do(&CommandLineModel::SelectAll), AtSavedCaret("4")},
         {"4", 1, 1},
         0},
        {"a selection made from right to left keeps its caret at the left",
         {"1234", 4, 4},
         {Field("1234", 4, 2)},
         {"1234", 4, 2},
         4},
    };
    for (const Case& c : cases)
        Check(c);
}

TEST(CommandLineModel, UndoAndRedoGoThroughEveryEditStepByStep) {
    // Undo brings back the text with the anchor and caret from just before the edit, so after a
    // move to 1 it returns to 1, not to where the earlier edit ended. Characters typed one by one
    // at the caret merge, also with a start text of one character: "1", "12", "123" go back to ""
    // at once. "12+3" after "12" adds two characters together and stays apart.
    const Case cases[] = {
        {"pad presses after typing",
         {"12", 2, 2},
         {Token("+"), Token("3"), Do(&CommandLineModel::Undo)},
         {"12+", 3, 3},
         3},
        {"back to the typed text",
         {"12", 2, 2},
         {Token("+"), Token("3"), Do(&CommandLineModel::Undo), Do(&CommandLineModel::Undo)},
         {"12", 2, 2},
         2},
        {"redo again",
         {"12", 2, 2},
         {Token("+"), Token("3"), Do(&CommandLineModel::Undo), Do(&CommandLineModel::Undo),
          Do(&CommandLineModel::Redo)},
         {"12+", 3, 3},
         3},
        {"typing at the caret is one step",
         {"1", 1, 1},
         {Field("12", 2, 2), Field("123", 3, 3), Do(&CommandLineModel::Undo)},
         {"", 0, 0},
         0},
        {"the field's own paste after typing is a step of its own",
         {"12", 2, 2},
         {Field("12+3", 4, 4), Do(&CommandLineModel::Undo)},
         {"12", 2, 2},
         2},
        {"typing after a move of the caret is a step of its own",
         {"12", 2, 2},
         {Field("12", 1, 1), Field("132", 2, 2), Do(&CommandLineModel::Undo)},
         {"12", 1, 1},
         1},
        {"Enter's selection is no step",
         {"2+2", 3, 3},
         {Token("*"), Do(&CommandLineModel::SelectAll), Do(&CommandLineModel::Undo)},
         {"2+2", 3, 3},
         3},
        {"an undone selection comes back selected",
         {"2+3", 1, 2},
         {Token("*"), Do(&CommandLineModel::Undo)},
         {"2+3", 1, 2},
         1},
        {"a new edit drops what redo held",
         {"1", 1, 1},
         {Token("2"), Do(&CommandLineModel::Undo), Token("3"), Do(&CommandLineModel::Redo)},
         {"13", 2, 2},
         2},
        {"undo with nothing left does nothing",
         {"", 0, 0},
         {Do(&CommandLineModel::Undo), Do(&CommandLineModel::Undo)},
         {"", 0, 0},
         0},
    };
    for (const Case& c : cases)
        Check(c);
}

// With the option on, an operator put first on an empty or wholly selected line goes in behind
// "ans"; anywhere else, or another token, or with the option off, the token goes in as it is.
TEST(CommandLineModel, AnOperatorThatBeginsTheLineStartsWithTheAnswerWhenAsked) {
    // The whole line counts as selected in either direction, 0 to 3 or 3 to 0, but a selection
    // that leaves out even one character does not count. In the rows with "ans" the caret is at 4,
    // behind three letters and the operator.
    const struct {
        const char* what;
        bool option;
        State start;
        const char* token;
        State expected;
    } cases[] = {
        {"+ on an empty line", true, {"", 0, 0}, "+", {"ans+", 4, 4}},
        {"* on the line Enter selected", true, {"2+3", 0, 3}, "*", {"ans*", 4, 4}},
        {"/ on a line selected from its end", true, {"2+3", 3, 0}, "/", {"ans/", 4, 4}},
        {"^ on an empty line", true, {"", 0, 0}, "^", {"ans^", 4, 4}},
        {"\u00B2 on a selected line", true, {"7", 0, 1}, "\u00B2", {"ans\u00B2", 4, 4}},
        {"! on an empty line", true, {"", 0, 0}, "!", {"ans!", 4, 4}},
        {"a partly selected line", true, {"2+3", 0, 1}, "*", {"*+3", 1, 1}},
        {"a selection up to the end only", true, {"2+3", 1, 3}, "*", {"2*", 2, 2}},
        {"behind text", true, {"2", 1, 1}, "^", {"2^", 2, 2}},
        {"before text", true, {"2", 0, 0}, "!", {"!2", 1, 1}},
        {"- begins a negative number", true, {"", 0, 0}, "-", {"-", 1, 1}},
        {"- on a selected line", true, {"2+3", 0, 3}, "-", {"-", 1, 1}},
        {"nPr's p begins pi too", true, {"", 0, 0}, "p", {"p", 1, 1}},
        {"a digit", true, {"2+3", 0, 3}, "4", {"4", 1, 1}},
        {"a function", true, {"", 0, 0}, "sqrt()", {"sqrt()", 5, 5}},
        {"option off, empty line", false, {"", 0, 0}, "*", {"*", 1, 1}},
        {"option off, selected line", false, {"2+3", 0, 3}, "\u00B2", {"\u00B2", 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CommandLineModel line(100);
        line.SetStartWithAnswer(c.option);
        Start(line, c.start);
        const QString token = QString::fromUtf8(c.token);
        // Asked before the insertion, since the answer depends on the line and selection the token
        // is about to replace. No start text contains "ans", so an expected text that begins with
        // it can only have got it from the token.
        EXPECT_EQ(line.StartsWithAnswer(token), c.expected.text.startsWith("ans"));
        EXPECT_TRUE(line.InsertToken(token));
        EXPECT_EQ(line.Text(), c.expected.text);
        EXPECT_EQ(line.Now().anchor, c.expected.anchor);
        EXPECT_EQ(line.Now().caret, c.expected.caret);
    }
}

// Undo takes "ans" back with its operator, to the line as it was selected; what was typed behind
// them is a step of its own.
TEST(CommandLineModel, TheAnswerAndItsOperatorAreOneStep) {
    CommandLineModel line(100);
    line.SetStartWithAnswer(true);
    Start(line, {"2+3", 0, 3});
    line.InsertToken("*");
    // Reported as the field would after "2" is typed. It must not merge with the pad's insertion,
    // or the first undo below would take "ans*" away too.
    line.Follow({"ans*2", 5, 5});
    line.Undo();
    EXPECT_EQ(line.Text(), "ans*");
    line.Undo();
    // The selection has to come back with the text: both "ans" and "*" went in over it as one
    // edit.
    EXPECT_EQ(line.Now(), (State{"2+3", 0, 3}));
    line.Redo();
    EXPECT_EQ(line.Text(), "ans*");
}

// Clearing an empty line changes no text, yet it is recorded. UndoIsClearAll and RedoIsClearAll
// speak of the step that the next undo or redo would go through, so the answer moves from one to
// the other with each call, and a later insertion hides the clearing behind its own step.
TEST(CommandLineModel, ClearAllIsAStepOfItsOwnEvenOnAnEmptyLine) {
    CommandLineModel line(100);
    EXPECT_FALSE(line.UndoIsClearAll());
    line.ClearAll();
    EXPECT_TRUE(line.UndoIsClearAll());
    line.Undo();
    EXPECT_TRUE(line.RedoIsClearAll());
    // The clearing was the only step, so one undo uses up all there is.
    EXPECT_FALSE(line.CanUndo());
    line.Redo();
    EXPECT_TRUE(line.UndoIsClearAll());
    line.InsertToken("1");
    EXPECT_FALSE(line.UndoIsClearAll());
}

// With a limit of 5, "1234" takes neither "56" nor "sin()", and nothing is cut to fit. Each
// refusal is signalled once with the length the text would have had: 4 + 2 = 6 and 4 + 5 = 9.
TEST(CommandLineModel, ATextThatWouldPassTheMaximumLengthIsRefusedWhole) {
    CommandLineModel line(5);
    QSignalSpy refused(&line, &CommandLineModel::Refused);
    line.Follow({"1234", 4, 4});
    EXPECT_FALSE(line.InsertText("56"));
    EXPECT_FALSE(line.InsertToken("sin()"));
    EXPECT_EQ(line.Text(), "1234");
    ASSERT_EQ(refused.size(), 2);
    EXPECT_EQ(refused[0][0].value<qsizetype>(), 6);
    EXPECT_EQ(refused[1][0].value<qsizetype>(), 9);

    // The selected characters do not count, as they are replaced: 4 - 4 + 5 = 5, which is exactly
    // the limit and still allowed.
    line.Follow({"1234", 0, 4});  // in place of a selection it fits
    EXPECT_TRUE(line.InsertText("56789"));
    EXPECT_EQ(line.Text(), "56789");
}

TEST(CommandLineModel, SaysWhenItChangesAndOnlyThen) {
    CommandLineModel line(100);
    QSignalSpy changed(&line, &CommandLineModel::Changed);
    line.Follow({"12", 2, 2});
    line.Follow({"12", 2, 2});
    line.SetCaret(2);
    line.Undo();
    line.Undo();
    // The first Follow and the first Undo are the two changes. The repeated Follow, the caret set
    // to where it already is and the Undo with no step left alter nothing and must stay silent.
    EXPECT_EQ(changed.size(), 2);
}

}  // namespace
}  // namespace numora
