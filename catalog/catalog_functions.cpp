/*
 * Holds the function entries in one table and, in a second, the categories that pick runs of
 * consecutive rows out of it. Both tables are constants, so the spans handed out stay valid for
 * the whole run of the program. A category is nothing but a first row and a count, which makes the
 * order of the entries part of the data.
 */
#include "catalog/catalog_content.h"

#include <array>

#include "base/translation_marks.h"
#include "engine/functions.h"

namespace numora {
namespace {

// An entry that inserts what the list shows.
constexpr CatalogFunction Entry(std::string_view text) {
    return {text, text};
}

// The entries of a group must stay together; their order inside it is free, since the function
// list sorts what it shows. With fewer than 35 initializers the table would still compile and end
// in blank entries.
constexpr std::array<CatalogFunction, 35> kEntries = {{
    // Base
    Entry(FunctionCall("ln()")),
    Entry(FunctionCall("log()")),
    Entry(FunctionCall("exp()")),
    // Hyperbolic
    Entry(FunctionCall("sinh()")),
    Entry(FunctionCall("cosh()")),
    Entry(FunctionCall("tanh()")),
    Entry(FunctionCall("csch()")),
    Entry(FunctionCall("sech()")),
    Entry(FunctionCall("coth()")),
    Entry(FunctionCall("asinh()")),
    Entry(FunctionCall("acosh()")),
    Entry(FunctionCall("atanh()")),
    Entry(FunctionCall("acsch()")),
    Entry(FunctionCall("asech()")),
    Entry(FunctionCall("acoth()")),
    // Number
    Entry(FunctionCall("abs()")),
    Entry(FunctionCall("sqrt()")),
    {"ans()", "ans"},  // the answer is a value: "ans()" does not read
    Entry("\xB2"),
    // Probability
    Entry("!"),
    Entry("P"),
    Entry("C"),
    Entry(FunctionCall("rand()")),
    // Trigonometry
    Entry(FunctionCall("sin()")),
    Entry(FunctionCall("cos()")),
    Entry(FunctionCall("tan()")),
    Entry(FunctionCall("csc()")),
    Entry(FunctionCall("sec()")),
    Entry(FunctionCall("cot()")),
    Entry(FunctionCall("asin()")),
    Entry(FunctionCall("acos()")),
    Entry(FunctionCall("atan()")),
    Entry(FunctionCall("acsc()")),
    Entry(FunctionCall("asec()")),
    Entry(FunctionCall("acot()")),
}};

// The runs follow kEntries by position: Trigonometry starts at 3 + 12 + 4 + 4 = 23, and its 12
// rows end at 35. A new entry changes its group's count, the start of each later group and the
// count of "All".
constexpr std::array<Category, 6> kCategories = {{
    {QT_TRANSLATE_NOOP("numora::Catalog", "All"), {0, 35}},
    {QT_TRANSLATE_NOOP("numora::Catalog", "Base"), {0, 3}},
    {QT_TRANSLATE_NOOP("numora::Catalog", "Hyperbolic"), {3, 12}},
    {QT_TRANSLATE_NOOP("numora::Catalog", "Number"), {15, 4}},
    {QT_TRANSLATE_NOOP("numora::Catalog", "Probability"), {19, 4}},
    {QT_TRANSLATE_NOOP("numora::Catalog", "Trigonometry"), {23, 12}},
}};

}  // namespace

std::span<const CatalogFunction> CatalogFunctions() {
    return kEntries;
}

std::span<const Category> FunctionCategories() {
    return kCategories;
}

}  // namespace numora
