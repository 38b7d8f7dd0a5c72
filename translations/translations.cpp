#include "translations/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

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

QStringList UiLanguages() {
#ifdef Q_OS_WIN
    return QLocale::system().uiLanguages();
#else
    return PosixUiLanguages([](const char* name) { return qEnvironmentVariable(name); });
#endif
}

bool IsEnglish(const QString& language) {
    static const QRegularExpression english(QStringLiteral("^en([_-]|$)"));
    return english.match(language).hasMatch();
}

QString WithoutCharacterMap(const QString& locale) {
    static const QRegularExpression mapOrModifier(QStringLiteral("[.@]"));
    return locale.left(locale.indexOf(mapOrModifier));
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

QStringList PosixUiLanguages(const std::function<QString(const char*)>& environment) {
    QString messages;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = WithoutCharacterMap(environment(name));
        if (!messages.isEmpty())
            break;
    }
    if (messages.isEmpty() || messages == QLatin1String("C") || messages == QLatin1String("POSIX"))
        return {};
    QStringList languages;
    for (const QString& language : environment("LANGUAGE").split(u':', Qt::SkipEmptyParts))
        languages << WithoutCharacterMap(language);
    languages << messages;
    return languages;
}

void InstallTranslations(QCoreApplication& application) {
    for (const QString& language : UiLanguages()) {
        if (IsEnglish(language))
            return;
        if (Install(application, QStringLiteral("numora_"), language, QStringLiteral(":/i18n"))) {
            Install(application, QStringLiteral("qtbase_"), language, QtTranslationsFolder());
            return;
        }
    }
}

}  // namespace numora
