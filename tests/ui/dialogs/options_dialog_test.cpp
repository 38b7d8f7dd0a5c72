/*
 * Drives the options dialog through its child widgets and compares what it shows with a settings
 * file in a temporary folder. A test usually writes the file, makes a dialog over the lazily made
 * session, calls LoadSettings to fill the controls, changes some, presses OK or Cancel and reads
 * the file back. Messages go to a list through a replaced sink, so an error can be checked without
 * a box waiting for an answer. The last test paints one colour entry into an image and reads its
 * pixels.
 */
#include "ui/dialogs/options_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <optional>
#include <sstream>

#include "session/calculator_session.h"
#include "settings/ini_file.h"
#include "settings/ini_text.h"
#include "tests/support/spoken_name.h"
#include "ui/common/message_box.h"
#include "ui/dialogs/color_list.h"

namespace numora {
namespace {

// Children are looked up by object name, so renaming a control in the dialog breaks these tests
// even when its behaviour is unchanged.
class OptionsDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        path_ = QDir(folder_.path()).filePath(QStringLiteral("numora.ini")).toStdString();
        // The sink outlives a test unless it is replaced, and this one writes to a member of the
        // fixture; TearDown therefore restores the one returned here.
        previous_ = SetMessageSink([this](MessageKind, const QString& text) { messages_ << text; });
    }
    void TearDown() override { SetMessageSink(std::move(previous_)); }

    // The session over the settings file at path_, made at its first use.
    CalculatorSession& Session() {
        // The path is taken when the session is made, so a test that changes path_ must do so
        // before its first call of Session().
        if (!session_)
            session_.emplace(DataFiles{.settings = path_, .history = {}, .historyText = {}});
        return *session_;
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything reads it. Binary mode keeps each \n as one byte on every platform.
    void WriteFile(const std::string& text) { std::ofstream(path_, std::ios::binary) << text; }
    std::string FileText() const { return ReadIniFile(path_); }
    // A key that is absent gives "<missing>", which keeps it apart from a key present with an
    // empty value.
    std::string Value(const char* section, const char* key) const {
        return FindIniValue(FileText(), section, key).value_or("<missing>");
    }

    template <typename Widget>
    Widget* Child(OptionsDialog& dialog, const char* name) {
        // Searches all descendants, and gives null when no child has both this name and this type.
        return dialog.findChild<Widget*>(QLatin1String(name));
    }
    void Press(OptionsDialog& dialog, const char* button) {
        QTest::mouseClick(Child<QPushButton>(dialog, button), Qt::LeftButton);
    }

    // Declared before session_ and so destroyed after it: the folder is still there while the
    // session is torn down.
    QTemporaryDir folder_;
    std::string path_;
    std::optional<CalculatorSession> session_;
    QStringList messages_;
    MessageSink previous_;
};

// Has no StartWithAns key, which lets the tests see how an absent key is shown and where it is
// added.
constexpr char kDefaults[] =
    "[Options]\nAngle=Degree\nDecimals=10\n[Font]\nSize=9\nColor=clBlack\n"
    "[History Font]\nSize=8\n[Result Font]\nSize=9\n";

TEST_F(OptionsDialogTest, OpensWithTheFilesValuesAndCancelFocused) {
    WriteFile(
        "[Options]\nAngle=Radian\nDecimals=12\n[Font]\nSize=14\nColor=clNavy\n"
        "[History Font]\nSize=10\n[Result Font]\nSize=11\n");
    OptionsDialog dialog(Session(), nullptr);
    dialog.LoadSettings();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    EXPECT_FALSE(Child<QRadioButton>(dialog, "degree")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(dialog, "radian")->isChecked());
    EXPECT_EQ(Child<QComboBox>(dialog, "decimals")->currentText(), "12");
    EXPECT_EQ(Child<QComboBox>(dialog, "expressionFontSize")->currentText(), "14");
    EXPECT_EQ(Child<QComboBox>(dialog, "expressionFontColor")->currentText(), "Navy");
    EXPECT_EQ(Child<QComboBox>(dialog, "historyFontSize")->currentText(), "10");
    EXPECT_EQ(Child<QComboBox>(dialog, "resultFontSize")->currentText(), "11");
    // The file has no key for this box, and it shows as off.
    EXPECT_FALSE(Child<QCheckBox>(dialog, "startWithAnswer")->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), Child<QPushButton>(dialog, "cancel"));
    EXPECT_EQ(Child<QComboBox>(dialog, "expressionFontColor")->count(), 16);
}

TEST_F(OptionsDialogTest, TabWalksTheControlsTopToBottomWithOkAndCancelLast) {
    WriteFile(kDefaults);
    OptionsDialog dialog(Session(), nullptr);
    dialog.show();
    // QApplication::focusWidget() is null while no window of the application is active, so being
    // exposed is not enough here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QStringList visited;
    // There are nine stops, so the tenth Tab returns to the first. The radian button is not among
    // them: Tab stops once at the pair of radio buttons.
    for (int step = 0; step < 10; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited.join(' ').toStdString(),
              "degree decimals expressionFontSize expressionFontColor historyFontSize "
              "resultFontSize startWithAnswer ok cancel degree");
}

