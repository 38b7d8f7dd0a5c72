// A catalog window on the offscreen platform, beside a line that stands for the calculator's
// command line, with the message boxes captured and the clipboard preset.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QTest>

#include "tests/support/named_child.h"
#include "ui/catalog/catalog_page.h"
#include "ui/catalog/catalog_window.h"
#include "ui/common/message_box.h"

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace numora {

class CatalogWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousSink_ =
            SetMessageSink([this](MessageKind, const QString& text) { messages.append(text); });
        QGuiApplication::clipboard()->setText("before");
    }

    void TearDown() override {
        SetMessageSink(previousSink_);
        delete window;
    }

    CatalogWindow& Open(char separator = '.') {
        window = new CatalogWindow(&commandLine, separator);
        // As the calculator takes the catalog's Add: in place of the selection, the caret behind.
        QObject::connect(window, &CatalogWindow::AddRequested, &commandLine,
                         [this](const QString& text) { commandLine.insert(text); });
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return *window;
    }

    template <typename Widget>
    Widget& Control(const char* name) {
        return NamedChild<Widget>(*window, name);
    }

    QString Status() { return Control<QLabel>("status").text(); }

    void ShowPage(int index) {
        QTabBar* tabs = Control<QTabWidget>("pages").tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }

    // Chooses a category as the user does with the keyboard on the closed drop-down list.
    void Choose(const char* listName, int index) {
        auto& list = Control<QComboBox>(listName);
        list.setFocus();
        while (list.currentIndex() < index)
            QTest::keyClick(&list, Qt::Key_Down);
        while (list.currentIndex() > index)
            QTest::keyClick(&list, Qt::Key_Up);
    }

    static QStringList Rows(const QListWidget& list) {
        QStringList texts;
        for (int row = 0; row < list.count(); ++row)
            texts.append(list.item(row)->text());
        return texts;
    }

    static int SelectedRow(const QListWidget& list) {
        const QList<QListWidgetItem*> selected = list.selectedItems();
        return selected.isEmpty() ? -1 : list.row(selected.first());
    }

    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }

    static void Press(QWidget& widget, QKeyCombination key) {
        QTest::keyClick(&widget, key.key(), key.keyboardModifiers());
    }

    QLineEdit commandLine;
    QPointer<CatalogWindow> window;
    QStringList messages;

private:
    MessageSink previousSink_;
};

}  // namespace numora
