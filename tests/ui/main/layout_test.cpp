// The window's shape: its frame, controls, buttons and menus, checked against the tables that
// build them.
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

#include "tests/ui/main/window_fixture.h"
#include "ui/main/menu_items.h"
#include "ui/main/pad_buttons.h"

namespace numora {
namespace {

using LayoutTest = WindowTest;

TEST_F(LayoutTest, WindowHasItsFixedSizeCaptionAndFont) {
    EXPECT_EQ(window->size(), QSize(445, 382));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(window->windowTitle(), "Numora | Vantemor");
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_EQ(window->font().family(),
              QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    EXPECT_EQ(window->font().pointSize(), 9);
}

TEST_F(LayoutTest, ListCommandLineBevelAndStatusBarStandInPlace) {
    const auto placeOf = [this](QWidget* widget) {
        return QRect(widget->mapTo(window.get(), QPoint(0, 0)), widget->size());
    };
    EXPECT_EQ(placeOf(&List()), QRect(4, 4, 437, 166));
    EXPECT_EQ(placeOf(&Line()), QRect(4, 174, 437, 22));
    EXPECT_EQ(placeOf(window->findChild<QWidget*>("Bevel1")), QRect(312, 208, 2, 148));
    EXPECT_EQ(placeOf(window->sbinfo), QRect(0, 363, 445, 19));
    EXPECT_EQ(Line().maxLength(), 32767);
    EXPECT_TRUE(Line().font().bold());

    const QList<QLabel*> panels = window->sbinfo->findChildren<QLabel*>();
    ASSERT_EQ(panels.size(), 3);
    EXPECT_EQ(panels[0]->width(), 110);
    EXPECT_EQ(panels[1]->width(), 130);
    EXPECT_GE(panels[2]->width(), 150);
    EXPECT_GE(panels[2]->geometry().right(), 440);
    EXPECT_LT(panels[0]->x(), panels[1]->x());
    EXPECT_LT(panels[1]->x(), panels[2]->x());
    EXPECT_EQ(window->PanelText(0), "Angle: Degree");
    EXPECT_EQ(window->PanelText(1), "Decimal presicion: 10");
    EXPECT_EQ(window->PanelText(2), "ans = 0");
    EXPECT_TRUE(window->DegreeMode);
}

TEST_F(LayoutTest, EveryButtonHasItsPlaceFaceAndFont) {
    const QFont windowFont = window->font();
    EXPECT_EQ(window->findChildren<QAbstractButton*>().size(), 45);
    EXPECT_EQ(PadButtons().size(), 45u);
    for (const PadButton& spec : PadButtons()) {
        SCOPED_TRACE(spec.name);
        QAbstractButton& button = Button(spec.name);
        EXPECT_EQ(button.geometry(), QRect(spec.left, spec.top, spec.width, kButtonHeight));
        EXPECT_EQ(button.text(), QString::fromUtf8(spec.face));
        EXPECT_EQ(button.icon().isNull(), *spec.picture == '\0');
        EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(button.font().family(), windowFont.family());
        EXPECT_EQ(button.font().pointSize(), spec.font.pointSize ? spec.font.pointSize : 9);
        EXPECT_EQ(button.font().bold(), spec.font.bold);
        EXPECT_EQ(button.palette().color(QPalette::ButtonText),
                  window->palette().color(QPalette::ButtonText));
        EXPECT_EQ(button.toolTip(), QString::fromUtf8(spec.toolTip));
    }
    EXPECT_EQ(Button("sbpi").text(), QString::fromUtf8("π"));
    EXPECT_EQ(Button("sbabout").toolTip(), "About Numora...");
}

TEST_F(LayoutTest, MnemonicsPressTheirButtons) {
    Line().setText("12");
    QTest::keyClick(&Line(), Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Line().text().isEmpty(); }));  // an animated click
}

void ExpectItems(QMenu& menu, std::span<const MenuItem> items) {
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(items.size()))
        << menu.objectName().toStdString();
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(items[i].name);
        EXPECT_EQ(actions[i]->objectName(), items[i].name);
        EXPECT_EQ(actions[i]->isSeparator(), *items[i].caption == '\0');
        EXPECT_EQ(actions[i]->text(), QString::fromUtf8(items[i].caption));
        EXPECT_EQ(actions[i]->shortcut(), QKeySequence(QString::fromUtf8(items[i].shortcut)));
    }
}

TEST_F(LayoutTest, MenusHoldTheirSubmenusItemsAndShortcuts) {
    const QList<QAction*> top = window->pmcommand->actions();
    ASSERT_EQ(top.size(), static_cast<qsizetype>(CommandMenu().size()));
    for (std::size_t i = 0; i < CommandMenu().size(); ++i) {
        const Submenu& submenu = CommandMenu()[i];
        SCOPED_TRACE(submenu.name);
        EXPECT_EQ(top[i]->text(), QString::fromUtf8(submenu.caption));
        if (*submenu.caption == '\0') {
            EXPECT_TRUE(top[i]->isSeparator());
            EXPECT_EQ(top[i]->objectName(), submenu.name);
        } else {
            ASSERT_NE(top[i]->menu(), nullptr);
            EXPECT_EQ(top[i]->menu()->objectName(), submenu.name);
            ExpectItems(*top[i]->menu(), submenu.items);
        }
    }
    ExpectItems(*window->pmdisplay, HistoryMenu());

    EXPECT_EQ(Item("Delete1").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    EXPECT_EQ(Item("Add").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
}

TEST_F(LayoutTest, FocusStartsInTheCommandLineAndTabGoesToTheListAndBack) {
    EXPECT_EQ(Focused(), &Line());
    QTest::keyClick(&Line(), Qt::Key_Tab);
    EXPECT_EQ(Focused(), &List());
    QTest::keyClick(&List(), Qt::Key_Tab);
    EXPECT_EQ(Focused(), &Line());
}

}  // namespace
}  // namespace numora
