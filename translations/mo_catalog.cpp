#include "translations/mo_catalog.h"

namespace numora {
namespace {

// The header: the magic number, the revision, the number of strings and the offsets of the table
// of originals, sorted, and of the table of translations, each entry a length and an offset.
constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::size_t kHeaderSize = 20;
constexpr std::size_t kEntrySize = 8;

}  // namespace

MoCatalog::MoCatalog(std::span<const unsigned char> bytes) : bytes_(bytes) {
    if (bytes.size() < kHeaderSize || Word(0) != kMagic || (Word(4) >> 16) != 0) {
        bytes_ = {};
        return;
    }
    count_ = Word(8);
    originals_ = Word(12);
    translations_ = Word(16);
    const auto fits = [&](std::uint32_t table) {
        return table <= bytes.size() && count_ <= (bytes.size() - table) / kEntrySize;
    };
    if (!fits(originals_) || !fits(translations_))
        count_ = 0;
}

const char* MoCatalog::Find(std::string_view original) const {
    std::uint32_t low = 0;
    std::uint32_t high = count_;
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        const int order = StringAt(originals_, middle).compare(original);
        if (order == 0)
            return StringAt(translations_, middle).data();
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return nullptr;
}

std::uint32_t MoCatalog::Word(std::size_t at) const {
    return static_cast<std::uint32_t>(bytes_[at]) |
           static_cast<std::uint32_t>(bytes_[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes_[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes_[at + 3]) << 24;
}

// The string ends with a null character, which the length does not count.
std::string_view MoCatalog::StringAt(std::uint32_t table, std::uint32_t index) const {
    const std::size_t entry = table + std::size_t{index} * kEntrySize;
    const std::size_t length = Word(entry);
    const std::size_t offset = Word(entry + 4);
    if (offset > bytes_.size() || length >= bytes_.size() - offset || bytes_[offset + length] != 0)
        return {};
    return {reinterpret_cast<const char*>(bytes_.data() + offset), length};
}

}  // namespace numora
