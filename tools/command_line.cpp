/*
 * Turns the arguments into EvalOptions and builds the help text. ParseCommandLine walks the
 * arguments once with an index that OptionValue moves on when a value stands in an argument of its
 * own; the first argument that is no option, or the one after "--", starts the expressions.
 * Options that cannot be followed leave as a UsageError carrying the message for the user.
 * HelpText joins separately translated paragraphs, some of which differ between Windows and other
 * systems.
 */
#include "tools/command_line.h"

#include <optional>
#include <string_view>

#include "base/codepage.h"
#include "base/errors.h"
#include "engine/number_text.h"
#include "tools/eval_text.h"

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
    // The "=" must come right after the name, so a longer option with the same beginning does not
    // match. "--decimals=4" has it at position 10, the length of the name, and gives "4";
    // "--decimals=" gives an empty value, not nullopt.
    if (argument.starts_with(name) && argument.size() > name.size() &&
        argument[name.size()] == '=') {
        return std::string(argument.substr(name.size() + 1));
    }
    if (argument != name)
        return std::nullopt;
    if (index + 1 == arguments.size()) {
        throw UsageError(
            EvalText(QT_TRANSLATE_NOOP("numora-eval", "%1 needs a value"), {std::string(name)}));
    }
    // The next argument is taken whatever it looks like, so "--ans -5" gives "-5" and "--ans
    // --radians" gives "--radians" as the value. The caller's loop then steps past it.
    return arguments[++index];
}

}  // namespace

// An option given twice keeps its last value; --radians has no counterpart that brings degrees
// back.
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
        // Has to come before the test for a leading '-', which "/?" lacks and which would end the
        // options. Parsing goes on afterwards, so a bad option later in the line still throws
        // although help was asked for.
        if (AsksForHelp(argument)) {
            options.help = true;
            continue;
        }
        // A lone "-" counts as an expression, but "-5" goes on to the option tests and ends as an
        // unknown option unless "--" comes before it.
        if (!argument.starts_with('-') || argument == "-")
            break;
        if (argument == "--radians") {
            options.settings.degreeMode = false;
        } else if (const auto decimals = OptionValue(arguments, index, "--decimals")) {
            try {
                // Stored as parsed: 25 stays 25 here, since the limits of 0 and 18 that the help
                // text names are not applied in this loop.
                options.settings.decimals = ParseInteger(*decimals);
            } catch (const ConversionError&) {
                throw UsageError(EvalText(
                    QT_TRANSLATE_NOOP("numora-eval", "--decimals needs a whole number, not '%1'"),
                    {*decimals}));
            }
        } else if (const auto answer = OptionValue(arguments, index, "--ans")) {
            try {
                // ParseNumber is given the text in the calculator's code page, while the message
                // below quotes the argument as it came, in UTF-8.
                options.settings.answer = ParseNumber(Utf8ToCp1252(*answer), separator);
            } catch (const ConversionError&) {
                throw UsageError(EvalText(
                    QT_TRANSLATE_NOOP("numora-eval", "--ans needs a number, not '%1'"), {*answer}));
            }
        } else {
            throw UsageError(
                EvalText(QT_TRANSLATE_NOOP("numora-eval", "unknown option '%1'"), {argument}));
        }
    }
    // For "--ans 5 -- -2" the index goes from 0 to 1 inside OptionValue, to 2 in the loop and to 3
    // past the "--", which leaves "-2" as the one expression. When the options use up all the
    // arguments the range is empty, which means that standard input is read.
    options.expressions.assign(arguments.begin() + static_cast<std::ptrdiff_t>(index),
                               arguments.end());
    return options;
}

