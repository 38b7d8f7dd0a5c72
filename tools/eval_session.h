// numora-eval's evaluation of one expression after another, the answer carried over.
#pragma once

#include <string>
#include <string_view>

#include "engine/engine_settings.h"

namespace numora {

struct EvalLine {
    std::string output;      // the one line for standard output (UTF-8, no line end)
    std::string diagnostic;  // for standard error, empty when there is nothing to say
    bool failed = false;
};

class EvalSession {
public:
    explicit EvalSession(const EngineSettings& settings) : settings_(settings) {}

    // Evaluates a UTF-8 expression as the Enter command does, "π", "×", "÷" and "−" read as the
    // command line reads them: the result as the history's result
    // line shows it (without the indent), or the text the calculator shows for a failure, or an
    // empty line for an empty expression. A success becomes the answer.
    EvalLine Evaluate(std::string_view utf8);

private:
    EngineSettings settings_;
};

}  // namespace numora
