// The history record reader on any bytes: it reads lines or fails with one of the stream texts,
// and lines it read without error are written and read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings/errors.h"
#include "settings/history_record.h"
#include "settings/history_record_format.h"

namespace {

// The component name as the reader takes it, when the bytes get that far.
std::string_view ComponentName(std::string_view bytes) {
    if (bytes.size() < 5)
        return {};
    const size_t className = 4 + 1 + static_cast<uint8_t>(bytes[4]);
    if (className >= bytes.size())
        return {};
    return bytes.substr(className + 1, static_cast<uint8_t>(bytes[className]));
}

bool IsListProperty(std::string_view name) {
    for (const auto& property : numora::history_record::kProperties) {
        if (property.name == name)
            return true;
    }
    return false;
}

// "Error reading <component>.<name>: <message>", where the message says the name is unknown or
// that a known property had a value of the wrong kind.
// The error keeps its text as a C string, so a name holding a zero byte shows only up to it.
bool IsPropertyError(std::string_view error, std::string_view component, std::string_view bytes) {
    const size_t zero = component.find('\0');
    if (zero != std::string_view::npos)
        return error == "Error reading " + std::string(component.substr(0, zero));
    const std::string head = "Error reading " + std::string(component) + ".";
    if (!error.starts_with(head))
        return false;
    const std::string_view rest = error.substr(head.size());
    if (rest.size() < 255 && bytes.find(std::string(rest) + '\0') != std::string_view::npos) {
        return true;
    }

    const std::string invalid = ": " + std::string(numora::kInvalidPropertyValue);
    if (rest.ends_with(invalid)) {
        const std::string_view name = rest.substr(0, rest.size() - invalid.size());
        if (IsListProperty(name))
            return true;
    }
    // "<name>: Property <name> does not exist": the name's length follows from the whole.
    const std::string_view middle = ": Property ";
    const std::string_view tail = " does not exist";
    if (rest.size() < middle.size() + tail.size() ||
        (rest.size() - middle.size() - tail.size()) % 2 != 0) {
        return false;
    }
    const size_t length = (rest.size() - middle.size() - tail.size()) / 2;
    const std::string_view name = rest.substr(0, length);
    return !name.empty() && !IsListProperty(name) && length <= 255 &&
           rest == std::string(name) + std::string(middle) + std::string(name) + std::string(tail);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const numora::HistoryReadResult read = numora::DecodeHistoryRecord(bytes);

    if (!read.error.empty()) {
        const std::string error = numora::MessageText(read.error);
        if (error != numora::kInvalidStreamFormat && error != numora::kStreamReadError &&
            !IsPropertyError(error, ComponentName(bytes), bytes)) {
            std::abort();
        }
        return 0;
    }

    const std::string written = numora::EncodeHistoryRecord(read.lines, 16);
    const numora::HistoryReadResult reread = numora::DecodeHistoryRecord(written);
    if (!reread.error.empty() || reread.lines != read.lines)
        std::abort();
    if (numora::EncodeHistoryRecord(reread.lines, 16) != written)
        std::abort();
    return 0;
}
