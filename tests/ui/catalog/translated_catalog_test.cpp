// The catalog's words pass through translation; what its rows hand out does not.
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QMenu>

#include "tests/support/marking_translator.h"
#include "tests/ui/catalog/catalog_window_fixture.h"

namespace numora {
namespace {

// Opens the catalog under a translator that puts brackets around what it translates, and checks
// which texts come out marked. Titles, buttons, menus, category names, descriptions and status
// lines must carry the marks; rows, units and the texts Add inserts must not. The window is driven
// through the fixture's helpers as in the untranslated tests, so the expected texts differ from
// theirs only by the brackets.
class TranslatedCatalogTest : public CatalogWindowTest {
protected:
    // The texts of a menu that a right click on control opens.
    static QStringList MenuTexts(QWidget& control) {
        control.setFocus();
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
        QApplication::sendEvent(&control, &click);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Without a menu the result is an empty list, which fails the caller's comparison instead
        // of reading through a null pointer.
        if (menu == nullptr)
            return {};
        QStringList texts;
        for (const QAction* item : menu->actions())
            texts.append(item->text());
        menu->close();
        return texts;
    }

    // No test refers to this member: its construction alone has to put the marks in place. As a
    // member it exists before a test calls Open, and it outlives the window, which TearDown
    // deletes before the fixture's members are destroyed.
    MarkingTranslator translator;
};

TEST_F(TranslatedCatalogTest, TheWindowsWordsAreTranslated) {
    Open();
    EXPECT_EQ(window->windowTitle(), "[Catalog]");
    const auto& pages = Control<QTabWidget>("pages");
    EXPECT_EQ(pages.tabText(0), "[Functions]");
    EXPECT_EQ(pages.tabText(1), "[Conversion factors]");
    EXPECT_EQ(pages.tabText(2), "[Constant]");
    // One pair of brackets encloses number and words, so the sentence is translated as a whole and
    // not pieced together.
    EXPECT_EQ(Status(), "[318 conversion factors.]");
    for (const char* box : {"functionCategoryBox", "conversionCategoryBox", "constantCategoryBox"})
        EXPECT_EQ(Control<QGroupBox>(box).title(), "[Show by category]") << box;
    EXPECT_EQ(Control<QGroupBox>("searchBox").title(), "[Search function]");
    for (const char* page : {"function", "conversion", "constant"}) {
        const QString name = QString::fromLatin1(page);
        EXPECT_EQ(Control<QPushButton>(qPrintable(name + "CopyButton")).text(), "[C&opy]");
        EXPECT_EQ(Control<QPushButton>(qPrintable(name + "AddButton")).text(), "[&Add]");
        EXPECT_EQ(Control<QPushButton>(qPrintable(name + "CloseButton")).text(), "[&Close]");
    }
    EXPECT_EQ(Control<QPushButton>("convertButton").text(), "[Co&nvert]");
    EXPECT_EQ(Control<QLineEdit>("lowerField").toolTip(), "[Press ENTER to convert]");
    EXPECT_EQ(MenuTexts(*Control<QListWidget>("factors").viewport()),
              QStringList({"[Add]", "[Copy]"}));
    EXPECT_EQ(MenuTexts(Control<QLineEdit>("upperField")),
              QStringList({"[Copy]", "[Select all]", "[Delete]"}));

    Choose("conversionCategory", 7);
    EXPECT_EQ(Control<QComboBox>("conversionCategory").currentText(), "[Length]");
    // With a category chosen the status line has its own wording, with a capital C, so it is a
    // second text to translate.
    EXPECT_EQ(Status(), "[30 Conversion factors.]");

    ShowPage(0);
    EXPECT_EQ(Status(), "[35 functions.]");
    ShowPage(2);
    EXPECT_EQ(Status(), "[28 constant.]");
    EXPECT_EQ(Control<QLabel>("description").text(), "[Archimedes' Constant.]");
    Choose("constantCategory", 2);
    EXPECT_EQ(Control<QComboBox>("constantCategory").currentText(), "[Physical constants]");
    EXPECT_EQ(Control<QLabel>("description").text(), "[Speed of light in vacuum.]");
}

// Each page's category list chosen by its translated name, then its first row added: the rows,
// units and what Add inserts are the tables' own.
TEST_F(TranslatedCatalogTest, RowsUnitsAndAddedTextsStayUntranslated) {
    Open();
    struct Case {
        int page;
        const char* category;
        int choice;
        const char* chosen;
        const char* list;
        const char* firstRow;
        const char* addButton;
        const char* added;
    };
    for (const Case& test :
         {Case{0, "functionCategory", 5, "[Trigonometry]", "functions", "acos()",
               "functionAddButton", "acos()"},
          Case{1, "conversionCategory", 2, "[Angle]", "factors", "1 [°] = 0.0174532925199 [rad]",
               "conversionAddButton", "0.0174532925199"},
          Case{2, "constantCategory", 1, "[Mathematical constants]", "constants",
               "pi = 3.1415926535898 [1]", "constantAddButton", "3.1415926535898"}}) {
        SCOPED_TRACE(test.category);
        ShowPage(test.page);
        Choose(test.category, test.choice);
        EXPECT_EQ(Control<QComboBox>(test.category).currentText(), test.chosen);
        EXPECT_EQ(Rows(Control<QListWidget>(test.list)).value(0), test.firstRow);
        commandLine.clear();
        QTest::mouseClick(&Control<QPushButton>(test.addButton), Qt::LeftButton);
        EXPECT_EQ(commandLine.text(), test.added);
    }
    ShowPage(1);
    auto& factors = Control<QListWidget>("factors");
    // Refilling the list by category leaves the old units standing, so a row has to be chosen. Row
    // 0 is already selected and clicking it would change nothing, hence row 1.
    QTest::mouseClick(factors.viewport(), Qt::LeftButton, {},
                      factors.visualItemRect(factors.item(1)).center());
    // These brackets are the unit's own and not the translator's mark; a translated unit would
    // show two pairs.
    EXPECT_EQ(Control<QLabel>("upperUnit").text(), "[°]");
    EXPECT_EQ(Control<QLabel>("lowerUnit").text(), "[grad]");
}

}  // namespace
}  // namespace numora
