#include "settings/whole_file.h"

#include <atomic>
#include <cstdint>
#include <filesystem>

#include "settings/errors.h"
#include "settings/system_file.h"
#include "settings/utf8_path.h"

namespace numora {
namespace {

// Larger files are not read: far beyond any settings file or history the program writes, and
// more than it should take into memory for one.
constexpr size_t kLargestWholeFile = size_t{1} << 30;

const std::error_category& RefusalCategory() {
    static const class : public std::error_category {
    public:
        const char* name() const noexcept override { return "whole file"; }
        std::string message(int refusal) const override {
            return static_cast<WholeFileRefusal>(refusal) == WholeFileRefusal::readOnly
                       ? kFileIsReadOnly
                       : kNotRegularFile;
        }
    } category;
    return category;
}

// Why the open file cannot be read whole; no error when it can, with its size.
std::error_code UnreadableWhole(const SystemFile& file, std::uintmax_t& size) {
    FileKind kind{};
    if (const std::error_code error = file.Kind(kind, size))
        return error;
    if (kind == FileKind::folder)
        return std::make_error_code(std::errc::is_a_directory);
    // A device or a pipe may never end, or never be written.
    if (kind != FileKind::regular)
        return WholeFileRefusal::notRegular;
    if (size > kLargestWholeFile)
        return std::make_error_code(std::errc::file_too_large);
    return {};
}

// Writes all bytes, flushes them to the disk and closes the file.
std::error_code WriteAllAndClose(SystemFile& file, std::string_view bytes) {
    std::error_code error = file.WriteAll(bytes);
    if (!error)
        error = file.FlushToDisk();
    if (const std::error_code closing = file.Close(); closing && !error)
        error = closing;
    return error;
}

// Creates a file of a new name beside path, and says its name.
std::error_code CreateFileBeside(const std::string& path, SystemFile& file, std::string& created) {
    static std::atomic<unsigned> counter{0};
    for (;;) {
        created =
            path + ".tmp" + std::to_string(CurrentProcessId()) + "-" + std::to_string(counter++);
        const std::error_code error = file.CreateNew(created);
        if (error != std::errc::file_exists)
            return error;
    }
}

// Whether no one may write the file: its mode grants no write permission, or on Windows it has
// the read-only attribute, which the standard library reads as such a mode. A rename would
// replace it regardless on POSIX systems and under Wine, and on Windows fail only once the new
// file is written, so the mark is looked at first.
bool IsMarkedReadOnly(const std::string& path) {
    namespace fs = std::filesystem;
    constexpr fs::perms kAnyWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    std::error_code error;
    const fs::perms mode = fs::status(PathFromUtf8(path), error).permissions();
    return !error && mode != fs::perms::unknown && (mode & kAnyWrite) == fs::perms::none;
}

}  // namespace

std::error_code make_error_code(WholeFileRefusal refusal) {
    return {static_cast<int>(refusal), RefusalCategory()};
}

std::error_code ReadWholeFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    SystemFile file;
    if (const std::error_code error = file.OpenToRead(path))
        return error;
    std::uintmax_t size = 0;
    if (const std::error_code error = UnreadableWhole(file, size))
        return error;
    // Read straight into the string, sized for the whole file when its size is known; a file
    // that grows meanwhile, or one of no known size such as one of /proc, makes more room as it
    // goes.
    constexpr size_t kLeastRoom = 1 << 16;
    const size_t expected = size > 0 ? static_cast<size_t>(size) + 1 : kLeastRoom;
    std::error_code error;
    size_t filled = 0;
    bytes.resize(expected);
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(bytes.size() * 2);
        size_t got = 0;
        error = file.Read(bytes.data() + filled, bytes.size() - filled, got);
        if (error || got == 0)
            break;
        filled += got;
        if (filled > kLargestWholeFile) {  // it grew while it was read
            error = std::make_error_code(std::errc::file_too_large);
            break;
        }
    }
    bytes.resize(filled);
    return error;
}

std::error_code WriteWholeFile(const std::string& path, std::string_view bytes, AtALink atALink) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    // A link that is to be replaced is treated as a missing file: the new one is renamed over it.
    const bool replacedLink = atALink == AtALink::ReplaceLink &&
                              fs::is_symlink(fs::symlink_status(PathFromUtf8(path), ignored));
    FileKind kind{};
    const bool exists = !replacedLink && !KindOfPath(path, kind);
    if (exists && kind == FileKind::folder)
        return std::make_error_code(std::errc::is_a_directory);
    if (exists && kind == FileKind::other) {
        // A device or a pipe cannot be replaced, only written; a pipe that nobody reads fails to
        // open rather than wait for a reader.
        SystemFile file;
        if (const std::error_code opening = file.OpenToWrite(path))
            return opening;
        return WriteAllAndClose(file, bytes);
    }
    std::error_code error;
    std::string target = path;
    if (exists) {
        target = Utf8FromPath(fs::canonical(PathFromUtf8(path), error));
        if (error)
            return error;
        if (IsMarkedReadOnly(target))
            return WholeFileRefusal::readOnly;
    }

    SystemFile file;
    std::string temporary;
    if (const std::error_code creating = CreateFileBeside(target, file, temporary))
        return creating;
    if (exists) {
        // A writable mode, as the old file is not marked read-only: on Windows a read-only
        // temporary file could not be removed after a failure.
        const fs::perms mode = fs::status(PathFromUtf8(target), ignored).permissions();
        fs::permissions(PathFromUtf8(temporary), mode, ignored);
    }
    error = WriteAllAndClose(file, bytes);
    if (!error)
        error = RenameOver(temporary, target);
    if (error)
        fs::remove(PathFromUtf8(temporary), ignored);
    return error;
}

void CreateWholeFile(const std::string& path, std::string_view bytes, AtALink atALink) {
    if (const std::error_code error = WriteWholeFile(path, bytes, atALink)) {
        throw FileError(CannotCreateFile(path, error));
    }
}

}  // namespace numora
