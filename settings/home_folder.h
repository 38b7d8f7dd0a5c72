// The user's home folder, below which the user's own files go.
#pragma once

#include <functional>
#include <string>

namespace numora {

// The home folder that HOME names (`homeVariable`, as getenv gives it) when it is an absolute
// folder other than the root; otherwise the one of the user's entry in the password database
// (what `databaseHome` gives, empty where there is none), under the same rule. Services, cron
// jobs and sudo may start a program without HOME. Empty when neither gives one, so that nothing
// of the user's is made at the root of the file system. The database, which may be a network
// service, is only asked when HOME does not do.
std::string HomeFolderOf(const char* homeVariable,
                         const std::function<std::string()>& databaseHome);

// HomeFolderOf this process's HOME and its user's entry in the password database.
std::string HomeFolder();

}  // namespace numora
