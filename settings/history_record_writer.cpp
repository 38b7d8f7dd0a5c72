#include "settings/history_record.h"

#include <algorithm>

#include "base/codepage.h"
#include "settings/history_record_format.h"

namespace numora {
namespace {

using namespace history_record;

void AppendLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void AppendShortString(std::string& out, std::string_view text) {
    out += static_cast<char>(text.size());
    out += text;
}

// The smallest of the three integer forms that holds the value.
void AppendInteger(std::string& out, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    if (value >= INT8_MIN && value <= INT8_MAX) {
        out += static_cast<char>(kInt8);
        AppendLittleEndian(out, bits, 1);
    } else if (value >= INT16_MIN && value <= INT16_MAX) {
        out += static_cast<char>(kInt16);
        AppendLittleEndian(out, bits, 2);
    } else {
        out += static_cast<char>(kInt32);
        AppendLittleEndian(out, bits, 4);
    }
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
}

// UTF-8 when the line holds a character above 127, else the short or the long form.
void AppendLine(std::string& out, std::string_view line) {
    if (!IsAscii(line)) {
        const std::string utf8 = Cp1252ToUtf8(line);
        out += static_cast<char>(kUtf8String);
        AppendLittleEndian(out, static_cast<uint32_t>(utf8.size()), 4);
        out += utf8;
    } else if (line.size() > 255) {
        out += static_cast<char>(kLongString);
        AppendLittleEndian(out, static_cast<uint32_t>(line.size()), 4);
        out += line;
    } else {
        // Most lines: the tag and the length in one append, as a long history has many.
        const char head[] = {static_cast<char>(kString), static_cast<char>(line.size())};
        out.append(head, sizeof head).append(line);
    }
}

}  // namespace

std::string EncodeHistoryRecord(const HistoryLines& lines, int32_t itemHeight) {
    size_t size = 256;  // the signature, names and properties
    for (const std::string_view line : lines)
        size += line.size() + 5;  // a tag and a length before each line
    std::string out;
    out.reserve(size);
    out += kSignature;
    AppendShortString(out, kClassName);
    AppendShortString(out, kComponentName);
    for (const Property& property : kProperties) {
        if (property.kind == ValueKind::kLines && lines.empty())
            continue;
        AppendShortString(out, property.name);
        switch (property.kind) {
            case ValueKind::kInteger:
                AppendInteger(out, property.name == kItemHeight ? itemHeight : property.integer);
                break;
            case ValueKind::kIdentifier:
                out += static_cast<char>(kIdentifier);
                AppendShortString(out, property.identifier);
                break;
            case ValueKind::kBoolean:
                out += static_cast<char>(property.integer ? kTrue : kFalse);
                break;
            case ValueKind::kLines:
                out += static_cast<char>(kList);
                for (const std::string_view line : lines)
                    AppendLine(out, line);
                out += static_cast<char>(kEndOfList);
                break;
        }
    }
    out += '\0';  // end of the properties
    out += '\0';  // end of the (empty) list of child components
    return out;
}

}  // namespace numora
