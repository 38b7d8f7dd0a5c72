// The window's shape at the usual font: its frame, controls, buttons and menus, each written out
// by hand; and what becomes of it when the window is made larger or smaller.
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <map>
#include <string_view>
#include <vector>

#include "tests/support/clipped_controls.h"
#include "tests/ui/main/window_fixture.h"
#include "ui/main/button_pad.h"

namespace numora {
namespace {

// Holds the main window to its written design: where the controls stand, what the buttons, panels
// and menus show, and what moves when the window is resized. Expected values sit in tables that
// are walked in step with the live widgets, after their counts have been compared. Exact designed
// positions are checked only where DesignedPlacesHold finds fonts, while the resizing tests
// compare places measured before and after Resize. One test proves the connections between
// buttons, pad, menus and window by cutting them, so nothing can be pressed in it afterwards.
class LayoutTest : public WindowTest {
protected:
    // The window at that size, once its controls have been laid out anew.
    void Resize(QSize size) {
        window->resize(size);
        // The layout's answer to the new size may still wait among the posted events; without
        // running them, PlaceOf could read the old places.
        QCoreApplication::processEvents();
    }

    // Without fonts (Qt's offscreen platform on Windows) every character is a wide box: the texts
    // need more room than designed, and the controls stand elsewhere.
    static bool DesignedPlacesHold() { return !QFontDatabase::families().isEmpty(); }

