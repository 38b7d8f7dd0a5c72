// The folder for a user's runtime files, such as the endpoint by which a running window answers
// later starts: one that only the user can create files in, since another account that could
// would be able to pose as the user's window. Built on POSIX systems only.
#pragma once

#include <QString>
#include <QStringList>

namespace numora {

// The folders to try, best first: $XDG_RUNTIME_DIR when it names an absolute path (the session
// makes it for the user alone), then a folder named after the user's id in the temporary folder.
QStringList RuntimeFolderChoices(const QString& xdgRuntimeDir, const QString& tempFolder,
                                 uint userId);

// Makes folder, with mode 0700, when it is missing. True when it is then a real folder, not a
// link, owned by the user and writable by no other account.
bool MakePrivateFolder(const QString& folder);

// The first of this process's choices that is private, or an empty text when other accounts have
// taken them all.
QString PrivateRuntimeFolder();

}  // namespace numora
