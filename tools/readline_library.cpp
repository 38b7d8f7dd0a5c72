/*
 * Opens the readline shared library at run time and looks up the addresses of the functions and
 * variables in ReadlineLibrary. Load gives either a completely filled table or nothing, and
 * LoadReadline keeps that outcome for the run, so callers check a single pointer.
 */
#include "tools/readline_library.h"

#include <dlfcn.h>

#include <optional>

// Two macros are needed: the outer one expands its argument before the inner one quotes it. With a
// major version of 8 the name becomes "libreadline.so.8".
#define NUMORA_TEXT_OF(token) #token
#define NUMORA_TEXT(macro) NUMORA_TEXT_OF(macro)

namespace numora {
namespace {

// The library the headers were written for, by the name its major version gives it.
constexpr char kLibraryName[] = "libreadline.so." NUMORA_TEXT(RL_VERSION_MAJOR);

// The pointer's type comes from the field passed in, so a name paired with the wrong field still
// compiles.
template <typename Pointer>
bool Find(void* library, const char* name, Pointer& pointer) {
    pointer = reinterpret_cast<Pointer>(::dlsym(library, name));
    return pointer != nullptr;
}

std::optional<ReadlineLibrary> Load() {
    void* library = ::dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return std::nullopt;
    ReadlineLibrary found{};
    const bool complete =
        Find(library, "add_history", found.addHistory) &&
        Find(library, "rl_callback_handler_install", found.callbackHandlerInstall) &&
        Find(library, "rl_callback_handler_remove", found.callbackHandlerRemove) &&
        Find(library, "rl_callback_read_char", found.callbackReadChar) &&
        Find(library, "rl_check_signals", found.checkSignals) &&
        Find(library, "rl_completion_matches", found.completionMatches) &&
        Find(library, "rl_attempted_completion_function", found.attemptedCompletionFunction) &&
        Find(library, "rl_attempted_completion_over", found.attemptedCompletionOver) &&
        Find(library, "rl_completer_word_break_characters", found.completerWordBreakCharacters) &&
        Find(library, "rl_completion_append_character", found.completionAppendCharacter) &&
        Find(library, "rl_instream", found.instream) &&
        Find(library, "rl_outstream", found.outstream) &&
        Find(library, "rl_persistent_signal_handlers", found.persistentSignalHandlers) &&
        Find(library, "rl_readline_name", found.readlineName);
    if (!complete) {
        ::dlclose(library);
        return std::nullopt;
    }
    return found;  // the library stays loaded for the rest of the run
}

}  // namespace

const ReadlineLibrary* LoadReadline() {
    // Initialised once, so a failed load is not tried again.
    static const std::optional<ReadlineLibrary> library = Load();
    return library ? &*library : nullptr;
}

}  // namespace numora
