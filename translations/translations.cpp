#include "translations/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "translations/user_languages.h"

namespace numora {
namespace {

// Numora's translations lie in its resources; Qt's beside Qt's libraries, or, on Windows, in the
// folder "translations" beside the program.
QString QtTranslationsFolder() {
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

// Loads file prefix+language from folder, as "de_DE" and then "de" whether the language is
// spelled "de_DE" or "de-DE", into a translator that the application owns and consults; false
// when there is no such file.
bool Install(QCoreApplication& application, const QString& prefix, const QString& language,
             const QString& folder) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(prefix + QLocale(language).name(), folder, QStringLiteral("_"))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

}  // namespace

void InstallTranslations(QCoreApplication& application) {
    for (const std::string& name : UserUiLanguages()) {
        if (IsEnglish(name))
            return;
        const QString language = QString::fromStdString(name);
        if (Install(application, QStringLiteral("numora_"), language, QStringLiteral(":/i18n"))) {
            Install(application, QStringLiteral("qtbase_"), language, QtTranslationsFolder());
            return;
        }
    }
}

}  // namespace numora
