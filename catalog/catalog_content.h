// The catalog's fixed content: function entries, constants and conversion rows, and the category
// choices that filter them. All texts are Windows-1252 bytes ("\xB2" is the superscript two).
// The words, category names and constant descriptions, are English and marked for translation in
// the context kCatalogContext; function entries, rows, values and units are never translated.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace numora {

inline constexpr char kCatalogContext[] = "numora::Catalog";

// The consecutive rows [first, first + count) of a table.
struct RowRun {
    std::size_t first = 0;
    std::size_t count = 0;
};

// A choice of a category list and the rows it shows.
struct Category {
    std::string_view name;
    RowRun rows;
};

// A function entry: what the list shows and what Add inserts and Copy copies.
struct CatalogFunction {
    std::string_view shown;  // "sin()"
    std::string_view text;   // "sin()"
};

struct CatalogConstant {
    std::string_view row;          // "pi = 3.1415926535898 [1]"
    std::string_view description;  // "Archimedes' Constant."
};

// The 35 entries in their five groups.
std::span<const CatalogFunction> CatalogFunctions();
// "All", then the five groups.
std::span<const Category> FunctionCategories();

// The 28 constants: four mathematical, then the physical ones.
std::span<const CatalogConstant> CatalogConstants();
// "All", "Mathematical constants", "Physical constants".
std::span<const Category> ConstantCategories();

// The 318 rows "1 [from] = factor [to]", category by category.
std::span<const std::string_view> CatalogConversions();
// "All", then the thirteen categories in alphabetical order.
std::span<const Category> ConversionCategories();

// The rows of a table that a run picks.
template <typename Row>
std::span<const Row> RowsOf(std::span<const Row> table, RowRun run) {
    return table.subspan(run.first, run.count);
}

}  // namespace numora
