/*
 * Prepares raw input bytes: drops one leading byte-order mark, and converts only bytes that are
 * not already UTF-8.
 */
#include "tools/input_text.h"

#include "base/codepage.h"

namespace numora {

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    return text;
}

std::string PipedLineToUtf8(std::string_view bytes,
                            const std::function<std::string(std::string_view)>& fromCodePage) {
    // Plain ASCII is valid UTF-8 and needs no conversion.
    return IsUtf8(bytes) ? std::string(bytes) : fromCodePage(bytes);
}

}  // namespace numora
