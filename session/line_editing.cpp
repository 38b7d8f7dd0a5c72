/*
 * Works out new text and caret positions purely from the arguments, keeping no state between
 * calls. Offsets count QString's UTF-16 units, and a selection length of 0 or less means a bare
 * caret.
 */
#include "session/line_editing.h"

#include <algorithm>

#include "base/math_characters.h"

namespace numora {

QString InsertAtCaret(const QString& text, const QString& insertion, int selStart, int selLength) {
    const qsizetype length = text.size();
    // For "12345" with start 1 and length 2, kept is 2, giving "1" + insertion + "45". A start of
    // 9 makes kept negative and the back empty, while left(9) returns the whole text.
    const qsizetype kept = selLength > 0 ? length - selStart - selLength : length - selStart;
    const QString front = selStart <= 0 ? QString() : text.left(selStart);
    const QString back = kept <= 0 ? QString() : text.right(kept);
    return front + insertion + back;
}

int CaretAdvance(const QString& token) {
    const auto length = static_cast<int>(token.size());
    return token.endsWith(QLatin1String("()")) ? length - 1 : length;
}

EditedLine Backspace(const QString& text, int start, int length) {
    // For "123" with the caret at 2 the cut runs from 1 to 2 and leaves "13"; at 0 both ends are 0
    // and nothing is removed.
    const int front = length > 0 ? start : std::max(start - 1, 0);
    const int back = length > 0 ? start + length : start;
    return {text.left(front) + text.mid(back), front};
}

EditedLine ClearToEnd(const QString& text, int start) {
    const QString kept = start >= text.size() ? QString() : text.left(start);
    return {kept, std::min(start, static_cast<int>(kept.size()))};
}

int CaretLeft(int start, int length) {
    return length > 0 ? start : std::max(start - 1, 0);
}

int CaretRight(int textLength, int start, int length) {
    if (length > 0)
        return start + length;
    return start < textLength ? start + 1 : start;
}

QString AsOneLine(QString text) {
    for (QChar& character : text) {
        switch (character.unicode()) {
            case u'\t':
            case u'\n':
            case u'\v':
            case u'\f':
            case u'\r':
            case u'\u0085':
            case u'\u2028':
            case u'\u2029':
                character = u' ';
                break;
            default:
                break;
        }
    }
    return text;
}

QString WithPlainMathCharacters(QString text) {
    // Each pass runs over the result of the earlier ones, so the table's order matters if a
    // spelling holds another entry's character.
    for (const MathCharacter& math : MathCharacters())
        text.replace(QString::fromUtf8(math.character), QString::fromUtf8(math.spelling));
    return text;
}

QString AsExpressionText(const QString& text) {
    return WithPlainMathCharacters(AsOneLine(text));
}

}  // namespace numora
