// Finding in the history: Ctrl+F or the history's menu opens the find field, typing filters the
// list pair by pair and counts the pairs, Down and Enter go into the matches and take one back,
// and Escape shows the whole history again at the chosen line. The command line is not touched.
#include <QLabel>

#include "tests/ui/main/window_fixture.h"

namespace numora {
namespace {

class HistoryFindTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        SetHistoryLines({"2+3", "   5", "sin(30)", "   0.5", "7*7", "   49", "15/3", "   5"});
        SetLine("1+", 2);
    }

    QLineEdit& FindField() const { return NamedChild<QLineEdit>(*window, "findField"); }
    // Ctrl+F in the control; the field takes the focus once the bar has shown.
    void OpenFindFrom(QWidget& control) const {
        QTest::keyClick(&control, Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitFor([this] { return Focused() == &FindField(); }));
    }
    QString Count() const { return NamedChild<QLabel>(*window, "findCount").text(); }
    QStringList ShownLines() const {
        QStringList lines;
        for (int row = 0; row < List().model()->rowCount(); ++row)
            lines.push_back(List().model()->index(row, 0).data().toString());
        return lines;
    }
};

TEST_F(HistoryFindTest, TypingFiltersTheListToTheMatchingPairsAndCountsThem) {
    EXPECT_FALSE(FindField().isVisible());
    OpenFindFrom(Line());
    EXPECT_EQ(FindField().accessibleName(), "Find in history");
    EXPECT_EQ(Count(), "Matching pairs: 4");

    QTest::keyClicks(&FindField(), "5");
    EXPECT_EQ(ShownLines(), QStringList({"2+3", "   5", "sin(30)", "   0.5", "15/3", "   5"}));
    EXPECT_EQ(Count(), "Matching pairs: 3");
    QTest::keyClicks(&FindField(), "/");
    EXPECT_EQ(ShownLines(), QStringList({"15/3", "   5"}));
    EXPECT_EQ(Count(), "Matching pairs: 1");
    QTest::keyClicks(&FindField(), "x");
    EXPECT_EQ(ShownLines(), QStringList());
    EXPECT_EQ(Count(), "Matching pairs: 0");
    EXPECT_EQ(Line().text(), "1+");
}

TEST_F(HistoryFindTest, DownEntersTheMatchesAndEnterTakesOneBackIntoTheCommandLine) {
    OpenFindFrom(Line());
    QTest::keyClicks(&FindField(), "SIN");
    QTest::keyClick(&FindField(), Qt::Key_Down);
    EXPECT_EQ(Focused(), &List());
    EXPECT_EQ(SelectedRow(), 0);
    QTest::keyClick(&List(), Qt::Key_Down);
    QTest::keyClick(&List(), Qt::Key_Return);
    EXPECT_EQ(Line().text(), "1+0.5");
    EXPECT_EQ(Focused(), &Line());
    EXPECT_TRUE(FindField().isVisible());

    // Enter in the field goes into the matches too; a double click takes a line back.
    FindField().setFocus();
    QTest::keyClick(&FindField(), Qt::Key_Return);
    EXPECT_EQ(Focused(), &List());
    const QPoint line = List().visualRect(List().model()->index(0, 0)).center();
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, line);
    QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, line);
    EXPECT_EQ(Line().text(), "1+0.5sin(30)");
}

TEST_F(HistoryFindTest, EscapeShowsTheWholeHistoryAtTheChosenLine) {
    emit HistoryMenu()->aboutToShow();
    Item("historyFind").trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Focused() == &FindField(); }));
    QTest::keyClicks(&FindField(), "49");
    QTest::keyClick(&FindField(), Qt::Key_Down);
    QTest::keyClick(&List(), Qt::Key_Down);
    QTest::keyClick(&List(), Qt::Key_Escape);
    EXPECT_FALSE(FindField().isVisible());
    EXPECT_EQ(List().model()->rowCount(), 8);
    EXPECT_EQ(SelectedRow(), 5);
    EXPECT_EQ(Focused(), &List());
    EXPECT_TRUE(
        List().viewport()->rect().intersects(List().visualRect(List().model()->index(5, 0))));

    // With nothing chosen, Escape in the field goes back to the command line, whatever row the
    // list last had current.
    OpenFindFrom(List());
    EXPECT_EQ(FindField().text(), "49");
    EXPECT_EQ(FindField().selectedText(), "49");
    List().clearSelection();
    QTest::keyClick(&FindField(), Qt::Key_Escape);
    EXPECT_FALSE(FindField().isVisible());
    EXPECT_EQ(Focused(), &Line());
    EXPECT_EQ(Line().text(), "1+");
}

TEST_F(HistoryFindTest, AResultAddedWhileFindingIsCountedWhenItMatches) {
    OpenFindFrom(Line());
    QTest::keyClicks(&FindField(), "5");
    SetLine("", 0);
    QTest::keyClicks(&Line(), "10/2");
    QTest::keyClick(&Line(), Qt::Key_Return);
    EXPECT_EQ(Count(), "Matching pairs: 4");
    EXPECT_EQ(ShownLines().mid(6), QStringList({"10/2", "   5"}));
}

}  // namespace
}  // namespace numora