TEST_F(OptionsDialogTest, OkWritesTheChoicesInTheirPlaces) {
    WriteFile(kDefaults);
    OptionsDialog dialog(Session(), nullptr);
    dialog.LoadSettings();
    Child<QRadioButton>(dialog, "radian")->setChecked(true);
    // The lists start at their lowest value: index 12 of decimals is 6 + 12 = 18, and index 2 of
    // the result sizes is 9 + 2 = 11.
    Child<QComboBox>(dialog, "decimals")->setCurrentIndex(12);
    Child<QComboBox>(dialog, "expressionFontColor")->setCurrentIndex(12);
    Child<QComboBox>(dialog, "resultFontSize")->setCurrentIndex(2);
    Press(dialog, "ok");

    // The whole text is compared, so sections and keys must keep their order; the missing
    // StartWithAns is added at the end of its own section, not of the file.
    EXPECT_EQ(FileText(),
              "[Options]\nAngle=Radian\nDecimals=18\nStartWithAns=0\n[Font]\nSize=9\n"
              "Color=clBlue\n[History Font]\nSize=8\n[Result Font]\nSize=11\n");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Session().Settings().decimals, 18);  // taken into use at once
}

// Values the lists do not offer: a selection is left empty, or falls back to the last colour.
TEST_F(OptionsDialogTest, ValuesOutsideTheListsAreWrittenAsTheDialogShowsThem) {
    // Each value misses in its own way: the angle differs only in case, 40 is above the highest
    // precision of 18, and clWhite is not among the colours. The Result Font section is left out.
    WriteFile("[Options]\nAngle=radian\nDecimals=40\n[Font]\nSize=9\nColor=clWhite\n");
    OptionsDialog dialog(Session(), nullptr);
    dialog.LoadSettings();
    EXPECT_FALSE(Child<QRadioButton>(dialog, "degree")->isChecked());
    EXPECT_FALSE(Child<QRadioButton>(dialog, "radian")->isChecked());
    EXPECT_EQ(Child<QComboBox>(dialog, "decimals")->currentText(), "");
    EXPECT_EQ(Child<QComboBox>(dialog, "expressionFontColor")->currentText(), "SkyBlue");
    Press(dialog, "ok");

    // With neither radio button checked, OK writes Radian.
    EXPECT_EQ(Value("Options", "Angle"), "Radian");
    // The key is there with an empty value; a key left out would read "<missing>".
    EXPECT_EQ(Value("Options", "Decimals"), "");
    EXPECT_EQ(Value("Font", "Color"), "clSkyBlue");
    // The absent section was shown as size 9, and OK writes that out.
    EXPECT_EQ(Value("Result Font", "Size"), "9");
}

// The check box stands below the boxes and above OK; a click on its text toggles it, as on a
// check box's own. A file of the first start has no key: the box shows off, and OK writes it.
TEST_F(OptionsDialogTest, TheCheckBoxToStartWithTheAnswerIsWrittenAndRead) {
    WriteFile(kDefaults);
    OptionsDialog dialog(Session(), nullptr);
    dialog.LoadSettings();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* box = Child<QCheckBox>(dialog, "startWithAnswer");
    EXPECT_FALSE(box->isChecked());
    // The controls may have different parents, so their own y values cannot be compared; mapping
    // to the dialog gives them one origin.
    const auto top = [&dialog](const QWidget* control) {
        return control->mapTo(&dialog, QPoint()).y();
    };
    const QWidget* resultFontSize = Child<QComboBox>(dialog, "resultFontSize");
    EXPECT_GT(top(box), top(resultFontSize) + resultFontSize->height());
    EXPECT_LT(top(box) + box->height(), top(Child<QPushButton>(dialog, "ok")));

    // The words are a separate label under the same parent, not the check box's own text, so both
    // the click and the spoken name have to be tied to the box.
    auto* text = box->parentWidget()->findChild<QLabel*>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Start with ans when a line begins with an operator");
    EXPECT_EQ(SpokenName(*box), text->text());
    QTest::mouseClick(text, Qt::LeftButton);
    EXPECT_TRUE(box->isChecked());
    Press(dialog, "ok");
    EXPECT_EQ(Value("Options", "StartWithAns"), "1");
    EXPECT_TRUE(Session().Settings().startWithAnswer);

    // A second dialog shows that the choice comes back through LoadSettings and was not just left
    // in the first one's controls.
    OptionsDialog again(Session(), nullptr);
    again.LoadSettings();
    EXPECT_TRUE(Child<QCheckBox>(again, "startWithAnswer")->isChecked());
}

