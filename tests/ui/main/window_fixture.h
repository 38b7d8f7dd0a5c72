// A shown, active main window with its message boxes captured, an empty clipboard at start and its
// files in a folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <vector>

#include "tests/support/named_child.h"
#include "ui/common/message_box.h"
#include "ui/main/main_window.h"

namespace numora {

struct ShownMessage {
    MessageKind kind;
    QString text;

    bool operator==(const ShownMessage&) const = default;
};

inline void PrintTo(const ShownMessage& message, std::ostream* out) {
    *out << (message.kind == MessageKind::Information ? "information: " : "error: ")
         << message.text.toStdString();
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        QApplication::clipboard()->clear();
        previousSink_ = SetMessageSink([this](MessageKind kind, const QString& text) {
            messages.push_back({kind, text});
        });
        OpenWindow();
    }

    // Opens the window anew on the files of the folder, as a restart of the program would.
    void OpenWindow() {
        window.reset();
        window = std::make_unique<CalculatorWindow>(Files());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The folder of the window's files.
    virtual QString DataFolder() const { return folder.path(); }
    std::string FilePath(const char* name) const {
        return QDir(DataFolder()).filePath(QLatin1String(name)).toStdString();
    }
    DataFiles Files() const {
        return {FilePath("numora.ini"), FilePath("numora.dat"), FilePath("history.txt")};
    }

    void TearDown() override {
        window.reset();
        SetMessageSink(std::move(previousSink_));
    }

    QLineEdit& Line() const { return NamedChild<QLineEdit>(*window, "commandLine"); }
    QListView& List() const { return NamedChild<QListView>(*window, "history"); }
    QMenu* CommandMenu() const { return &NamedChild<QMenu>(*window, "commandMenu"); }
    QMenu* HistoryMenu() const { return &NamedChild<QMenu>(*window, "historyMenu"); }
    QWidget* Focused() const { return QApplication::focusWidget(); }
    // Where the control stands in the window.
    QRect PlaceOf(const QWidget& control) const {
        return {control.mapTo(window.get(), QPoint(0, 0)), control.size()};
    }

    // A name that the window lacks fails the test, which goes on with a stand-in that does nothing.
    QAbstractButton& Button(const QString& name) const {
        if (auto* button = window->findChild<QAbstractButton*>(name))
            return *button;
        ADD_FAILURE() << "no button " << name.toStdString();
        return missingButton_;
    }
    QAction& Item(const QString& name) const {
        if (auto* item = window->findChild<QAction*>(name))
            return *item;
        ADD_FAILURE() << "no menu item " << name.toStdString();
        return missingItem_;
    }

    void Press(const QString& name) const { QTest::mouseClick(&Button(name), Qt::LeftButton); }

    // The command line's text with the caret at caret, or the run [caret, caret + length) selected.
    void SetLine(const QString& text, int caret, int length = 0) const {
        Line().setText(text);
        if (length > 0) {
            Line().setSelection(caret, length);
        } else {
            Line().setCursorPosition(caret);
        }
    }

    int SelectedRow() const {
        const QModelIndexList rows = List().selectionModel()->selectedIndexes();
        return rows.isEmpty() ? -1 : rows.first().row();
    }
    void SelectRow(int row) const { List().setCurrentIndex(List().model()->index(row, 0)); }

    static QString Clipboard() { return QApplication::clipboard()->text(); }
    static void SetClipboard(const QString& text) { QApplication::clipboard()->setText(text); }

    QTemporaryDir folder;
    std::unique_ptr<CalculatorWindow> window;
    std::vector<ShownMessage> messages;

private:
    MessageSink previousSink_;
    mutable QToolButton missingButton_;
    mutable QAction missingItem_;
};

}  // namespace numora
