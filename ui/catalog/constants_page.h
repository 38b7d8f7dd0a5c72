// The "Constant" page: the constants by category with the chosen one's description, their values
// added to the command line or copied.
#pragma once

#include <optional>

#include "ui/catalog/catalog_page.h"

class QComboBox;
class QLabel;
class QListWidget;

namespace numora {

class PopupMenus;

class ConstantsPage : public CatalogPage {
    Q_OBJECT

public:
    // Add and Copy of the constants also form the menu of menuOwner, the window's page control.
    ConstantsPage(char separator, PopupMenus& menus, QWidget* menuOwner);

private:
    void ShowCategory();
    void ShowSelectedDescription();
    void AddSelected();
    void CopySelected();
    // The selected constant's value, as Add and Copy hand it out; none without a selection.
    std::optional<QString> SelectedValue() const;

    char separator_;
    QComboBox* category_;
    QLabel* description_;
    QListWidget* constants_;
};

}  // namespace numora
