// A catalog of translations in GNU gettext's binary layout (a .mo file, as msgfmt writes it
// little-endian), read where it lies.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace numora {

class MoCatalog {
public:
    MoCatalog() = default;
    // Bytes that do not hold such a catalog make one that finds nothing.
    explicit MoCatalog(std::span<const unsigned char> bytes);

    // The translation of `original`, "context\x04text" for a text with a context; null when
    // the catalog has none.
    const char* Find(std::string_view original) const;

private:
    std::uint32_t Word(std::size_t at) const;
    // The string that entry `index` of the table at `table` points to; empty when it points
    // outside the catalog.
    std::string_view StringAt(std::uint32_t table, std::uint32_t index) const;

    std::span<const unsigned char> bytes_;
    std::uint32_t count_ = 0;
    std::uint32_t originals_ = 0;
    std::uint32_t translations_ = 0;
};

}  // namespace numora
