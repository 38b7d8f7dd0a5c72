// Shift+F10 and the Menu key open the popup menu of the command line or of the history list,
// whichever has the focus, with the items' states set as for a right click.
#include <QMenu>

#include "tests/ui/main/window_fixture.h"

namespace numora {
namespace {

using KeyboardMenuTest = WindowTest;

TEST_F(KeyboardMenuTest, ShiftF10AndTheMenuKeyOpenTheFocusedControlsMenu) {
    SetHistoryLines({"2+3", "   5"});
    SetLine("12", 0, 2);
    struct Case {
        QWidget* control;
        QKeyCombination key;
        QMenu* menu;
    };
    for (const Case& test : {Case{&Line(), Qt::SHIFT | Qt::Key_F10, CommandMenu()},
                             Case{&Line(), QKeyCombination(Qt::Key_Menu), CommandMenu()},
                             Case{&List(), Qt::SHIFT | Qt::Key_F10, HistoryMenu()},
                             Case{&List(), QKeyCombination(Qt::Key_Menu), HistoryMenu()}}) {
        SCOPED_TRACE(test.menu->objectName().toStdString());
        test.control->setFocus();
        QTest::keyClick(test.control, test.key.key(), test.key.keyboardModifiers());
        EXPECT_EQ(QApplication::activePopupWidget(), test.menu);
        test.menu->close();
    }
    EXPECT_TRUE(Item("commandCopy").isEnabled());  // its state as the menu opened over a selection
}

}  // namespace
}  // namespace numora
