// Switches the process's number formatting to another locale for one test and back afterwards.
// A locale the system lacks is compiled with localedef into a folder of its own, which LOCPATH
// then names, so the test needs no root and no system-wide locale. On Windows, where numbers
// follow the decimal symbol of the user's regional settings rather than the C library's locale,
// that symbol becomes the locale's.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <string>

#include "tests/support/user_decimal_symbol.h"

namespace numora {

#ifdef _WIN32
class ScopedLocale {
public:
    // name as "de_DE.UTF-8": the locale "de-DE" of Windows.
    explicit ScopedLocale(const std::string& name) : symbol_(SymbolOf(name)) {}

    bool active() const { return symbol_.active(); }

private:
    static std::wstring SymbolOf(const std::string& name) {
        std::wstring locale(name.begin(),
                            name.begin() + static_cast<std::ptrdiff_t>(name.find('.')));
        std::replace(locale.begin(), locale.end(), L'_', L'-');
        return ScopedUserDecimalSymbol::OfLocale(locale.c_str());
    }

    ScopedUserDecimalSymbol symbol_;
};
#else
class ScopedLocale {
public:
    // name as "de_DE.UTF-8": the source locale and the character map joined by a dot.
    explicit ScopedLocale(const std::string& name)
        : previous_(std::setlocale(LC_NUMERIC, nullptr)), active_(Use(name)) {}
    ~ScopedLocale() { std::setlocale(LC_NUMERIC, previous_.c_str()); }

    bool active() const { return active_; }

private:
    static bool Use(const std::string& name) {
        if (std::setlocale(LC_NUMERIC, name.c_str()) == nullptr)
            Generate(name);
        return std::setlocale(LC_NUMERIC, name.c_str()) != nullptr;
    }

    static void Generate(const std::string& name) {
        static QTemporaryDir folder;
        const std::string::size_type dot = name.find('.');
        QProcess localedef;
        localedef.start(QStringLiteral("localedef"),
                        {QStringLiteral("-i"), QString::fromStdString(name.substr(0, dot)),
                         QStringLiteral("-f"), QString::fromStdString(name.substr(dot + 1)),
                         folder.filePath(QString::fromStdString(name))});
        localedef.waitForFinished(60000);
        setenv("LOCPATH", folder.path().toLocal8Bit().constData(), 1);
    }

    std::string previous_;
    bool active_;
};
#endif

}  // namespace numora
