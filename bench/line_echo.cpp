// The floor of eval_startup.sh: the least a terminal tool in the user's language does, in C++ as
// numora-eval is and linked alike. It starts, takes from the environment the locale's characters,
// numbers and messages, as numora-eval does, and writes its argument back as a line, or, with
// none, each line of standard input.
#include <clocale>
#include <cstdio>
#include <initializer_list>
#include <string>

int main(int argc, char** argv) {
    for (const int category : {LC_CTYPE, LC_NUMERIC, LC_MESSAGES})
        std::setlocale(category, "");
    if (argc > 1) {
        std::puts(argv[1]);
        return 0;
    }
    std::string line;
    for (int c = std::getchar(); c != EOF; c = std::getchar()) {
        if (c != '\n') {
            line.push_back(static_cast<char>(c));
            continue;
        }
        std::puts(line.c_str());
        line.clear();
    }
    return 0;
}