    // Keyed by object name, so two buttons of one name would share an entry. The rectangles are
    // copies: a map taken before a resize still holds the old places after it.
    std::map<QString, QRect> ButtonPlaces() const {
        std::map<QString, QRect> places;
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
            places[button->objectName()] = PlaceOf(*button);
        return places;
    }
};

TEST_F(LayoutTest, WindowHasItsSizeCaptionAndFont) {
    // The texts' room decides the size, so it is exact only with fonts; the checks after it hold
    // either way.
    if (DesignedPlacesHold()) {
        EXPECT_EQ(window->size(), QSize(445, 382));
    }
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(window->windowTitle(), "Numora | Vantemor");
    EXPECT_FALSE(window->windowIcon().isNull());
    // The family is whatever the desktop reports, so it is looked up here, while the size below is
    // a plain number.
    EXPECT_EQ(window->font().family(),
              QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    EXPECT_EQ(window->font().pointSize(), 9);
}

TEST_F(LayoutTest, ListCommandLineSeparatorAndStatusBarStandInPlace) {
    if (!DesignedPlacesHold())
        GTEST_SKIP() << "no fonts: every character is a wide box";
    // List and command line share side margins of 4: 4 + 437 + 4 = 445, the window's width. The
    // list ends at 4 + 166 = 170, and the command line starts 4 pixels below, at 174.
    EXPECT_EQ(PlaceOf(List()), QRect(4, 4, 437, 166));
    EXPECT_EQ(PlaceOf(Line()), QRect(4, 174, 437, 22));
    // It stands in the 12 pixels between the columns that end at 270 + 36 = 306 and the wide
    // buttons that start at 318, and runs from the pad's first row to the end of its last, 208 +
    // 148 = 356.
    EXPECT_EQ(PlaceOf(*window->findChild<QWidget*>("padSeparator")), QRect(312, 208, 2, 148));
    // The status bar lies along the bottom edge, 19 pixels high where the style's frames and the
    // font leave its panels' texts room, higher where they need more (Windows' one more).
    const QRect statusBar = PlaceOf(*window->statusBar());
    // The height is taken from the bar itself, so this line pins its left edge, its full width and
    // its bottom edge. A bar 19 high has its top at 382 - 19 = 363.
    EXPECT_EQ(statusBar, QRect(0, 382 - statusBar.height(), 445, statusBar.height()));
    EXPECT_GE(statusBar.height(), 19);
    // The last row of buttons ends at 328 + 28 = 356, which leaves the bar at most 26 pixels
    // before it would cover them.
    EXPECT_LE(statusBar.height(), 382 - 356);  // below the pad's last row
    // The tests of long input count on the same limit.
    EXPECT_EQ(Line().maxLength(), 32767);
    EXPECT_TRUE(Line().font().bold());

    const QList<QLabel*> panels = window->statusBar()->findChildren<QLabel*>();
    // Ends the test on a wrong count, because the indices below need three labels. findChildren
    // gives them in the order of the child list, not of the screen; the comparisons of x() below
    // tie the two orders together.
    ASSERT_EQ(panels.size(), 3);
    EXPECT_EQ(panels[0]->width(), 110);
    EXPECT_EQ(panels[1]->width(), 130);
    // The last panel has no exact width, only a lower bound and the duty to reach the right side.
    // right() is the last pixel inside the panel, so in a bar 445 wide it can be 444 at most.
    EXPECT_GE(panels[2]->width(), 150);
    EXPECT_GE(panels[2]->geometry().right(), 440);
    EXPECT_LT(panels[0]->x(), panels[1]->x());
    EXPECT_LT(panels[1]->x(), panels[2]->x());
    EXPECT_EQ(window->PanelText(0), "Angle: Degree");
    EXPECT_EQ(window->PanelText(1), "Decimal presicion: 10");
    EXPECT_EQ(window->PanelText(2), "ans = 0");
    EXPECT_TRUE(session->DegreeMode());
}

TEST_F(LayoutTest, EveryButtonHasItsPlaceFaceAndFont) {
    // One row for each button, by rows of the pad. Narrow columns are 38 apart (36 and a gap of
    // 2), wide ones 62 (60 and 2), and rows 30 (28 and 2). Enter spans two columns: 36 + 2 + 36 =
    // 74. A button added to the window needs a row here too, since the counts are compared.
    const struct {
        const char* name;
        QRect place;
        const char* face;
        bool picture;
        int pointSize;
        bool bold;
    } buttons[] = {
        {"piButton", {4, 208, 36, 28}, "\u03C0", false, 9, false},
        {"openParenthesisButton", {42, 208, 36, 28}, "(", false, 9, false},
        {"closeParenthesisButton", {80, 208, 36, 28}, ")", false, 9, false},
        {"powerButton", {118, 208, 36, 28}, "^", false, 9, false},
        {"divideButton", {156, 208, 36, 28}, "/", false, 9, false},
        {"backButton", {194, 208, 36, 28}, "", true, 9, false},
        {"previousLineButton", {232, 208, 36, 28}, "", true, 9, false},
        {"clearButton", {270, 208, 36, 28}, "Clear", false, 9, false},
        {"clearAllButton", {318, 208, 60, 28}, "Clear &all", false, 9, false},
        {"catalogButton", {380, 208, 60, 28}, "&Catalog", false, 9, false},
        {"logButton", {4, 238, 36, 28}, "log", false, 9, false},
        {"sevenButton", {42, 238, 36, 28}, "7", false, 9, true},
        {"eightButton", {80, 238, 36, 28}, "8", false, 9, true},
        {"nineButton", {118, 238, 36, 28}, "9", false, 9, true},
        {"multiplyButton", {156, 238, 36, 28}, "x", false, 9, false},
        {"leftButton", {194, 238, 36, 28}, "", true, 9, false},
        {"addButton", {232, 238, 36, 28}, "Add", false, 9, false},
        {"rightButton", {270, 238, 36, 28}, "", true, 9, false},
        {"textButton", {380, 238, 60, 28}, "&Text", false, 9, false},
        {"lnButton", {4, 268, 36, 28}, "ln", false, 9, false},
        {"fourButton", {42, 268, 36, 28}, "4", false, 9, true},
        {"fiveButton", {80, 268, 36, 28}, "5", false, 9, true},
        {"sixButton", {118, 268, 36, 28}, "6", false, 9, true},
        {"minusButton", {156, 268, 36, 28}, "-", false, 11, false},
        {"copyButton", {194, 268, 36, 28}, "Copy", false, 9, false},
        {"nextLineButton", {232, 268, 36, 28}, "", true, 9, false},
        {"pasteButton", {270, 268, 36, 28}, "Paste", false, 9, false},
        {"exponentButton", {4, 298, 36, 28}, "EE", false, 9, false},
        {"oneButton", {42, 298, 36, 28}, "1", false, 9, true},
        {"twoButton", {80, 298, 36, 28}, "2", false, 9, true},
        {"threeButton", {118, 298, 36, 28}, "3", false, 9, true},
        {"plusButton", {156, 298, 36, 28}, "+", false, 9, false},
        {"sinButton", {194, 298, 36, 28}, "sin", false, 9, false},
        {"cosButton", {232, 298, 36, 28}, "cos", false, 9, false},
        {"tanButton", {270, 298, 36, 28}, "tan", false, 9, false},
        {"helpButton", {318, 298, 60, 28}, "&Help", false, 9, false},
        {"factorialButton", {4, 328, 36, 28}, "n!", false, 9, false},
        {"zeroButton", {42, 328, 36, 28}, "0", false, 9, true},
        {"decimalPointButton", {80, 328, 36, 28}, ".", false, 9, true},  // the C locale's
        {"answerButton", {118, 328, 36, 28}, "ans", false, 9, false},
        {"enterButton", {156, 328, 74, 28}, "Enter", false, 9, true},
        {"sqrtButton", {232, 328, 36, 28}, "sqrt", false, 9, false},
        {"squareButton", {270, 328, 36, 28}, "x\u00B2", false, 9, false},
        {"optionsButton", {318, 328, 60, 28}, "&Options", false, 9, false},
        {"exitButton", {380, 328, 60, 28}, "E&xit", false, 9, false},
    };
    const QFont windowFont = window->font();
    // findChildren searches the whole window, so a button outside the pad counts as well. The loop
    // finds missing names; this finds buttons that no row describes.
    EXPECT_EQ(window->findChildren<QAbstractButton*>().size(),
              static_cast<qsizetype>(std::size(buttons)));
    for (const auto& expected : buttons) {
        SCOPED_TRACE(expected.name);
        QAbstractButton& button = Button(expected.name);
        if (DesignedPlacesHold()) {
            EXPECT_EQ(PlaceOf(button), expected.place);
        }
        // text() keeps the ampersand that marks a mnemonic, so the table's faces carry it too.
        EXPECT_EQ(button.text(), QString::fromUtf8(expected.face));
        EXPECT_EQ(!button.icon().isNull(), expected.picture);
        // A click must leave the focus where it was, and Tab must pass the pad by; the focus test
        // at the end relies on this.
        EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(button.font().family(), windowFont.family());
        EXPECT_EQ(button.font().pointSize(), expected.pointSize);
        EXPECT_EQ(button.font().bold(), expected.bold);
        EXPECT_EQ(button.palette().color(QPalette::ButtonText),
                  window->palette().color(QPalette::ButtonText));
        // A string_view compares characters, where == on the bare pointers would compare
        // addresses.
        const std::string_view name = expected.name;
        // Apart from these two buttons, a tooltip of any kind is a failure.
        EXPECT_EQ(button.toolTip().toStdString(),
                  name == "helpButton"       ? "About Numora..."
                  : name == "clearAllButton" ? "Empties the command line and the history. Ctrl+Z "
                                               "brings them back until the next evaluation."
                                             : "");
    }
}

TEST_F(LayoutTest, AtItsSizeEveryTextShowsWhole) {
    // Joined into one string and compared with an empty one, so that a failure prints which
    // controls are cut.
    EXPECT_EQ(ClippedControls(*window).join("; ").toStdString(), "");
}

TEST_F(LayoutTest, EnlargingGrowsTheHistoryAndTheCommandLineAndKeepsThePadWhole) {
    const QRect history = PlaceOf(List());
    const QRect line = PlaceOf(Line());
    const std::map<QString, QRect> buttons = ButtonPlaces();
    // From the designed size this is (900 - 445, 760 - 382) = (455, 378).
    const QSize grown = QSize(900, 760) - window->size();

    Resize(QSize(900, 760));
    // The places below are reckoned from this size, so a window that did not reach it ends the
    // test here.
    ASSERT_EQ(window->size(), QSize(900, 760));
    // The list takes the growth in both directions: 437 + 455 = 892 wide and 166 + 378 = 544 high.
    EXPECT_EQ(PlaceOf(List()), QRect(history.topLeft(), history.size() + grown));
    // The command line takes only the width. It keeps its height and moves down by what the list
    // gained, from 174 to 174 + 378 = 552.
    EXPECT_EQ(PlaceOf(Line()), QRect(line.topLeft() + QPoint(0, grown.height()),
                                     line.size() + QSize(grown.width(), 0)));
    // The pad moves down with the command line, and stays as it was.
    for (const auto& [name, place] : ButtonPlaces())
        EXPECT_EQ(place, buttons.at(name).translated(0, grown.height())) << name.toStdString();
    // bottomRight() is the last pixel inside the rectangle, hence one less than 900 and 760.
    EXPECT_EQ(PlaceOf(*window->statusBar()).bottomRight(), QPoint(899, 759));
    EXPECT_EQ(ClippedControls(*window).join("; ").toStdString(), "");
}

TEST_F(LayoutTest, TheWindowCannotBeMadeSmallerThanItsControlsNeed) {
    const QWidget& pad = *window->findChild<ButtonPad*>();
    const QSize padSize = pad.size();
    // Far below what the window allows, so Qt stops at the minimum size, and the test need not
    // know that size beforehand.
    Resize(QSize(100, 100));
    EXPECT_EQ(window->size(), window->minimumSize());
    EXPECT_EQ(window->minimumSize(), window->minimumSizeHint());
    // As wide as the pad and its margins, with room for a few history lines.
    EXPECT_EQ(window->width(), PlaceOf(pad).right() + 1 + 4);
    // Shrinking takes nothing from the pad or from the command line's height; the list gives way,
    // but not below its own minimum hint.
    EXPECT_EQ(pad.size(), padSize);
    EXPECT_GE(List().height(), List().minimumSizeHint().height());
    EXPECT_EQ(Line().height(), 22);
    EXPECT_EQ(ClippedControls(*window).join("; ").toStdString(), "");
}

TEST_F(LayoutTest, MnemonicsPressTheirButtons) {
    // The line needs some text first, as its becoming empty is the only sign that the button was
    // pressed.
    Line().setText("12");
    // Alt+A is the mnemonic in "Clear &all". The key goes to the command line, which has to let it
    // through to the button.
    QTest::keyClick(&Line(), Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Line().text().isEmpty(); }));  // an animated click
}

// One row of a menu. A separator is told by its empty caption, and an item without a shortcut
// keeps the default "", which makes an empty key sequence.
struct ExpectedItem {
    const char* name;
    const char* caption;  // empty for a separator
    const char* shortcut = "";
};

// Compares a menu with its rows one by one, in order. The count comes first, so the iterator
// cannot run past the actions; a wrong count leaves only this function, and the caller goes on to
// the next menu.
void ExpectItems(QMenu& menu, const std::vector<ExpectedItem>& items) {
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(items.size()))
        << menu.objectName().toStdString();
    auto action = actions.begin();
    for (const ExpectedItem& item : items) {
        SCOPED_TRACE(item.name);
        // Takes the current action and steps on, so it must run exactly once for each row.
        const QAction& actual = **action++;
        EXPECT_EQ(actual.objectName(), item.name);
        EXPECT_EQ(actual.isSeparator(), *item.caption == '\0');
        EXPECT_EQ(actual.text(), QString::fromUtf8(item.caption));
        EXPECT_EQ(actual.shortcut(), QKeySequence(QString::fromUtf8(item.shortcut)));
    }
}

