// The language of the programs' texts: the user's own, when Numora speaks it, and English
// otherwise.
#pragma once

class QCoreApplication;

namespace numora {

// Installs into the application the translations of the first language asked for that Numora
// speaks, its own and Qt's (for the standard buttons of message boxes), from the list of
// UserUiLanguages. English asked for before any other, or no language Numora speaks, leaves the
// English texts.
void InstallTranslations(QCoreApplication& application);

}  // namespace numora
