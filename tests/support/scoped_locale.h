// Switches the process's number formatting to another locale for one test and back afterwards.
// A locale the system lacks is compiled with localedef into a folder of its own, which LOCPATH
// then names, so the test needs no root and no system-wide locale. Windows knows every locale,
// by its name without the character map: "de_DE" (or "de-DE", as its newer C libraries spell it).
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <string>

namespace numora {

class ScopedLocale {
public:
    // name as "de_DE.UTF-8": the source locale and the character map joined by a dot.
    explicit ScopedLocale(const std::string& name)
        : previous_(std::setlocale(LC_NUMERIC, nullptr)), active_(Use(name)) {}
    ~ScopedLocale() { std::setlocale(LC_NUMERIC, previous_.c_str()); }

    bool active() const { return active_; }

private:
    static bool Use(const std::string& name) {
        if (std::setlocale(LC_NUMERIC, name.c_str()) != nullptr)
            return true;
#ifdef _WIN32
        std::string windowsName = name.substr(0, name.find('.'));
        if (std::setlocale(LC_NUMERIC, windowsName.c_str()) != nullptr)
            return true;
        std::replace(windowsName.begin(), windowsName.end(), '_', '-');
        return std::setlocale(LC_NUMERIC, windowsName.c_str()) != nullptr;
#else
        Generate(name);
        return std::setlocale(LC_NUMERIC, name.c_str()) != nullptr;
#endif
    }

#ifndef _WIN32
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
#endif

    std::string previous_;
    bool active_;
};

}  // namespace numora
