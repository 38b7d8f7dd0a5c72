#include "catalog/catalog_content.h"

#include <array>

#include "engine/functions.h"

namespace numora {
namespace {

constexpr std::array<std::string_view, 35> kEntries = {
    // Base
    FunctionCall("ln()"),
    FunctionCall("log()"),
    FunctionCall("exp()"),
    // Hyperbolic
    FunctionCall("sinh()"),
    FunctionCall("cosh()"),
    FunctionCall("tanh()"),
    FunctionCall("csch()"),
    FunctionCall("sech()"),
    FunctionCall("coth()"),
    FunctionCall("asinh()"),
    FunctionCall("acosh()"),
    FunctionCall("atanh()"),
    FunctionCall("acsch()"),
    FunctionCall("asech()"),
    FunctionCall("acoth()"),
    // Number
    FunctionCall("abs()"),
    FunctionCall("sqrt()"),
    "ans()",
    "\xB2",
    // Probability
    "!",
    "P",
    "C",
    FunctionCall("rand()"),
    // Trigonometry
    FunctionCall("sin()"),
    FunctionCall("cos()"),
    FunctionCall("tan()"),
    FunctionCall("csc()"),
    FunctionCall("sec()"),
    FunctionCall("cot()"),
    FunctionCall("asin()"),
    FunctionCall("acos()"),
    FunctionCall("atan()"),
    FunctionCall("acsc()"),
    FunctionCall("asec()"),
    FunctionCall("acot()"),
};

constexpr std::array<Category, 6> kCategories = {{
    {"All", {0, 35}},
    {"Base", {0, 3}},
    {"Hyperbolic", {3, 12}},
    {"Number", {15, 4}},
    {"Probability", {19, 4}},
    {"Trigonometry", {23, 12}},
}};

}  // namespace

std::span<const std::string_view> CatalogFunctions() {
    return kEntries;
}

std::span<const Category> FunctionCategories() {
    return kCategories;
}

}  // namespace numora
