// A shown, active main window over a session loaded from files in a folder of its own, with its
// message boxes captured and an empty clipboard at start.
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
#include <QMimeData>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>
#include <vector>

#include "session/calculator_session.h"
#include "session/command_line_model.h"
#include "session/history_model.h"
#include "tests/support/named_child.h"
#include "ui/common/code_page_text.h"
#include "ui/common/message_box.h"
#include "ui/main/history_delegate.h"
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
    void OpenWindow() { OpenWindowOn(Files()); }
    void OpenWindowOn(const DataFiles& files) {
        CloseWindow();
        session = std::make_unique<CalculatorSession>(files);
        window = std::make_unique<CalculatorWindow>(*session);
        session->Load();
        window->ShowWhereLeft();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Ends the program as the user does: the window closes, which saves the history.
    void CloseWindow() {
        if (window)
            window->close();
        window.reset();
        session.reset();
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
        session.reset();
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

    // A press ends, as the user sees it, once the boxes of the notices it gave have shown.
    void Press(const QString& name) const {
        QTest::mouseClick(&Button(name), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(window.get(), QEvent::MetaCall);
    }

    // Presses the button and runs act on the modal dialog it shows, as soon as it shows. A dialog
    // that act leaves open, as after a failed assertion in it, is closed and fails the test, which
    // would otherwise wait in the dialog's event loop for ever.
    void PressWithDialog(const QString& button, const std::function<void(QWidget& dialog)>& act) {
        bool acted = false;
        QTimer::singleShot(0, [&] {
            const QPointer<QWidget> dialog = QApplication::activeModalWidget();
            if (dialog == nullptr) {
                ADD_FAILURE() << "no dialog shows";
                return;
            }
            act(*dialog);
            acted = true;
            if (dialog != nullptr && dialog->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                dialog->close();
            }
        });
        Press(button);
        EXPECT_TRUE(acted);
    }

    // The command line's text with the caret at caret, or the run [caret, caret + length) selected.
    void SetLine(const QString& text, int caret, int length = 0) const {
        Line().setText(text);
        if (length > 0) {
            Line().setSelection(caret, length);
        } else {
            Line().setCursorPosition(caret);
        }
    }

    // Drags text from another program onto the command line's end and drops it there.
    void DropOnLine(const QString& text) const {
        QMimeData data;
        data.setText(text);
        const QPoint end(Line().width() - 2, Line().height() / 2);
        QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&Line(), &enter);
        QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&Line(), &drop);
    }

    int SelectedRow() const {
        const QModelIndexList rows = List().selectionModel()->selectedIndexes();
        return rows.isEmpty() ? -1 : rows.first().row();
    }
    void SelectRow(int row) const { List().setCurrentIndex(List().model()->index(row, 0)); }
    // The font the list draws a row's line in.
    QFont HistoryLineFont(int row) const {
        const auto& delegate = *qobject_cast<HistoryDelegate*>(List().itemDelegate());
        return delegate.LineFont(List().font(), List().model()->index(row, 0));
    }

    // The session's history lines, as the list shows them.
    QStringList HistoryLines() const {
        QStringList lines;
        for (int row = 0; row < session->History().rowCount(); ++row)
            lines.push_back(session->History().Line(row));
        return lines;
    }
    void SetHistoryLines(const QStringList& lines) const {
        numora::HistoryLines converted;
        for (const QString& line : lines)
            converted.push_back(ToCp1252(line));
        session->History().SetLines(std::move(converted));
    }

    static QString Clipboard() { return QApplication::clipboard()->text(); }
    static void SetClipboard(const QString& text) { QApplication::clipboard()->setText(text); }

    QTemporaryDir folder;
    std::unique_ptr<CalculatorSession> session;
    std::unique_ptr<CalculatorWindow> window;
    std::vector<ShownMessage> messages;

private:
    MessageSink previousSink_;
    mutable QToolButton missingButton_;
    mutable QAction missingItem_;
};

}  // namespace numora
