/*
 * Works out text edits and caret moves from the text and positions passed in, returning the result
 * and keeping nothing between calls.
 */
#include "ui/main/line_editing.h"

#include <algorithm>

namespace numora {

EditedLine Backspace(const QString& text, int start, int length) {
    // Without a selection the character before the caret goes: "abcd" at 2 gives "acd" with the
    // caret at 1; at 0 nothing changes.
    const int front = length > 0 ? start : std::max(start - 1, 0);
    const int back = length > 0 ? start + length : start;
    return {text.left(front) + text.mid(back), front};
}

EditedLine ClearToEnd(const QString& text, int start) {
    // With the caret at the end the whole text goes: "abc" at 3 becomes empty, at 1 it becomes
    // "a".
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
                // One space for each character keeps the length, so "\r\n" becomes two spaces.
                character = u' ';
                break;
            default:
                break;
        }
    }
    return text;
}

}  // namespace numora
