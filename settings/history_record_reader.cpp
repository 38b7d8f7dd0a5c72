#include "settings/history_record.h"

#include <optional>

#include "base/codepage.h"
#include "settings/errors.h"
#include "settings/history_record_format.h"

namespace numora {
namespace {

using namespace history_record;

// Reads the record front to back; running past its end raises the stream read error.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : rest_(bytes) {}

    std::string_view Bytes(uint64_t count) {
        if (count > rest_.size())
            throw FileError(Message{std::string(kStreamReadError)});
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    uint8_t Byte() { return static_cast<uint8_t>(Bytes(1)[0]); }

    uint32_t UInt32() {
        const std::string_view b = Bytes(4);
        uint32_t value = 0;
        for (size_t i = 4; i > 0; --i)
            value = (value << 8) | static_cast<uint8_t>(b[i - 1]);
        return value;
    }

    std::string_view ShortString() { return Bytes(Byte()); }

private:
    std::string_view rest_;
};

// Characters beyond the code page become "?" and set lost.
std::string Utf16LeToCp1252(std::string_view units, bool& lost) {
    std::string text;
    for (size_t i = 0; i + 1 < units.size(); i += 2) {
        const auto unit = static_cast<char32_t>(static_cast<uint8_t>(units[i]) |
                                                static_cast<uint8_t>(units[i + 1]) << 8);
        const bool pairStart = unit >= 0xD800 && unit <= 0xDBFF && i + 3 < units.size() &&
                               (static_cast<uint8_t>(units[i + 3]) & 0xFC) == 0xDC;
        if (pairStart)
            i += 2;  // the pair is one character, beyond the code page
        const unsigned char byte = CodePointToCp1252(unit);
        if (byte == 0 && unit != 0) {
            lost = true;
            text += '?';
        } else {
            text += static_cast<char>(byte);
        }
    }
    return text;
}

// The stored bytes of a string value after its tag; nullopt when the tag is of no string.
std::optional<std::string_view> StoredLine(Cursor& in, uint8_t tag) {
    switch (tag) {
        case kString:
            return in.ShortString();
        case kLongString:
        case kUtf8String:
            return in.Bytes(in.UInt32());
        case kWideString:
            return in.Bytes(uint64_t{in.UInt32()} * 2);
        default:
            return std::nullopt;
    }
}

// Adds the string value after its tag to the lines as a Windows-1252 text, noting a text that
// held characters beyond the code page; false when the tag is of no string.
bool ReadLine(Cursor& in, uint8_t tag, HistoryReadResult& read) {
    const std::optional<std::string_view> stored = StoredLine(in, tag);
    if (!stored)
        return false;
    switch (tag) {
        case kUtf8String:
            read.lines.push_back(Utf8ToCp1252(*stored, read.lostCharacters));
            break;
        case kWideString:
            read.lines.push_back(Utf16LeToCp1252(*stored, read.lostCharacters));
            break;
        default:
            read.lines.push_back(*stored);
    }
    return true;
}

struct ListSize {
    size_t lines = 0;
    size_t bytes = 0;  // as stored, at least the length of the lines' texts
};

// The string values of the list from here, counted without converting them, so that the lines
// of a long history are stored without their buffers growing step by step. Stops at the first
// value that is no string or that runs past the end: reading the list meets the same error there.
ListSize MeasureList(Cursor in) {
    ListSize size;
    try {
        for (uint8_t tag = in.Byte(); tag != kEndOfList; tag = in.Byte()) {
            const std::optional<std::string_view> stored = StoredLine(in, tag);
            if (!stored)
                break;
            ++size.lines;
            size.bytes += stored->size();
        }
    } catch (const FileError&) {
    }
    return size;
}

// Reads one value of the kind; false when the value is of another kind. Lines go into the read
// lines, which the value empties first.
bool ReadValue(Cursor& in, ValueKind kind, HistoryReadResult& read) {
    const uint8_t tag = in.Byte();
    switch (kind) {
        case ValueKind::kInteger:
            if (tag < kInt8 || tag > kInt32)
                return false;
            in.Bytes(tag == kInt8 ? 1 : tag == kInt16 ? 2 : 4);
            return true;
        case ValueKind::kIdentifier:
            if (tag != kIdentifier)
                return false;
            in.ShortString();
            return true;
        case ValueKind::kBoolean:
            return tag == kFalse || tag == kTrue;
        case ValueKind::kLines:
            if (tag != kList)
                return false;
            read.lines.clear();
            const ListSize size = MeasureList(in);
            read.lines.reserve(size.lines, size.bytes);
            for (uint8_t item = in.Byte(); item != kEndOfList; item = in.Byte()) {
                if (!ReadLine(in, item, read))
                    return false;
            }
            return true;
    }
    return false;
}

const Property* FindProperty(std::string_view name) {
    for (const Property& property : kProperties) {
        if (property.name == name)
            return &property;
    }
    return nullptr;
}

void ReadRecord(std::string_view bytes, HistoryReadResult& read) {
    Cursor in(bytes);
    if (in.Bytes(kSignature.size()) != kSignature)
        throw FileError(Message{std::string(kInvalidStreamFormat)});
    in.ShortString();  // the class name is not checked
    const std::string_view component = in.ShortString();
    for (std::string_view name = in.ShortString(); !name.empty(); name = in.ShortString()) {
        const Property* property = FindProperty(name);
        if (!property) {
            throw FileError(ErrorReadingProperty(component, name, PropertyDoesNotExist(name)));
        }
        if (!ReadValue(in, property->kind, read)) {
            throw FileError(
                ErrorReadingProperty(component, name, Message{std::string(kInvalidPropertyValue)}));
        }
    }
    if (in.Byte() != 0)
        throw FileError(Message{std::string(kInvalidStreamFormat)});  // a child component
}

}  // namespace

HistoryReadResult DecodeHistoryRecord(std::string_view bytes) {
    HistoryReadResult result;
    try {
        ReadRecord(bytes, result);
    } catch (const FileError& error) {
        // Where a name read from the record holds a zero byte, the text ends there, as a C string
        // does: the part after it is no text to show.
        const bool cut = MessageText(error.message()).find('\0') != std::string::npos;
        result.error = cut ? Verbatim(error.what()) : error.message();
    }
    return result;
}

}  // namespace numora
