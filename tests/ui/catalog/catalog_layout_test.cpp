// The catalog window laid out: at its design font each page keeps the places it was drawn with, in
// a window of that one size; at a larger desktop font it grows and every text shows whole.
#include <QFontDatabase>

#include "tests/support/catalog_layout_faults.h"
#include "tests/support/spoken_name.h"
#include "tests/ui/catalog/catalog_window_fixture.h"

namespace numora {
namespace {

class CatalogLayoutTest : public CatalogWindowTest {
protected:
    QRect PlaceInPage(const char* name) {
        const auto& control = Control<QWidget>(name);
        const QWidget* page = Control<QTabWidget>("pages").currentWidget();
        return {control.mapTo(page, QPoint()), control.size()};
    }
};

TEST_F(CatalogLayoutTest, AtTheDesignFontThePagesKeepTheirPlaces) {
    if (QFontDatabase::families().isEmpty())
        GTEST_SKIP() << "no fonts here (the offscreen platform on Windows): every character is a "
                        "wide box, and the texts do not fit the design";
    Open();
    struct Place {
        int page;
        const char* control;
        QRect rect;
    };
    const Place places[] = {
        {0, "searchBox", {0, 4, 287, 45}},
        {0, "functionCategoryBox", {0, 52, 287, 45}},
        {0, "functions", {2, 104, 283, 253}},
        {0, "functionCopyButton", {4, 368, 75, 25}},
        {0, "functionAddButton", {92, 368, 75, 25}},
        {0, "functionCloseButton", {208, 368, 75, 25}},
        {1, "conversionCategoryBox", {0, 4, 287, 45}},
        {1, "upperField", {104, 56, 119, 21}},
        {1, "convertButton", {12, 72, 75, 25}},
        {1, "valueSeparator", {104, 84, 173, 2}},
        {1, "lowerField", {104, 92, 119, 21}},
        {1, "factors", {2, 122, 283, 235}},
        {1, "conversionCopyButton", {4, 368, 75, 25}},
        {1, "conversionCloseButton", {208, 368, 75, 25}},
        {2, "constantCategoryBox", {0, 4, 287, 45}},
        {2, "descriptionBox", {0, 56, 287, 41}},
        {2, "constants", {2, 104, 283, 253}},
        {2, "constantAddButton", {92, 368, 75, 25}},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.control);
        ShowPage(place.page);
        EXPECT_EQ(PlaceInPage(place.control), place.rect);
    }
    EXPECT_EQ(Control<QTabWidget>("pages").currentWidget()->size(), QSize(295, 402));
    EXPECT_EQ(window->size(), QSize(303, 452));
    EXPECT_EQ(window->minimumSize(), window->size());
    EXPECT_EQ(window->maximumSize(), window->size());

    // Each unit stands 3 pixels right of its field, centred on it.
    ShowPage(1);
    auto& factors = Control<QListWidget>("factors");
    factors.setCurrentRow(LongestUnitRow(factors));
    SettleLayouts(*window);
    for (const char* unit : {"upperUnit", "lowerUnit"}) {
        SCOPED_TRACE(unit);
        const QRect label = PlaceInPage(unit);
        EXPECT_EQ(label.left(), 226);
        EXPECT_EQ(label.width(), Control<QLabel>(unit).sizeHint().width());
    }
    EXPECT_NEAR(PlaceInPage("upperUnit").center().y(), PlaceInPage("upperField").center().y(), 1);
}

// A larger text size of the desktop reaches the window through the application's font, by which
// every window's measures grow alike: at twice the usual size, 11 points or more, the window is
// more than half as large again.
TEST_F(CatalogLayoutTest, TwiceTheDesktopsFontGrowsTheWindowAndLeavesEveryTextWhole) {
    if (QFontDatabase::families().isEmpty())
        GTEST_SKIP() << "no fonts here (the offscreen platform on Windows): every character is a "
                        "wide box, wider than any row of the design at this size";
    const QSize designed = Open().size();
    delete window;
    window = nullptr;
    const ScopedApplicationFont twice(22);
    Open();
    EXPECT_EQ(LayoutFaultsOnEveryPage(*window).join(u'\n').toStdString(), "");
    EXPECT_GT(window->width(), designed.width() * 3 / 2);
    EXPECT_GT(window->height(), designed.height() * 3 / 2);
}

TEST_F(CatalogLayoutTest, ALargerApplicationFontLeavesEveryTextWhole) {
    const ScopedApplicationFont larger(16);
    Open();
    EXPECT_EQ(LayoutFaultsOnEveryPage(*window).join(u'\n').toStdString(), "");
    EXPECT_GT(window->width(), 303 * 13 / 10);
}

// What a screen reader calls each control: the lists, fields and buttons all by a name of their
// own on their page.
TEST_F(CatalogLayoutTest, EveryControlHasANameOfItsOwn) {
    Open();
    const std::pair<const char*, const char*> named[] = {
        {"search", "Search function"},
        {"functionCategory", "Function category"},
        {"functions", "Functions"},
        {"conversionCategory", "Conversion category"},
        {"upperField", "Value in the first unit"},
        {"lowerField", "Value in the second unit"},
        {"factors", "Conversion factors"},
        {"constantCategory", "Constant category"},
        {"constants", "Constants"},
        {"functionAddButton", "Add"},
        {"convertButton", "Convert"},
    };
    for (const auto& [control, name] : named)
        EXPECT_EQ(SpokenName(Control<QWidget>(control)), name);

    for (QWidget* page : Control<QTabWidget>("pages").findChildren<CatalogPage*>()) {
        QStringList names;
        for (QWidget* control : page->findChildren<QWidget*>()) {
            const bool takesInput =
                control->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(control);
            if (!takesInput || control->window() != window)  // not the drop-down lists' popups
                continue;
            const QString name = SpokenName(*control);
            EXPECT_FALSE(name.isEmpty()) << control->objectName().toStdString();
            names << name;
        }
        const qsizetype count = names.size();
        names.removeDuplicates();
        EXPECT_EQ(names.size(), count) << page->objectName().toStdString();
    }
}

}  // namespace
}  // namespace numora
