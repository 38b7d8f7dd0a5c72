// The layout faults of a catalog window on each of its three pages, the converter's unit labels
// holding its longest unit, and the lists' rows cut short.
#pragma once

#include <QListWidget>
#include <QTabWidget>

#include "tests/support/layout_faults.h"
#include "tests/support/named_child.h"
#include "ui/catalog/catalog_window.h"

namespace numora {

// The row of the converter's factors whose units are the longest.
inline int LongestUnitRow(const QListWidget& factors) {
    return factors.row(factors.findItems(QStringLiteral("mi/hour*s"), Qt::MatchContains).value(0));
}

// "name rows cut" for each shown list of page whose widest row is wider than the list shows.
inline QStringList CutRows(const QWidget& page) {
    QStringList faults;
    for (const QListWidget* list : page.findChildren<QListWidget*>()) {
        if (list->isVisible() && list->sizeHintForColumn(0) > list->viewport()->width())
            faults << LayoutName(*list) + " rows cut";
    }
    return faults;
}

inline QStringList LayoutFaultsOnEveryPage(CatalogWindow& catalog) {
    auto& factors = NamedChild<QListWidget>(catalog, "factors");
    factors.setCurrentRow(LongestUnitRow(factors));
    auto& pages = NamedChild<QTabWidget>(catalog, "pages");
    QStringList faults;
    for (int page = 0; page < pages.count(); ++page) {
        pages.setCurrentIndex(page);
        SettleLayouts(catalog);
        faults += LayoutFaults(catalog);
        faults += CutRows(*pages.currentWidget());
    }
    faults.removeDuplicates();
    return faults;
}

}  // namespace numora
