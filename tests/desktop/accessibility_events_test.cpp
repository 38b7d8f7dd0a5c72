// What the windows tell a screen reader themselves, beyond what Qt's controls tell it, caught on a
// desktop with the accessibility bus, where Qt sends accessibility events: the chosen item of an
// options list, the chosen row of a catalog list that takes the focus, and the converter's result
// once typing pauses.
#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "session/calculator_session.h"
#include "tests/support/accessibility_events.h"
#include "tests/ui/catalog/catalog_window_fixture.h"
#include "ui/dialogs/options_dialog.h"

namespace numora {
namespace {

// Waits for a condition as long as a busy machine may need.
bool Eventually(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, 20000);
}

class ScreenReaderEventsTest : public CatalogWindowTest {
protected:
    void SetUp() override {
        // Qt's bridge to the accessibility bus connects once the application runs.
        ASSERT_TRUE(Eventually(&QAccessible::isActive)) << "no accessibility bus";
        CatalogWindowTest::SetUp();
    }

    void ExpectSpoken(const QStringList& expected) {
        EXPECT_TRUE(Eventually([&] { return events.Announcements() == expected; }))
            << events.Announcements().join(" | ").toStdString();
    }

    void ExpectLastFocused(const QString& name) {
        EXPECT_TRUE(Eventually([&] {
            return events.Focused().value(events.Focused().size() - 1) == name;
        })) << events.Focused().join(" | ").toStdString();
    }

    void Type(const char* field, const QString& text) {
        auto& edit = Control<QLineEdit>(field);
        edit.setFocus();
        QTest::keyClicks(&edit, text);
    }

    AccessibilityEvents events;
};

// Qt names a drop-down list by its chosen item, and a screen reader names it by its label
// instead: the item is announced as the list takes the focus and as the user changes it.
TEST_F(ScreenReaderEventsTest, AnOptionsListsChosenItemIsSpokenOnFocusAndAfterAChange) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CalculatorSession session(
        DataFiles{.settings = QDir(folder.path()).filePath("numora.ini").toStdString(),
                  .history = {},
                  .historyText = {}});
    OptionsDialog dialog(session, nullptr);
    dialog.LoadSettings();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto& decimals = NamedChild<QComboBox>(dialog, "decimals");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // from Cancel to Degree
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &decimals);
    ExpectSpoken({"10"});
    QTest::keyClick(&decimals, Qt::Key_Down);
    ExpectSpoken({"10", "11"});

    NamedChild<QComboBox>(dialog, "resultFontSize").setCurrentIndex(2);  // not the user's
    QCoreApplication::processEvents();
    EXPECT_EQ(events.Announcements(), QStringList({"10", "11"}));
}

// Qt tells a screen reader only that the list took the focus, which it then calls by its name and
// its number of rows; the chosen row is told after it.
TEST_F(ScreenReaderEventsTest, ACatalogListsChosenRowIsToldAsTheListTakesTheFocus) {
    Open();
    ExpectLastFocused("1 [m] = 100 [cm]");
    ShowPage(2);
    ExpectLastFocused("pi = 3.1415926535898 [1]");
    ShowPage(1);
    auto& factors = Control<QListWidget>("factors");
    factors.setCurrentRow(3);
    Control<QLineEdit>("upperField").setFocus();
    factors.setFocus();
    ExpectLastFocused("1 [m] = 0.0006213712 [mi]");
}

TEST_F(ScreenReaderEventsTest, TheConvertedValueIsSpokenWithItsUnitOnceTypingPauses) {
    Open();
    Type("upperField", "25");
    EXPECT_TRUE(events.Announcements().isEmpty());  // not at every key
    ExpectSpoken({"2500 cm"});

    Type("upperField", "-x");  // unfinished: nothing to speak
    EXPECT_EQ(Control<QLineEdit>("lowerField").text(), "");
    Control<QLineEdit>("upperField").setText("3");
    ExpectSpoken({"2500 cm", "300 cm"});

    Control<QListWidget>("factors").setCurrentRow(11);  // 1 [in] = 2.54 [cm]: 3 in
    ExpectSpoken({"2500 cm", "300 cm", "7.62 cm"});
    Control<QLineEdit>("lowerField").clear();
    Type("lowerField", "5.08");
    QTest::keyClick(&Control<QLineEdit>("lowerField"), Qt::Key_Return);
    EXPECT_EQ(Control<QLineEdit>("upperField").text(), "2");
    ExpectSpoken({"2500 cm", "300 cm", "7.62 cm", "2 in"});
}

}  // namespace
}  // namespace numora
