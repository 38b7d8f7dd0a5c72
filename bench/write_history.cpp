// Writes a history file of a given number of lines, for measuring the calculator's start-up with
// a long history.
#include <cstdlib>
#include <iostream>

#include "bench/long_history.h"
#include "settings/history_files.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: write_history FILE LINES\n";
        return 2;
    }
    numora::SaveHistoryFile(argv[1], numora::LongHistory(std::strtoul(argv[2], nullptr, 10)), 14);
    return 0;
}
