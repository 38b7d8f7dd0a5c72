#include "settings/system_file.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <climits>
#include <cwctype>
#include <iterator>
#include <string_view>

namespace numora {
namespace {

// The std::errc values that the system's reasons compare equal to, so that the tests' comparisons
// are the same as elsewhere; a reason without a counterpart compares as an input or output error.
struct SystemReason {
    DWORD code;
    std::errc error;
};
constexpr SystemReason kSystemReasons[] = {
    {ERROR_FILE_NOT_FOUND, std::errc::no_such_file_or_directory},
    {ERROR_PATH_NOT_FOUND, std::errc::no_such_file_or_directory},
    {ERROR_INVALID_DRIVE, std::errc::no_such_file_or_directory},
    {ERROR_BAD_NETPATH, std::errc::no_such_file_or_directory},
    {ERROR_BAD_NET_NAME, std::errc::no_such_file_or_directory},
    {ERROR_ACCESS_DENIED, std::errc::permission_denied},
    {ERROR_SHARING_VIOLATION, std::errc::permission_denied},
    {ERROR_LOCK_VIOLATION, std::errc::permission_denied},
    {ERROR_WRITE_PROTECT, std::errc::read_only_file_system},
    {ERROR_FILE_EXISTS, std::errc::file_exists},
    {ERROR_ALREADY_EXISTS, std::errc::file_exists},
    {ERROR_DISK_FULL, std::errc::no_space_on_device},
    {ERROR_HANDLE_DISK_FULL, std::errc::no_space_on_device},
    {ERROR_FILENAME_EXCED_RANGE, std::errc::filename_too_long},
    {ERROR_INVALID_NAME, std::errc::invalid_argument},
    {ERROR_DIRECTORY, std::errc::invalid_argument},
    {ERROR_NO_UNICODE_TRANSLATION, std::errc::illegal_byte_sequence},
    {ERROR_NOT_ENOUGH_MEMORY, std::errc::not_enough_memory},
    {ERROR_OUTOFMEMORY, std::errc::not_enough_memory},
    {ERROR_PIPE_BUSY, std::errc::device_or_resource_busy},
    {ERROR_NOT_READY, std::errc::device_or_resource_busy},
    {ERROR_BROKEN_PIPE, std::errc::broken_pipe},
    {ERROR_NO_DATA, std::errc::broken_pipe},
    {ERROR_NOT_SAME_DEVICE, std::errc::cross_device_link},
};

std::string Utf8FromWide(std::wstring_view wide) {
    const int length = static_cast<int>(wide.size());
    const int needed =
        ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(needed), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), needed, nullptr, nullptr);
    return utf8;
}

// The system's text for a reason, in the user's language, without the full stop and line end
// that close it; empty when the system has none.
std::string SystemText(DWORD code) {
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    std::wstring_view text(buffer, length);
    while (!text.empty() && (std::iswspace(text.back()) || text.back() == L'.'))
        text.remove_suffix(1);
    std::string utf8 = Utf8FromWide(text);
    ::LocalFree(buffer);
    return utf8;
}

// The system's reasons as they are, told in its own words.
const std::error_category& SystemCategory() {
    static const class : public std::error_category {
    public:
        const char* name() const noexcept override { return "windows"; }
        std::string message(int code) const override {
            const std::string text = SystemText(static_cast<DWORD>(code));
            return text.empty() ? default_error_condition(code).message() : text;
        }
        std::error_condition default_error_condition(int code) const noexcept override {
            const auto* reason = std::find_if(
                std::begin(kSystemReasons), std::end(kSystemReasons),
                [code](const SystemReason& r) { return r.code == static_cast<DWORD>(code); });
            return reason != std::end(kSystemReasons) ? reason->error : std::errc::io_error;
        }
    } category;
    return category;
}

std::error_code ErrorOf(DWORD code) {
    return {static_cast<int>(code), SystemCategory()};
}

std::error_code LastError() {
    return ErrorOf(::GetLastError());
}

HANDLE Handle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// The path as the system's wide characters; false with the reason set when it is not UTF-8.
bool WidePath(const std::string& utf8, std::wstring& wide) {
    if (utf8.size() > INT_MAX) {
        ::SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return false;
    }
    const int length = static_cast<int>(utf8.size());
    const int needed =
        ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0);
    if (needed == 0 && length > 0)
        return false;
    wide.resize(static_cast<std::size_t>(needed));
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, wide.data(), needed);
    return true;
}

