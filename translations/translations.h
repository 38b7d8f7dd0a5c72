// The language of the programs' texts: the user's own, when Numora speaks it, and English
// otherwise.
#pragma once

#include <QStringList>
#include <functional>

class QCoreApplication;

namespace numora {

// The languages the user asked for, most wanted first, as POSIX programs read them from the
// environment: LANGUAGE's list, unless the messages' locale (LC_ALL, else LC_MESSAGES, else
// LANG) is "C" or "POSIX", which turns every translation off; then that locale itself. A name
// keeps its region and loses its character map and modifier ("de_DE.UTF-8" gives "de_DE").
QStringList PosixUiLanguages(const std::function<QString(const char*)>& environment);

// Installs into the application the translations of the first language asked for that Numora
// speaks, its own and Qt's (for the standard buttons of message boxes), from the list of
// PosixUiLanguages on POSIX systems and of the user's display languages on Windows. English asked
// for before any other, or no language Numora speaks, leaves the English texts.
void InstallTranslations(QCoreApplication& application);

}  // namespace numora
