// The windows the calculator opens: the options dialog with the re-read after it, the about box
// and the catalog.
#include <QComboBox>
#include <QFontDatabase>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <fstream>

#include "settings/ini_file.h"
#include "tests/ui/main/window_fixture.h"
#include "ui/catalog/catalog_window.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/options_dialog.h"

namespace numora {
namespace {

class WindowOpenersTest : public WindowTest {
protected:
    static void Click(QWidget& dialog, const char* name) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
    }
    void WriteSettings(const std::string& text) {
        std::ofstream(FilePath("numora.ini"), std::ios::binary) << text;
    }
    int LineHeight() const { return List().visualRect(List().model()->index(0, 0)).height(); }
};

TEST_F(WindowOpenersTest, OkOnRadianTakesEffectAtOnce) {
    PressWithDialog("optionsButton", [](QWidget& dialog) {
        dialog.findChild<QRadioButton*>(QStringLiteral("radian"))->setChecked(true);
        dialog.findChild<QComboBox*>(QStringLiteral("resultFontSize"))->setCurrentIndex(2);  // 11
        dialog.findChild<QComboBox*>(QStringLiteral("expressionFontSize"))
            ->setCurrentIndex(6);  // 14
        Click(dialog, "ok");
    });
    EXPECT_FALSE(session->DegreeMode());
    EXPECT_EQ(window->PanelText(0), "Angle: Radian");
    EXPECT_EQ(Line().font().pointSize(), 14);
    SetLine("sin(pi/2)", 0);
    Press("enterButton");
    EXPECT_EQ(HistoryLines().at(1), "   1");
    EXPECT_EQ(LineHeight(), 16);
}

// Cancel writes nothing, but whatever the file holds by then is read and applied.
TEST_F(WindowOpenersTest, CancelReadsTheFileAsItStands) {
    WriteSettings("[Options]\nDecimals=40\n[Result Font]\nSize=9\n");
    PressWithDialog("optionsButton", [](QWidget& dialog) { Click(dialog, "cancel"); });
    EXPECT_EQ(window->PanelText(0), "Angle: Deg");  // a missing angle reads "Deg" here
    EXPECT_TRUE(session->DegreeMode());             // which leaves the mode as it was
    EXPECT_EQ(window->PanelText(1), "Decimal presicion: 40");
    EXPECT_EQ(ReadIniFile(FilePath("numora.ini")),
              "[Options]\nDecimals=40\n[Result Font]\nSize=9\n");

    // OK then writes the empty digits list as an empty value, which reads as 10.
    PressWithDialog("optionsButton", [](QWidget& dialog) { Click(dialog, "ok"); });
    EXPECT_EQ(window->PanelText(1), "Decimal presicion: 10");
    EXPECT_EQ(window->PanelText(0), "Angle: Degree");  // the dialog reads a missing angle so
}

TEST_F(WindowOpenersTest, TheAboutBoxOpensModallyAndCloses) {
    PressWithDialog("helpButton", [](QWidget& dialog) {
        EXPECT_NE(qobject_cast<AboutBox*>(&dialog), nullptr);
        Click(dialog, "ok");
    });
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(WindowOpenersTest, EachCatalogPressOpensAnotherWindowBesideTheCalculator) {
    Press("catalogButton");
    Press("catalogButton");
    const QList<CatalogWindow*> catalogs = window->findChildren<CatalogWindow*>();
    ASSERT_EQ(catalogs.size(), 2);
    for (CatalogWindow* catalog : catalogs) {
        EXPECT_TRUE(catalog->isVisible() && catalog->isWindow());
        EXPECT_EQ(catalog->parentWidget(), window.get());  // kept above the calculator
    }
    // Without fonts (the offscreen platform on Windows) every character is a wide box: the catalog
    // grows to show its texts whole and no longer fits beside the calculator on the small screen.
    if (!QFontDatabase::families().isEmpty()) {
        const QRect calculator = window->frameGeometry();
        EXPECT_EQ(catalogs[0]->pos(), QPoint(calculator.right() + 1, calculator.top()));
        EXPECT_EQ(catalogs[1]->pos(), catalogs[0]->pos() + QPoint(32, 32));
    }
    for (CatalogWindow* catalog : catalogs)
        catalog->close();
}

TEST_F(WindowOpenersTest, TheCatalogsAddFillsTheCommandLineAndBringsTheCalculatorBack) {
    SetLine("2*x", 2, 1);
    Press("catalogButton");
    auto* catalog = window->findChild<CatalogWindow*>();
    ASSERT_NE(catalog, nullptr);
    catalog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(catalog));
    catalog->findChild<QTabWidget*>("pages")->setCurrentIndex(2);
    catalog->findChild<QListWidget*>("constants")->setCurrentRow(4);
    QTest::mouseClick(catalog->findChild<QPushButton*>("constantAddButton"), Qt::LeftButton);
    EXPECT_EQ(Line().text(), "2*2.99792458E8");
    EXPECT_EQ(Line().cursorPosition(), 14);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(Focused(), &Line());
    catalog->close();
}

}  // namespace
}  // namespace numora
