// The "Functions" page: the function entries by category or by search, added to the command line
// or copied.
#pragma once

#include "ui/catalog/catalog_page.h"

class QComboBox;
class QLineEdit;
class QListWidget;

namespace numora {

class PopupMenus;

class FunctionsPage : public CatalogPage {
    Q_OBJECT

public:
    FunctionsPage(PopupMenus& menus);

private:
    void ShowCategory();
    void ShowSearchResults();
    void AddSelected();
    void CopySelected();

    QLineEdit* search_;
    QComboBox* category_;
    QListWidget* functions_;
};

}  // namespace numora
