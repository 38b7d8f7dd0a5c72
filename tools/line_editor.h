// Reading expressions at a terminal with line editing, where the build has it (GNU readline on
// Linux); elsewhere numora-eval reads a terminal as it reads a pipe.
#pragma once

#include <functional>
#include <string>

namespace numora {

// When standard input is a terminal and the build can edit lines: reads lines at a prompt until
// the end of input (Ctrl+D) or until `evaluate`, which each line is handed to, returns false (its
// answer could not be written), and returns true. Up and Down go through the
// lines of earlier sessions, kept in the file historyPath (none when it is empty), and those typed
// since; each line is added to the file as soon as it is entered. Tab completes the names of
// functions and constants; Ctrl+C drops the line being typed and shows a new prompt. Otherwise
// returns false at once, leaving the signals alone.
bool EditLines(const std::string& historyPath,
               const std::function<bool(const std::string&)>& evaluate);

}  // namespace numora
