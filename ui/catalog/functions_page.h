// The "Functions" page: the function entries by category or by search, added to the command line
// or copied.
#pragma once

#include <optional>

#include "ui/catalog/catalog_page.h"

class QComboBox;
class QLineEdit;
class QListWidget;

namespace numora {

class PopupMenus;

class FunctionsPage : public CatalogPage {
    Q_OBJECT

public:
    explicit FunctionsPage(PopupMenus& menus);

private:
    void ShowCategory();
    void ShowSearchResults();
    void AddSelected();
    void CopySelected();
    // The selected row's entry, as Add and Copy hand it out; none without a selection.
    std::optional<QString> SelectedEntry() const;

    QLineEdit* search_;
    QComboBox* category_;
    QListWidget* functions_;
};

}  // namespace numora
