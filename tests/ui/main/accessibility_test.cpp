// What assistive technology finds on the window: every control with a name, every button with a
// name of its own and a description of what it does, reached through the window's accessible tree.
#include <QAccessible>
#include <QSet>

#include "tests/ui/main/window_fixture.h"

namespace numora {
namespace {

using AccessibilityTest = WindowTest;

// Walks the tree depth first and appends each button before its own descendants. The list is an
// out parameter because ASSERT needs a function that returns void; a failed ASSERT leaves only the
// current call, and the callers go on with their other children.
void CollectButtons(QAccessibleInterface* node, QList<QAccessibleInterface*>& buttons) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        ASSERT_NE(child, nullptr);
        if (child->role() == QAccessible::Button) {
            buttons.append(child);
        }
        CollectButtons(child, buttons);
    }
}

TEST_F(AccessibilityTest, EveryButtonHasItsOwnNameAndADescription) {
    QList<QAccessibleInterface*> buttons;
    CollectButtons(QAccessible::queryAccessibleInterface(window.get()), buttons);
    // Equal counts show that no button is missing from the tree. They also require each one to
    // report the role Button, since a button with another role is not collected.
    ASSERT_EQ(buttons.size(), window->findChildren<QAbstractButton*>().size());

    QSet<QString> names;
    for (QAccessibleInterface* button : buttons) {
        const QString name = button->text(QAccessible::Name);
        SCOPED_TRACE(button->object()->objectName().toStdString());
        EXPECT_FALSE(name.isEmpty());
        // An ampersand marks the shortcut letter in a caption and should not end up in the spoken
        // name.
        EXPECT_FALSE(name.contains('&'));
        EXPECT_FALSE(button->text(QAccessible::Description).isEmpty());
        // Checked before the insertion, so the second of two buttons sharing a name is the one
        // reported.
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names.insert(name);
    }
}

TEST_F(AccessibilityTest, PictureButtonsSayWhatTheyDo) {
    const std::pair<const char*, const char*> pictures[] = {
        {"backButton", "Back"},          {"leftButton", "Left"},
        {"rightButton", "Right"},        {"previousLineButton", "Previous line"},
        {"nextLineButton", "Next line"},
    };
    // These names cannot come from a caption, as the buttons show pictures; each is compared in
    // full.
    for (const auto& [button, name] : pictures) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&Button(button));
        ASSERT_NE(accessible, nullptr) << button;
        EXPECT_EQ(accessible->text(QAccessible::Name), name) << button;
    }
}

TEST_F(AccessibilityTest, EveryControlTheKeyboardReachesHasAName) {
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // isVisible() is false for every child of a window that is not shown, so the window must
        // be showing or this loop would skip everything and pass.
        if (control->focusPolicy() == Qt::NoFocus || !control->isVisible())
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr) << control->objectName().toStdString();
        // The class name is printed as well, because a control without an accessible name may have
        // no object name either.
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
            << control->metaObject()->className() << " " << control->objectName().toStdString();
    }
}

TEST_F(AccessibilityTest, TheCommandLineAndTheHistorySayWhatTheyAre) {
    // Neither control has a caption that could serve as its name, so the exact words are expected.
    const std::pair<QWidget*, const char*> controls[] = {{&Line(), "Command line"},
                                                         {&List(), "History"}};
    for (const auto& [control, name] : controls) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr) << name;
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), name);
    }
}

}  // namespace
}  // namespace numora
