#include "tools/command_line.h"

#include <optional>
#include <string_view>

#include "base/codepage.h"
#include "base/errors.h"
#include "engine/number_text.h"

namespace numora {
namespace {

// "--help", or on Windows "/?" too, as Windows' own programs take it.
bool AsksForHelp(std::string_view argument) {
#ifdef _WIN32
    if (argument == "/?")
        return true;
#endif
    return argument == "--help";
}

// The value of an option given as "--name value" or "--name=value"; nullopt for another option.
// Advances `index` past a separate value.
std::optional<std::string> OptionValue(const std::vector<std::string>& arguments, size_t& index,
                                       std::string_view name) {
    const std::string_view argument = arguments[index];
    if (argument.starts_with(name) && argument.size() > name.size() &&
        argument[name.size()] == '=') {
        return std::string(argument.substr(name.size() + 1));
    }
    if (argument != name)
        return std::nullopt;
    if (index + 1 == arguments.size())
        throw UsageError(std::string(name) + " needs a value");
    return arguments[++index];
}

}  // namespace

EvalOptions ParseCommandLine(const std::vector<std::string>& arguments, char separator) {
    EvalOptions options;
    options.settings.decimalSeparator = separator;
    size_t index = 0;
    for (; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (argument == "--") {
            ++index;
            break;
        }
        if (AsksForHelp(argument)) {
            options.help = true;
            continue;
        }
        if (!argument.starts_with('-') || argument == "-")
            break;
        if (argument == "--radians") {
            options.settings.degreeMode = false;
        } else if (const auto decimals = OptionValue(arguments, index, "--decimals")) {
            try {
                options.settings.decimals = ParseInteger(*decimals);
            } catch (const ConversionError&) {
                throw UsageError("--decimals needs a whole number, not '" + *decimals + "'");
            }
        } else if (const auto answer = OptionValue(arguments, index, "--ans")) {
            try {
                options.settings.answer = ParseNumber(Utf8ToCp1252(*answer), separator);
            } catch (const ConversionError&) {
                throw UsageError("--ans needs a number, not '" + *answer + "'");
            }
        } else {
            throw UsageError("unknown option '" + argument + "'");
        }
    }
    options.expressions.assign(arguments.begin() + static_cast<std::ptrdiff_t>(index),
                               arguments.end());
    return options;
}

std::string HelpText() {
#ifdef _WIN32
    constexpr std::string_view kHelpOption = "  --help, /?      shows this text\n";
    constexpr std::string_view kSystemTexts =
        R"(Numbers are read and written with the decimal symbol of the user's regional
settings (Control Panel, Region, Additional settings). Arguments and what is
typed at the console are read as Unicode, piped input as UTF-8 or, when it is
not UTF-8, in the console's code page (chcp); answers are written as UTF-8.
Characters outside the calculator's Windows-1252 code page become "?". At the
console, Ctrl+Z and Enter end the input.
)";
#else
    constexpr std::string_view kHelpOption = "  --help          shows this text\n";
    constexpr std::string_view kSystemTexts =
        R"(Numbers are read and written with the decimal separator of the locale (LC_ALL,
LC_NUMERIC, LANG). Texts are read and written as UTF-8; characters outside the
calculator's Windows-1252 code page become "?".
)";
#endif
    return std::string(
               R"(Usage: numora-eval [--decimals N] [--radians] [--ans NUMBER] [--] [EXPRESSION ...]

Evaluates each EXPRESSION as the Numora calculator's Enter command does, or, when
none is given, each line of standard input in turn. The answer carries over from
one expression to the next, as "ans" in the calculator: only a success changes it.

Options (they come before the expressions):
  --decimals N    digits after the decimal point of group and final results
                  (default 10; below 0 acts as 0, above 18 as 18)
  --radians       trigonometric functions work in radians (default: degrees)
  --ans NUMBER    the answer before the first expression (default 0)
  --              ends the options, so that an expression may begin with "-"
)") + std::string(kHelpOption) +
           R"(An option's value may also follow it after "=", as in --decimals=4.

Output: exactly one line on standard output for each expression:
  - the result as the calculator's history shows it (15 significant digits),
  - or, for a failure, the text the calculator shows: "Error de sintaxis." or the
    arithmetic error, such as "Floating point division by zero.",
  - or an empty line for an empty expression.
An expression longer than 32767 characters is refused with a message on standard
error and an empty line on standard output; it counts as a failure.

)" + std::string(kSystemTexts) +
           R"(
Exit status: 0 when every expression succeeded (empty ones included), 1 when at
least one failed, 2 for a command line that cannot be followed, 3 when the
answers could not be written to standard output (a full disk, an I/O error),
which a message on standard error explains. When the program reading from a
pipe stops reading, numora-eval ends quietly.
)";
}

}  // namespace numora
