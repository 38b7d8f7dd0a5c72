// The dialogs' layouts at the designed font and at a larger one: every control shows its text
// whole, inside its parent and clear of the controls beside it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>

#include "session/calculator_session.h"
#include "tests/support/layout_faults.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/options_dialog.h"

namespace numora {
namespace {

// A session's files with the settings file in folder, the only one the options dialog touches.
DataFiles SettingsIn(const QTemporaryDir& folder) {
    return {.settings = QDir(folder.path()).filePath(QStringLiteral("numora.ini")).toStdString(),
            .history = {},
            .historyText = {}};
}

class DialogLayoutTest : public ::testing::TestWithParam<int> {
protected:
    // The dialog shown with its texts at the parameter's point size, 8 being the design's.
    void Show(QDialog& dialog) {
        ScaleFonts(dialog, GetParam() / 8.0);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    QTemporaryDir folder_;
};

TEST_P(DialogLayoutTest, TheAboutBoxShowsEveryTextWhole) {
    AboutBox box;
    Show(box);
    EXPECT_EQ(LayoutFaults(box).join(u'\n').toStdString(), "");
}

TEST_P(DialogLayoutTest, TheOptionsShowEveryTextWholeWithTheListsInOneColumn) {
    CalculatorSession session(SettingsIn(folder_));
    OptionsDialog dialog(session, nullptr);
    Show(dialog);
    EXPECT_EQ(LayoutFaults(dialog).join(u'\n').toStdString(), "");
    const QList<QComboBox*> lists = dialog.findChildren<QComboBox*>();
    ASSERT_EQ(lists.size(), 5);
    for (const QComboBox* list : lists) {
        EXPECT_EQ(list->mapTo(&dialog, QPoint()).x(), lists[0]->mapTo(&dialog, QPoint()).x())
            << list->objectName().toStdString();
    }

    // Each colour's name has room right of its swatch.
    auto* colors = dialog.findChild<QComboBox*>(QStringLiteral("expressionFontColor"));
    QStyleOptionComboBox option;
    option.initFrom(colors);
    const QRect field = colors->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                        QStyle::SC_ComboBoxEditField, colors);
    for (int index = 0; index < colors->count(); ++index) {
        EXPECT_LE(32 + colors->fontMetrics().horizontalAdvance(colors->itemText(index)),
                  field.width())
            << colors->itemText(index).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Points, DialogLayoutTest, ::testing::Values(8, 14));

// A larger text size of the desktop reaches the dialogs through the application's font.
TEST(DialogFontTest, ALargerApplicationFontLeavesEveryTextWhole) {
    const ScopedApplicationFont larger(16);
    QTemporaryDir folder;
    CalculatorSession session(SettingsIn(folder));
    OptionsDialog options(session, nullptr);
    options.LoadSettings();
    AboutBox about;
    for (QDialog* dialog : std::initializer_list<QDialog*>{&options, &about}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        EXPECT_EQ(LayoutFaults(*dialog).join(u'\n').toStdString(), "");
        EXPECT_GT(dialog->font().pointSizeF(), 8 * 1.3);
    }
}

}  // namespace
}  // namespace numora
