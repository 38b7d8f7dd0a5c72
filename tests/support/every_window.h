// The texts that do not read, or do not show whole, in any window of the calculator: the main
// window with its menus and its find bar, the options dialog, the about box and a catalog window
// with its three pages.
#pragma once

#include <QTest>

#include "session/calculator_session.h"
#include "tests/support/catalog_layout_faults.h"
#include "tests/support/clipped_controls.h"
#include "tests/support/readable_texts.h"
#include "ui/catalog/catalog_window.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/main/main_window.h"

namespace numora {

inline QStringList UnreadableTextsOfEveryWindow(CalculatorWindow& window,
                                                CalculatorSession& session) {
    OptionsDialog options(session, &window);
    AboutBox about(&window);
    CatalogWindow catalog(&window);
    QStringList found = UnreadableTexts(window);
    for (QWidget* other : std::initializer_list<QWidget*>{&options, &about, &catalog})
        found += UnreadableTexts(*other);
    return found;
}

// Each fault as "window: fault", the main window's and those of the others shown over it.
inline QStringList ClippedTextsOfEveryWindow(CalculatorWindow& window, CalculatorSession& session) {
    QStringList found;
    const auto check = [&found](QWidget& shown, const auto& faultsOf) {
        shown.show();
        const QStringList faults = QTest::qWaitForWindowExposed(&shown)
                                       ? faultsOf(shown)
                                       : QStringList{QStringLiteral("not shown")};
        for (const QString& fault : faults)
            found << QStringLiteral("%1: %2").arg(shown.metaObject()->className(), fault);
    };
    check(window, [](const QWidget& shown) { return ClippedControls(shown); });
    // Once more with the find bar open between the history and the command line.
    QTest::keyClick(window.findChild<QWidget*>(QStringLiteral("commandLine")), Qt::Key_F,
                    Qt::ControlModifier);
    const QWidget* findField = window.findChild<QWidget*>(QStringLiteral("findField"));
    if (!QTest::qWaitFor([findField] { return findField->hasFocus(); }))
        found << QStringLiteral("the find bar did not open");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    check(window, [](const QWidget& shown) { return ClippedControls(shown); });
    OptionsDialog options(session, &window);
    options.LoadSettings();
    check(options, LayoutFaults);
    AboutBox about(&window);
    check(about, LayoutFaults);
    CatalogWindow catalog(&window);
    check(catalog, [&catalog](const QWidget&) { return LayoutFaultsOnEveryPage(catalog); });
    return found;
}

}  // namespace numora
