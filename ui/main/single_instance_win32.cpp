// The endpoint on Windows: a named pipe. Pipe names are shared by all accounts, so the name
// carries the user's security identifier, the pipe admits the user alone, and a pipe that another
// account made first under that name is not taken for the user's window. The lock lies in the
// user's own application data folder.
#include <windows.h>
// after windows.h, which it needs
#include <sddl.h>

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <vector>

#include "ui/main/single_instance.h"

namespace numora {
namespace {

// The TOKEN_USER record of process, or nothing when it cannot be read.
std::vector<BYTE> TokenUserOf(HANDLE process) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> user(size);
    if (size == 0 || !GetTokenInformation(token, TokenUser, user.data(), size, &size))
        user.clear();
    CloseHandle(token);
    return user;
}

PSID SidOf(std::vector<BYTE>& tokenUser) {
    return reinterpret_cast<TOKEN_USER*>(tokenUser.data())->User.Sid;
}

QString ThisUsersSid() {
    std::vector<BYTE> user = TokenUserOf(GetCurrentProcess());
    LPWSTR text = nullptr;
    if (user.empty() || !ConvertSidToStringSidW(SidOf(user), &text))
        return {};
    const QString sid = QString::fromWCharArray(text);
    LocalFree(text);
    return sid;
}

}  // namespace

InstanceEndpoint InstanceEndpointFor(const DataFiles& files) {
    const QString sid = ThisUsersSid();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (sid.isEmpty() || !QDir().mkpath(folder))
        return {};
    const QString name = InstanceEndpointName(files);
    return {name + u'-' + sid, QDir(folder).filePath(name + QStringLiteral(".lock"))};
}

bool ServedByThisUser(const QLocalSocket& socket) {
    ULONG serverId = 0;
    if (!GetNamedPipeServerProcessId(reinterpret_cast<HANDLE>(socket.socketDescriptor()),
                                     &serverId))
        return false;
    // A process of another account mostly keeps its token, and often itself, out of reach.
    const HANDLE server = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, serverId);
    if (server == nullptr)
        return false;
    std::vector<BYTE> serverUser = TokenUserOf(server);
    CloseHandle(server);
    std::vector<BYTE> thisUser = TokenUserOf(GetCurrentProcess());
    return !serverUser.empty() && !thisUser.empty() && EqualSid(SidOf(serverUser), SidOf(thisUser));
}

}  // namespace numora
