// Starts the programs' texts in a user's language for one test, as the program does at start:
// the variables the language is read from are set, and the translations installed into the
// application; afterwards the translations go and the variables are as they were. On Windows
// the language is the user's display language, which no variable sets: there the texts stay
// English and active() says so.
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <map>
#include <string>

#include "translations/translations.h"

namespace numora {

// The variables a POSIX program reads its language from, with their values; those left out are
// unset.
using LanguageEnvironment = std::map<std::string, QString>;

// The environment of a user of language ("de", "pt_BR"): LANGUAGE names it, and LANG is its
// locale ("de_DE.UTF-8").
inline LanguageEnvironment SpeakerOf(const QString& language) {
    return {{"LANGUAGE", language}, {"LANG", QLocale(language).name() + QStringLiteral(".UTF-8")}};
}

class ScopedUiLanguage {
public:
    explicit ScopedUiLanguage(const LanguageEnvironment& environment) {
#ifndef Q_OS_WIN
        for (const char* name : kVariables) {
            if (qEnvironmentVariableIsSet(name))
                previous_[name] = qEnvironmentVariable(name);
            const auto value = environment.find(name);
            if (value != environment.end())
                qputenv(name, value->second.toLocal8Bit());
            else
                qunsetenv(name);
        }
        InstallTranslations(*QCoreApplication::instance());
        active_ = true;
#else
        Q_UNUSED(environment);
#endif
    }
    ~ScopedUiLanguage() {
        // A translator removes itself from the application as it goes.
        const auto translators =
            QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
        qDeleteAll(translators);
        if (!active_)
            return;
        for (const char* name : kVariables) {
            const auto value = previous_.find(name);
            if (value != previous_.end())
                qputenv(name, value->second.toLocal8Bit());
            else
                qunsetenv(name);
        }
    }
    ScopedUiLanguage(const ScopedUiLanguage&) = delete;
    ScopedUiLanguage& operator=(const ScopedUiLanguage&) = delete;

    // Whether the environment chose the language.
    bool active() const {
        return active_;
    }

private:
    static constexpr const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

    LanguageEnvironment previous_;
    bool active_ = false;
};

}  // namespace numora