std::error_code Open(const std::string& path, DWORD access, DWORD share, DWORD disposition,
                     DWORD flags, std::intptr_t& handle) {
    std::wstring wide;
    if (!WidePath(path, wide))
        return LastError();
    const HANDLE opened =
        ::CreateFileW(wide.c_str(), access, share, nullptr, disposition, flags, nullptr);
    if (opened == INVALID_HANDLE_VALUE)
        return LastError();
    handle = reinterpret_cast<std::intptr_t>(opened);
    return {};
}

std::error_code KindOfHandle(HANDLE handle, FileKind& kind, std::uintmax_t& size) {
    size = 0;
    ::SetLastError(NO_ERROR);
    if (::GetFileType(handle) != FILE_TYPE_DISK) {
        if (::GetLastError() != NO_ERROR)
            return LastError();
        kind = FileKind::other;
        return {};
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(handle, &information))
        return LastError();
    if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        kind = FileKind::folder;
        return {};
    }
    kind = FileKind::regular;
    size = (std::uintmax_t{information.nFileSizeHigh} << 32) | information.nFileSizeLow;
    return {};
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// ReadFile and WriteFile take at most this many bytes at a time.
constexpr std::size_t kLargestTransfer = std::size_t{1} << 30;

}  // namespace

SystemFile::~SystemFile() {
    (void)Close();
}

std::error_code SystemFile::OpenToRead(const std::string& path) {
    // FILE_FLAG_BACKUP_SEMANTICS opens a folder too, so that Kind can tell what it is.
    return Open(path, GENERIC_READ, kShareAll, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, handle_);
}

std::error_code SystemFile::OpenToWrite(const std::string& path) {
    return Open(path, GENERIC_WRITE, kShareAll, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, handle_);
}

std::error_code SystemFile::CreateNew(const std::string& path) {
    return Open(path, GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, handle_);
}

std::error_code SystemFile::Kind(FileKind& kind, std::uintmax_t& size) const {
    return KindOfHandle(Handle(handle_), kind, size);
}

std::error_code SystemFile::Read(char* buffer, std::size_t size, std::size_t& got) {
    DWORD count = 0;
    if (!::ReadFile(Handle(handle_), buffer, static_cast<DWORD>(std::min(size, kLargestTransfer)),
                    &count, nullptr))
        return LastError();
    got = count;
    return {};
}

std::error_code SystemFile::WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!::WriteFile(Handle(handle_), bytes.data(),
                         static_cast<DWORD>(std::min(bytes.size(), kLargestTransfer)), &written,
                         nullptr))
            return LastError();
        bytes.remove_prefix(written);
    }
    return {};
}

std::error_code SystemFile::FlushToDisk() {
    // A device such as NUL has nothing to flush, and a pipe would wait for its reader.
    if (::GetFileType(Handle(handle_)) != FILE_TYPE_DISK)
        return {};
    return ::FlushFileBuffers(Handle(handle_)) ? std::error_code() : LastError();
}

std::error_code SystemFile::Close() {
    if (handle_ == kClosed)
        return {};
    const HANDLE handle = Handle(handle_);
    handle_ = kClosed;
    return ::CloseHandle(handle) ? std::error_code() : LastError();
}

std::error_code KindOfPath(const std::string& path, FileKind& kind) {
    // Opened with no access at all, only to ask what it is.
    std::intptr_t handle = -1;
    if (const std::error_code error =
            Open(path, 0, kShareAll, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, handle))
        return error;
    std::uintmax_t size = 0;
    const std::error_code error = KindOfHandle(Handle(handle), kind, size);
    ::CloseHandle(Handle(handle));
    return error;
}

std::error_code RenameOver(const std::string& from, const std::string& to) {
    std::wstring wideFrom;
    std::wstring wideTo;
    if (!WidePath(from, wideFrom) || !WidePath(to, wideTo))
        return LastError();
    // WRITE_THROUGH: the move is on the disk before the call returns.
    if (!::MoveFileExW(wideFrom.c_str(), wideTo.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return LastError();
    return {};
}

unsigned long CurrentProcessId() {
    return ::GetCurrentProcessId();
}

std::string UserDatabaseHome() {
    return {};
}

std::string ReasonText(const std::error_code& error) {
    // The standard library's file calls give errno values: told as the first of the system's
    // reasons that means the same.
    if (error.category() == std::generic_category()) {
        const auto* reason =
            std::find_if(std::begin(kSystemReasons), std::end(kSystemReasons),
                         [&error](const SystemReason& r) { return r.error == error; });
        if (reason != std::end(kSystemReasons))
            return ErrorOf(reason->code).message();
    }
    return error.message();
}

}  // namespace numora