TEST_F(LayoutTest, MenusHoldTheirSubmenusItemsAndShortcuts) {
    const struct {
        const char* name;
        const char* caption;  // empty for a separator
        std::vector<ExpectedItem> items;
    } submenus[] = {
        {"editMenu",
         "Edit",
         {{"commandUndo", "Undo", "Ctrl+Z"},
          {"commandRedo", "Redo", "Ctrl+Y"},
          {"", ""},
          {"commandCopy", "Copy", "Ctrl+C"},
          {"commandCut", "Cut", "Ctrl+X"},
          {"commandPaste", "Paste", "Ctrl+V"},
          {"", ""},
          {"commandSelectAll", "Select all", "Ctrl+A"},
          {"commandDelete", "Delete", "Ctrl+Del"}}},
        {"", "", {}},
        {"numberMenu",
         "Number",
         {{"absItem", "abs()"}, {"sqrtItem", "sqrt()"}, {"squareItem", "x\u00B2"}}},
        {"trigonometryMenu",
         "Trigonometry",
         {{"sinItem", "sin()"},
          {"cosItem", "cos()"},
          {"tanItem", "tan()"},
          {"cscItem", "csc()"},
          {"secItem", "sec()"},
          {"cotItem", "cot()"},
          {"asinItem", "asin()"},
          {"acosItem", "acos()"},
          {"atanItem", "atan()"},
          {"acscItem", "acsc()"},
          {"asecItem", "asec()"},
          {"acotItem", "acot()"}}},
        {"baseMenu", "Base", {{"lnItem", "ln()"}, {"logItem", "log()"}, {"expItem", "exp()"}}},
        {"hyperbolicMenu",
         "Hyperbolic",
         {{"sinhItem", "sinh()"},
          {"coshItem", "cosh()"},
          {"tanhItem", "tanh()"},
          {"cschItem", "csch()"},
          {"sechItem", "sech()"},
          {"cothItem", "coth()"},
          {"asinhItem", "asinh()"},
          {"acoshItem", "acosh()"},
          {"atanhItem", "atanh()"},
          {"acschItem", "acsch()"},
          {"asechItem", "asech()"},
          {"acothItem", "acoth()"}}},
        {"probabilityMenu",
         "Probability",
         {{"factorialItem", "n!"},
          {"permutationsItem", "nPr"},
          {"combinationsItem", "nCr"},
          {"randomItem", "rand(n)"}}},
    };
    // The actions of the top level only: six submenus and the separator after Edit, seven in all.
    const QList<QAction*> top = CommandMenu()->actions();
    ASSERT_EQ(top.size(), static_cast<qsizetype>(std::size(submenus)));
    auto action = top.begin();
    for (const auto& submenu : submenus) {
        SCOPED_TRACE(submenu.name);
        const QAction& actual = **action++;
        EXPECT_EQ(actual.text(), submenu.caption);
        if (*submenu.caption == '\0') {
            EXPECT_TRUE(actual.isSeparator());
            EXPECT_EQ(actual.objectName(), submenu.name);
        } else {
            // Stops the test before a null menu is dereferenced, should an entry be a plain item.
            ASSERT_NE(actual.menu(), nullptr);
            EXPECT_EQ(actual.menu()->objectName(), submenu.name);
            ExpectItems(*actual.menu(), submenu.items);
        }
    }
    // The history's menu has no submenus, so its rows are compared directly. Ctrl+A means Add here
    // and Select all in the command line's menu.
    ExpectItems(*HistoryMenu(), {{"historyCopy", "Copy", "Ctrl+C"},
                                 {"historyAdd", "Add", "Ctrl+A"},
                                 {"historyFind", "Find\u2026", "Ctrl+F"},
                                 {"", ""},
                                 {"historyUndoClearAll", "Undo clear all", "Ctrl+Z"}});

    // Built from key codes, so these two hold without relying on how the strings above are parsed.
    EXPECT_EQ(Item("commandDelete").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    EXPECT_EQ(Item("historyAdd").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
}

// Each press of a button and each choice of an item reaches the window.
TEST_F(LayoutTest, EveryButtonAndItemIsConnected) {
    auto* pad = window->findChild<ButtonPad*>();
    // disconnect returns true only if it cut a connection, so its result proves that one was
    // there. The null slot stands for any slot of the receiver.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        EXPECT_TRUE(QObject::disconnect(button, &QAbstractButton::clicked, pad, nullptr))
            << button->objectName().toStdString();
    }
    // The buttons reach the window through this one signal of the pad, so one check covers the
    // second half of their way.
    EXPECT_TRUE(QObject::disconnect(pad, &ButtonPad::Pressed, window.get(), nullptr));
    for (QMenu* menu : {CommandMenu(), HistoryMenu()}) {
        for (QAction* item : menu->findChildren<QAction*>()) {
            // The search goes down into the submenus and also meets the actions that open them;
            // those and the separators are left out, as they carry out nothing themselves.
            if (!item->isSeparator() && !item->menu()) {
                EXPECT_TRUE(QObject::disconnect(item, &QAction::triggered, window.get(), nullptr))
                    << item->objectName().toStdString();
            }
        }
    }
}

// Two presses of Tab close the circle, which shows that no button or other control stands between
// the two.
TEST_F(LayoutTest, FocusStartsInTheCommandLineAndTabGoesToTheListAndBack) {
    EXPECT_EQ(Focused(), &Line());
    QTest::keyClick(&Line(), Qt::Key_Tab);
    EXPECT_EQ(Focused(), &List());
    QTest::keyClick(&List(), Qt::Key_Tab);
    EXPECT_EQ(Focused(), &Line());
}

}  // namespace
}  // namespace numora
