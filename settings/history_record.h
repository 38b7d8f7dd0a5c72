// The history file's content: the history list saved as a binary component record, the form in
// which the calculator has always stored it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/message.h"
#include "settings/history_lines.h"

namespace numora {

// The record of the history list holding lines (Windows-1252 texts) with the given item height.
std::string EncodeHistoryRecord(const HistoryLines& lines, int32_t itemHeight);

struct HistoryReadResult {
    HistoryLines lines;  // when reading failed, those read before
    Message error;       // empty when the whole record was read
    // A line held characters beyond Windows-1252, which it shows as "?": saving the lines would
    // lose them.
    bool lostCharacters = false;
};

// Reads a record of the history list; lines may be stored in any mixture of the short, long,
// UTF-16 and UTF-8 string forms. Never trusts a length: one that runs past the end of the bytes
// is a read error, found before anything is allocated for it.
HistoryReadResult DecodeHistoryRecord(std::string_view bytes);

}  // namespace numora
