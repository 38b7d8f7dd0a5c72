/*
 * Holds the line as one state of text, anchor and caret, and keeps whole earlier states for undo
 * and redo. Editing commands work out the next state and hand it to Edit, which stores the one it
 * replaces; caret commands end in Move, which stores none. Follow sorts what the field reports
 * into a move, a longer typing step or a new edit.
 */
#include "session/command_line_model.h"

#include <QStringView>
#include <algorithm>

#include "session/line_editing.h"

namespace numora {
namespace {

// The operators that StartsWithAnswer puts the answer before.
constexpr QStringView kOperatorsAfterAValue = u"+*/^\u00B2!";

}  // namespace

CommandLineModel::CommandLineModel(qsizetype maxLength, QObject* parent)
    : QObject(parent), maxLength_(maxLength) {}

// The selection is counted out because the insertion replaces it: with a limit of 10 and three of
// nine characters selected, four more fit (9 - 3 + 4 = 10), while five give Refused(11).
bool CommandLineModel::Fits(const QString& insertion) {
    const qsizetype length = now_.text.size() - SelectionLength() + insertion.size();
    if (length <= maxLength_)
        return true;
    emit Refused(length);
    return false;
}

bool CommandLineModel::StartsWithAnswer(const QString& insertion) const {
    const bool wholeLine = SelectionStart() == 0 && SelectionLength() == now_.text.size();
    return startWithAnswer_ && wholeLine && insertion.size() == 1 &&
           kOperatorsAfterAValue.contains(insertion.front());
}

bool CommandLineModel::InsertToken(const QString& token) {
    const QString insertion = StartsWithAnswer(token) ? QStringLiteral("ans") + token : token;
    if (!Fits(insertion))
        return false;
    const int start = SelectionStart();
    const int caret = start + CaretAdvance(insertion);
    Edit({InsertAtCaret(now_.text, insertion, start, SelectionLength()), caret, caret});
    return true;
}

bool CommandLineModel::InsertText(const QString& text) {
    const QString line = AsExpressionText(text);
    if (!Fits(line))
        return false;
    const int start = SelectionStart();
    const int caret = start + static_cast<int>(line.size());
    Edit({InsertAtCaret(now_.text, line, start, SelectionLength()), caret, caret});
    return true;
}

bool CommandLineModel::InsertAtSavedCaret(const QString& text) {
    if (SelectionLength() == 0)
        SetCaret(savedCaret_);
    const int start = SelectionStart();
    if (!InsertText(text))
        return false;
    // Edit has just set the remembered caret behind the text. Putting it back, say from 4 to 2
    // after "15" went in at 2, makes the next history line go in before this one.
    savedCaret_ = start;
    return true;
}

void CommandLineModel::Backspace() {
    // Qualified, because the member's own name hides the free function.
    const EditedLine edited = numora::Backspace(now_.text, SelectionStart(), SelectionLength());
    Edit({edited.text, edited.caret, edited.caret});
}

void CommandLineModel::ClearToEnd() {
    const EditedLine edited = numora::ClearToEnd(now_.text, SelectionStart());
    Edit({edited.text, edited.caret, edited.caret});
}

void CommandLineModel::ClearAll() {
    Edit({}, true);
}

void CommandLineModel::DeleteSelection() {
    if (SelectionLength() > 0)
        Edit({InsertAtCaret(now_.text, QString(), SelectionStart(), SelectionLength()),
              SelectionStart(), SelectionStart()});
}

void CommandLineModel::MoveLeft() {
    SetCaret(CaretLeft(SelectionStart(), SelectionLength()));
}

void CommandLineModel::MoveRight() {
    SetCaret(CaretRight(static_cast<int>(now_.text.size()), SelectionStart(), SelectionLength()));
}

void CommandLineModel::SelectAll() {
    Move(0, static_cast<int>(now_.text.size()));
}

void CommandLineModel::SetCaret(int caret) {
    const int kept = std::clamp(caret, 0, static_cast<int>(now_.text.size()));
    Move(kept, kept);
}

void CommandLineModel::RememberCaret() {
    savedCaret_ = SelectionStart();
}

void CommandLineModel::Undo() {
    Restore(undo_, redo_);
}

void CommandLineModel::Redo() {
    Restore(redo_, undo_);
}

// The state before the last step of from comes back; the state it replaces goes onto to, as the
// same kind of step.
void CommandLineModel::Restore(std::vector<Step>& from, std::vector<Step>& to) {
    if (from.empty())
        return;
    Step step = std::move(from.back());
    from.pop_back();
    // The flag travels with the step, so that UndoIsClearAll and RedoIsClearAll know it in either
    // direction.
    to.push_back({now_, step.clearAll});
    now_ = std::move(step.before);
    savedCaret_ = SelectionStart();
    // Left on, it would let Follow take the next typed character without Edit: no step would be
    // stored and the redo stack would stay.
    typing_ = false;
    emit Changed();
}

void CommandLineModel::Follow(const State& field) {
    if (field.text == now_.text) {
        Move(field.anchor, field.caret);
        return;
    }
    // No step is pushed here: typing 1, 2, 3 on an empty line leaves one step whose earlier state
    // is empty, so a single undo removes all three.
    if (ContinuesTyping(field)) {
        now_ = field;
        savedCaret_ = SelectionStart();
        emit Changed();
        return;
    }
    // Worked out before Edit, which overwrites the state compared with and turns typing_ off.
    const bool typed = IsOneMoreCharacter(field) && SelectionLength() == 0;
    Edit(field);
    typing_ = typed;
}

// A key types one character; a paste or a drop of the field's own puts in more, as a step of its
// own.
bool CommandLineModel::IsOneMoreCharacter(const State& after) const {
    return after.text.size() == now_.text.size() + 1;
}

// A character put in at the caret where the last typed ones ended, with nothing selected before.
bool CommandLineModel::ContinuesTyping(const State& after) const {
    if (!typing_ || SelectionLength() > 0 || !IsOneMoreCharacter(after))
        return false;
    // With the caret behind "12" in "12+3", "125+3" passes; "12+35" fails, as it does not end with
    // "+3".
    const QString front = now_.text.left(now_.caret);
    const QString back = now_.text.mid(now_.caret);
    return after.text.startsWith(front) && after.text.endsWith(back);
}

void CommandLineModel::Edit(State after, bool clearAll) {
    if (after.text == now_.text && !clearAll) {
        Move(after.anchor, after.caret);
        return;
    }
    undo_.push_back({now_, clearAll});
    // The undone steps hold whole states from before this edit, so redoing one would discard it.
    redo_.clear();
    now_ = std::move(after);
    savedCaret_ = SelectionStart();
    typing_ = false;
    emit Changed();
}

void CommandLineModel::Move(int anchor, int caret) {
    if (anchor == now_.anchor && caret == now_.caret)
        return;
    now_.anchor = anchor;
    now_.caret = caret;
    // A character typed after a move starts a step of its own.
    typing_ = false;
    emit Changed();
}

}  // namespace numora
