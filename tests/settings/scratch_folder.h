// A fresh folder for the files of one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

namespace numora {

class ScratchFolder {
public:
    // A new name each time: creating the folder fails when the name is taken.
    ScratchFolder() {
        std::random_device random;
        const std::filesystem::path temporary = std::filesystem::temp_directory_path();
        do {
            path_ = (temporary / ("numora-" + std::to_string(random()))).generic_string();
        } while (!std::filesystem::create_directory(path_));
    }
    // Files marked read-only are made writable first: Windows does not remove them.
    ~ScratchFolder() {
        namespace fs = std::filesystem;
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(path_, ignored)) {
            if (!entry.is_symlink())
                fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add,
                                ignored);
        }
        fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

inline std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void Put(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Takes every write permission from the file, as chmod a-w does; on Windows it sets the read-only
// attribute.
inline void MarkReadOnly(const std::string& path) {
    namespace fs = std::filesystem;
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

}  // namespace numora
