// GNU readline, loaded when a terminal session starts rather than with the program: loading it and
// its terminal library took a third of a short run's time, and scripts never use them.
#pragma once

#include <cstdio>

#include <readline/history.h>
#include <readline/readline.h>

namespace numora {

// What numora-eval uses of readline: its functions, and its variables through pointers.
struct ReadlineLibrary {
    decltype(&::add_history) addHistory;
    decltype(&::rl_callback_handler_install) callbackHandlerInstall;
    decltype(&::rl_callback_handler_remove) callbackHandlerRemove;
    decltype(&::rl_callback_read_char) callbackReadChar;
    decltype(&::rl_check_signals) checkSignals;
    decltype(&::rl_completion_matches) completionMatches;

    decltype(&::rl_attempted_completion_function) attemptedCompletionFunction;
    decltype(&::rl_attempted_completion_over) attemptedCompletionOver;
    decltype(&::rl_completer_word_break_characters) completerWordBreakCharacters;
    decltype(&::rl_completion_append_character) completionAppendCharacter;
    decltype(&::rl_instream) instream;
    decltype(&::rl_outstream) outstream;
    decltype(&::rl_persistent_signal_handlers) persistentSignalHandlers;
    decltype(&::rl_readline_name) readlineName;
};

// The library, loaded at the first call; null when it or one of its names cannot be found.
const ReadlineLibrary* LoadReadline();

}  // namespace numora
