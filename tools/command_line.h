// The command line of numora-eval.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine_settings.h"

namespace numora {

struct EvalOptions {
    EngineSettings settings;
    std::vector<std::string> expressions;  // UTF-8; none means: read standard input
    bool help = false;
};

// A command line that cannot be followed; what() says why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// numora-eval's exit status.
enum ExitStatus {
    kAllSucceeded = 0,         // every expression, empty ones included
    kSomeFailed = 1,           // at least one expression
    kUnusableCommandLine = 2,  // nothing was evaluated
    kWriteFailed = 3,          // the answers could not all be written to standard output
};

// Reads the options and the expressions after them (the arguments without argv[0]). Numbers, the
// --ans one included, are written with `separator`. On Windows "/?" asks for help too.
EvalOptions ParseCommandLine(const std::vector<std::string>& arguments, char separator);

// What --help prints.
std::string HelpText();

}  // namespace numora