// Each paragraph is translated on its own; the lines of the options keep their columns.
std::string HelpText() {
#ifdef _WIN32
    // Kept apart from the options paragraph below because this line differs by system, while the
    // lines around it are the same on all of them.
    const std::string helpOption =
        EvalText(QT_TRANSLATE_NOOP("numora-eval", "  --help, /?      shows this text"));
    const std::string systemTexts = EvalText(QT_TRANSLATE_NOOP(
        "numora-eval",
        "Numbers are read and written with the decimal symbol of the user's regional\n"
        "settings (Control Panel, Region, Additional settings). Arguments and what is\n"
        "typed at the console are read as Unicode, piped input as UTF-8 or, when it is\n"
        "not UTF-8, in the console's code page (chcp); answers are written as UTF-8.\n"
        "Characters outside the calculator's Windows-1252 code page become \"?\". At the\n"
        "console, Ctrl+Z and Enter end the input."));
    const std::string languageText = EvalText(QT_TRANSLATE_NOOP(
        "numora-eval",
        "Messages, and the texts of failures on standard output, are in the user's\n"
        "display language when Numora speaks it, otherwise in English; the exit status\n"
        "says in every language whether an expression failed."));
#else
    const std::string helpOption =
        EvalText(QT_TRANSLATE_NOOP("numora-eval", "  --help          shows this text"));
    const std::string systemTexts = EvalText(QT_TRANSLATE_NOOP(
        "numora-eval",
        "Numbers are read and written with the decimal separator of the locale (LC_ALL,\n"
        "LC_NUMERIC, LANG). Texts are read and written as UTF-8; characters outside the\n"
        "calculator's Windows-1252 code page become \"?\"."));
    const std::string languageText = EvalText(QT_TRANSLATE_NOOP(
        "numora-eval",
        "Messages, and the texts of failures on standard output, are in the user's\n"
        "language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) when Numora speaks it, otherwise\n"
        "in English. Scripts that compare them set LC_ALL=C, which gives the decimal\n"
        "point too; the exit status says in every language whether an expression failed."));
#endif
    // The order here is the order of the printed text. The options paragraph is joined from three
    // texts with single line ends, so that it stays one block without a blank line inside.
    const std::string paragraphs[] = {
        EvalText(QT_TRANSLATE_NOOP(
            "numora-eval",
            "Usage: numora-eval [--decimals N] [--radians] [--ans NUMBER] [--] [EXPRESSION ...]")),
        EvalText(QT_TRANSLATE_NOOP(
            "numora-eval",
            "Evaluates each EXPRESSION as the Numora calculator's Enter command does, or, when\n"
            "none is given, each line of standard input in turn. The answer carries over from\n"
            "one expression to the next, as \"ans\" in the calculator: only a success changes "
            "it.")),
        EvalText(QT_TRANSLATE_NOOP(
            "numora-eval",
            "Options (they come before the expressions):\n"
            "  --decimals N    digits after the decimal point of group and final results\n"
            "                  (default 10; below 0 acts as 0, above 18 as 18)\n"
            "  --radians       trigonometric functions work in radians (default: degrees)\n"
            "  --ans NUMBER    the answer before the first expression (default 0)\n"
            "  --              ends the options, so that an expression may begin with \"-\"")) +
            '\n' + helpOption + '\n' +
            EvalText(QT_TRANSLATE_NOOP(
                "numora-eval",
                "An option's value may also follow it after \"=\", as in --decimals=4.")),
        EvalText(QT_TRANSLATE_NOOP(
            "numora-eval",
            "Output: exactly one line on standard output for each expression:\n"
            "  - the result as the calculator's history shows it (15 significant digits),\n"
            "  - or, for a failure, the text the calculator shows: \"Error de sintaxis.\" or the\n"
            "    arithmetic error, such as \"Floating point division by zero.\",\n"
            "  - or an empty line for an empty expression.\n"
            "An expression longer than 32767 characters is refused with a message on standard\n"
            "error and an empty line on standard output; it counts as a failure.")),
        systemTexts,
        languageText,
        EvalText(QT_TRANSLATE_NOOP(
            "numora-eval",
            "Exit status: 0 when every expression succeeded (empty ones included), 1 when at\n"
            "least one failed, 2 for a command line that cannot be followed, 3 when the\n"
            "answers could not be written to standard output (a full disk, an I/O error),\n"
            "which a message on standard error explains. When the program reading from a\n"
            "pipe stops reading, numora-eval ends quietly.")),
    };
    std::string text;
    // Only the first paragraph finds the text empty, so blank lines stand between paragraphs and
    // none before the first.
    for (const std::string& paragraph : paragraphs)
        text += (text.empty() ? "" : "\n\n") + paragraph;
    return text + '\n';
}

}  // namespace numora
