// The "Functions" page: the function entries by category or by search, added to the command line
// or copied.
#pragma once

#include <QLineEdit>
#include <QPointer>

#include "ui/catalog/catalog_page.h"

class QComboBox;
class QListWidget;

namespace numora {

class PopupMenus;

class FunctionsPage : public CatalogPage {
    Q_OBJECT

public:
    FunctionsPage(QLineEdit* commandLine, PopupMenus& menus);

private:
    void cbcategoryChange();
    void edtsfChange();
    void bbaddClick();
    void bbcopyClick();

    QPointer<QLineEdit> commandLine_;
    QLineEdit* edtsf;
    QComboBox* cbcategory;
    QListWidget* lbfunctions;
};

}  // namespace numora
