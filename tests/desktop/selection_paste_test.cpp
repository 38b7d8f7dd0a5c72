// X11's selection, pasted into the command line by the middle button or Ctrl+Shift+Insert, comes in
// as the clipboard's text does: as one line, and refused whole when the line cannot hold it.
#include "tests/ui/main/window_fixture.h"

namespace numora {
namespace {

class SelectionPasteTest : public WindowTest {
protected:
    static void Select(const QString& text) {
        QApplication::clipboard()->setText(text, QClipboard::Selection);
    }
    void MiddleClick() const {
        QTest::mouseClick(&Line(), Qt::MiddleButton, {},
                          QPoint(Line().width() - 2, Line().height() / 2));
        QCoreApplication::processEvents();
    }
};

TEST_F(SelectionPasteTest, TheSelectionArrivesAsOneLineOrNotAtAll) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    ASSERT_TRUE(QApplication::clipboard()->supportsSelection());

    Select("  12+3\n*2\t \n");
    SetLine("", 0);
    MiddleClick();
    EXPECT_EQ(Line().text(), "  12+3 *2   ");

    Select("7\r\n8");
    SetLine("", 0);
    QTest::keyClick(&Line(), Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Line().text(), "7  8");
    EXPECT_TRUE(messages.empty());

    Select(QString(40000, '1'));
    SetLine("2+", 2);
    MiddleClick();
    EXPECT_EQ(Line().text(), "2+");
    EXPECT_EQ(messages.size(), 1u);
}

}  // namespace
}  // namespace numora
