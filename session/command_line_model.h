// The command line without its field: the text, the selection, the caret remembered for the
// history's Enter, and the undo and redo stacks of its edits. The window maps its commands onto it
// and shows it in its field; what the field does by itself (typing, its own paste and cut, a drop,
// the caret's moves) it reports back through Follow.
//
// Every change of the text is one step of undo, whoever made it; typing that goes on at the caret
// adds to its step, as in any text field. Selecting and moving the caret are no steps. After every
// change of the text the remembered caret is the selection's start.
#pragma once

#include <QObject>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace numora {

class CommandLineModel : public QObject {
    Q_OBJECT

public:
    // The text and the selection, which runs from the anchor to the caret (empty when they meet).
    struct State {
        QString text;
        int anchor = 0;
        int caret = 0;

        int SelectionStart() const { return std::min(anchor, caret); }
        int SelectionLength() const { return std::abs(caret - anchor); }
        bool operator==(const State&) const = default;
    };

    explicit CommandLineModel(qsizetype maxLength, QObject* parent = nullptr);

    const State& Now() const { return now_; }
    const QString& Text() const { return now_.text; }
    int SelectionStart() const { return now_.SelectionStart(); }
    int SelectionLength() const { return now_.SelectionLength(); }
    int SavedCaret() const { return savedCaret_; }

    // The option to start with the answer: an operator put first on a line that is empty or
    // wholly selected goes in behind "ans", both in one step.
    void SetStartWithAnswer(bool on) { startWithAnswer_ = on; }
    // Whether insertion, in place of the selection now, goes in behind "ans": the option is on, it
    // is an operator that takes a value before it ("+", "*", "/", "^", "²" or "!"; not "-", which
    // begins a negative number too), and it replaces the whole line.
    bool StartsWithAnswer(const QString& insertion) const;

    // A token of the pad or the menus in place of the selection, behind "ans" where
    // StartsWithAnswer says so, the caret between a function's parentheses or behind the token;
    // refused when the line would grow past its maximum length.
    bool InsertToken(const QString& token);
    // Text from elsewhere (the clipboard, the catalog, the history) in place of the selection, made
    // one line of expression text, the caret behind it; false when the line would grow too long.
    bool InsertText(const QString& text);
    // The history's Enter: the text in place of the selection, or at the remembered caret when
    // nothing is selected; the caret goes behind it and the remembered caret stays where it went
    // in.
    bool InsertAtSavedCaret(const QString& text);
    void Backspace();
    void ClearToEnd();
    // Clear all's part: the text emptied, as a step of its own even when it was empty already.
    void ClearAll();
    void DeleteSelection();

    void MoveLeft();
    void MoveRight();
    void SelectAll();
    // The caret from now on, with nothing selected.
    void SetCaret(int caret);
    // Remembers the selection's start as the caret the history's Enter inserts at.
    void RememberCaret();

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // Whether the step that Undo, or Redo, would take is Clear all's.
    bool UndoIsClearAll() const { return CanUndo() && undo_.back().clearAll; }
    bool RedoIsClearAll() const { return CanRedo() && redo_.back().clearAll; }
    void Undo();
    void Redo();

    // What the field shows after an edit or a move of its own.
    void Follow(const State& field);

signals:
    void Changed();
    // A text was refused: with it the line would have held length characters.
    void Refused(qsizetype length);

private:
    struct Step {
        State before;
        bool clearAll = false;
    };

    // Whether the line may hold insertion in place of its selection; says so by Refused when not.
    bool Fits(const QString& insertion);
    // Takes the new state as a step of undo.
    void Edit(State after, bool clearAll = false);
    // Takes the new state without a step: a move of the caret or the selection.
    void Move(int anchor, int caret);
    bool IsOneMoreCharacter(const State& after) const;
    bool ContinuesTyping(const State& after) const;
    void Restore(std::vector<Step>& from, std::vector<Step>& to);

    qsizetype maxLength_;
    State now_;
    int savedCaret_ = 0;
    std::vector<Step> undo_;
    std::vector<Step> redo_;
    // The last step was typing at the caret, which the next typed characters add to.
    bool typing_ = false;
    bool startWithAnswer_ = false;
};

}  // namespace numora
