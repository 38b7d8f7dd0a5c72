// Test helper: what an engine step gives, as one text to compare in a table of cases.
#pragma once

#include <string>

#include "base/errors.h"

namespace numora {

inline constexpr const char* kConversion = "<conversion error>";
inline constexpr const char* kDivisionByZero = "<division by zero>";
inline constexpr const char* kInvalid = "<invalid operation>";
inline constexpr const char* kOverflow = "<overflow>";

// The step's text, or the kind of error it raises.
template <typename Step>
std::string Outcome(Step&& step) {
    try {
        return step();
    } catch (const ConversionError&) {
        return kConversion;
    } catch (const DivisionByZeroError&) {
        return kDivisionByZero;
    } catch (const InvalidOperationError&) {
        return kInvalid;
    } catch (const OverflowError&) {
        return kOverflow;
    }
}

}  // namespace numora
