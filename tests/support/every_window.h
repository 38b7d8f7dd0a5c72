// The texts that do not read in any window of the calculator: the main window with its menus, the
// options dialog, the about box and a catalog window with its three pages.
#pragma once

#include <string>

#include "tests/support/readable_texts.h"
#include "ui/catalog/catalog_window.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/main/main_window.h"

namespace numora {

inline QStringList UnreadableTextsOfEveryWindow(CalculatorWindow& window,
                                                const std::string& settingsPath) {
    OptionsDialog options(settingsPath, &window);
    AboutBox about(&window);
    CatalogWindow catalog(&window);
    QStringList found = UnreadableTexts(window);
    for (QWidget* other : std::initializer_list<QWidget*>{&options, &about, &catalog})
        found += UnreadableTexts(*other);
    return found;
}

}  // namespace numora