TEST_F(OptionsDialogTest, CancelWritesNothing) {
    // The comment line and the stray spaces would reveal a file that was parsed and written again,
    // even with the same values.
    const std::string handEdited = "; mine\n[Options]\nDecimals = 7 \n";
    WriteFile(handEdited);
    OptionsDialog dialog(Session(), nullptr);
    dialog.LoadSettings();
    // Index 0 stands for 6, so a write would also change the 7 in the file.
    Child<QComboBox>(dialog, "decimals")->setCurrentIndex(0);
    Press(dialog, "cancel");
    EXPECT_EQ(FileText(), handEdited);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// The message names the file as it is spelt, whatever the letters of its folder.
TEST_F(OptionsDialogTest, AFailedWriteShowsTheErrorAndKeepsTheDialogOpen) {
    // The folder Zürich is never created, so the file cannot be opened for writing. The path is
    // set before Session() is first called, which is when it is taken.
    path_ = QDir(folder_.path()).filePath(QStringLiteral(u"Zürich/numora.ini")).toStdString();
    OptionsDialog dialog(Session(), nullptr);
    dialog.LoadSettings();
    dialog.show();
    Press(dialog, "ok");
    // Exactly one message: loading from the missing file reports nothing, only the write does.
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_EQ(messages_[0], QString::fromStdString("Unable to write to " + path_ + "."));
    EXPECT_TRUE(dialog.isVisible());
}

// Each list offers its option's whole range, and the file receives the number an item carries
// and the identifier of the colour chosen, whatever the items' captions read.
TEST_F(OptionsDialogTest, TheListsCarryTheValuesTheyOffer) {
    WriteFile(kDefaults);
    OptionsDialog dialog(Session(), nullptr);
    dialog.LoadSettings();
    const struct {
        const char* list;
        int first;
        int last;
    } ranges[] = {{"decimals", 6, 18},
                  {"expressionFontSize", 8, 14},
                  {"historyFontSize", 8, 10},
                  {"resultFontSize", 9, 11}};
    for (const auto& range : ranges) {
        SCOPED_TRACE(range.list);
        const QComboBox* list = Child<QComboBox>(dialog, range.list);
        // Both ends count, so decimals from 6 to 18 needs 18 - 6 + 1 = 13 items.
        ASSERT_EQ(list->count(), range.last - range.first + 1);
        EXPECT_EQ(list->itemData(0).toInt(), range.first);
        EXPECT_EQ(list->itemData(list->count() - 1).toInt(), range.last);
    }

    auto* colors = Child<QComboBox>(dialog, "expressionFontColor");
    colors->setCurrentIndex(12);
    // The new captions stand in for translated ones; had the dialog saved captions, the file would
    // hold Bleu and sept instead of clBlue and 7.
    colors->setItemText(12, QStringLiteral("Bleu"));
    auto* decimals = Child<QComboBox>(dialog, "decimals");
    decimals->setCurrentIndex(1);
    decimals->setItemText(1, QStringLiteral("sept"));
    Press(dialog, "ok");
    EXPECT_EQ(Value("Font", "Color"), "clBlue");
    EXPECT_EQ(Value("Options", "Decimals"), "7");
}

// The labels' words repeat from box to box ("Font size:"); a screen reader says a name of each
// list's own.
TEST_F(OptionsDialogTest, AScreenReaderCallsEachListByItsOwnName) {
    // Neither LoadSettings nor show is called: the names must be there once the dialog is
    // constructed.
    OptionsDialog dialog(Session(), nullptr);
    const std::pair<const char*, const char*> lists[] = {
        {"decimals", "Decimal precision"},
        {"expressionFontSize", "Expression font size"},
        {"expressionFontColor", "Expression colour"},
        {"historyFontSize", "History font size"},
        {"resultFontSize", "Result font size"}};
    for (const auto& [list, name] : lists)
        EXPECT_EQ(SpokenName(*Child<QComboBox>(dialog, list)), name);
}

TEST(ColorEntry, DrawsTheSwatchOutlinedInBlackAndTheNameBesideIt) {
    // A new QImage has undefined pixels, so the white expected at x 0 and x 26 also shows that the
    // drawing fills the background itself.
    QImage image(115, 13, QImage::Format_RGB32);
    QPainter painter(&image);
    DrawColorEntry(painter, image.rect(), QStringLiteral("Red"), Qt::red, Qt::white, Qt::black);
    // Painting has to be finished before the pixels are read.
    painter.end();

    EXPECT_EQ(image.pixelColor(0, 6), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::black));    // outline's top-left corner
    EXPECT_EQ(image.pixelColor(25, 11), QColor(Qt::black));  // and bottom-right
    EXPECT_EQ(image.pixelColor(26, 6), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(13, 6), QColor(Qt::red));
    // Glyph shapes depend on the font, so any pixel that is not white in the middle row, from x 32
    // to 59, counts as text.
    bool textDrawn = false;
    for (int x = 32; x < 60; ++x)
        textDrawn |= image.pixelColor(x, 6) != QColor(Qt::white);
    EXPECT_TRUE(textDrawn);
}

}  // namespace
}  // namespace numora
