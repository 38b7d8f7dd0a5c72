#include "catalog/catalog_content.h"

#include <array>

namespace numora {
namespace {

constexpr std::array<std::string_view, 35> kFunctions = {
    // Base
    "ln()",
    "log()",
    "exp()",
    // Hyperbolic
    "sinh()",
    "cosh()",
    "tanh()",
    "csch()",
    "sech()",
    "coth()",
    "asinh()",
    "acosh()",
    "atanh()",
    "acsch()",
    "asech()",
    "acoth()",
    // Number
    "abs()",
    "sqrt()",
    "ans()",
    "\xB2",
    // Probability
    "!",
    "P",
    "C",
    "rand()",
    // Trigonometry
    "sin()",
    "cos()",
    "tan()",
    "csc()",
    "sec()",
    "cot()",
    "asin()",
    "acos()",
    "atan()",
    "acsc()",
    "asec()",
    "acot()",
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
    return kFunctions;
}

std::span<const Category> FunctionCategories() {
    return kCategories;
}

}  // namespace numora
