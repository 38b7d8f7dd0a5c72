/*
 * Both sources of a home folder go through one test, IsFolderBelowRoot, and the first that passes
 * is returned in its own spelling.
 */
#include "settings/home_folder.h"

#include <cstdlib>

#include "settings/system_file.h"
#include "settings/utf8_path.h"

namespace numora {
namespace {

bool IsFolderBelowRoot(const std::string& path) {
    const std::filesystem::path folder = PathFromUtf8(path);
    // relative_path() is what follows the root, so "/" gives an empty one and is refused, while
    // "/home" passes.
    return folder.is_absolute() && !folder.relative_path().empty();
}

}  // namespace

std::string HomeFolderOf(const char* homeVariable,
                         const std::function<std::string()>& databaseHome) {
    if (homeVariable != nullptr && IsFolderBelowRoot(homeVariable))
        return homeVariable;
    std::string folder = databaseHome();
    return IsFolderBelowRoot(folder) ? folder : std::string();
}

std::string HomeFolder() {
    return HomeFolderOf(std::getenv("HOME"), UserDatabaseHome);
}

}  // namespace numora
