// What the writer and the reader of the history record share: the tags of the values, and the
// history list's properties in the order they are written.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace numora::history_record {

inline constexpr std::string_view kSignature = "TPF0";
inline constexpr std::string_view kClassName = "TListBox";
inline constexpr std::string_view kComponentName = "lbdisplay";

enum Tag : uint8_t {
    kEndOfList = 0,
    kList = 1,
    kInt8 = 2,
    kInt16 = 3,
    kInt32 = 4,
    kString = 6,
    kIdentifier = 7,
    kFalse = 8,
    kTrue = 9,
    kLongString = 12,
    kWideString = 18,
    kUtf8String = 20,
};

enum class ValueKind { kInteger, kIdentifier, kBoolean, kLines };

// A property and the value written for it (integer for integers and booleans).
struct Property {
    std::string_view name;
    ValueKind kind;
    int32_t integer = 0;
    std::string_view identifier = {};
};

// The item height is written from the list, and the lines only when there are any.
inline constexpr std::string_view kItemHeight = "ItemHeight";

inline constexpr std::array<Property, 11> kProperties = {{
    {"Left", ValueKind::kInteger, 4},
    {"Top", ValueKind::kInteger, 4},
    {"Width", ValueKind::kInteger, 437},
    {"Height", ValueKind::kInteger, 166},
    {"Style", ValueKind::kIdentifier, 0, "lbOwnerDrawFixed"},
    {kItemHeight, ValueKind::kInteger},
    {"Items.Strings", ValueKind::kLines},
    {"ParentShowHint", ValueKind::kBoolean, false},
    {"PopupMenu", ValueKind::kIdentifier, 0, "frmnumora.pmdisplay"},
    {"ShowHint", ValueKind::kBoolean, false},
    {"TabOrder", ValueKind::kInteger, 2},
}};

}  // namespace numora::history_record
