// The calculator's main window: history list, command line, pad, popup menus and status bar.
#pragma once

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <span>
#include <string_view>

#include "settings/calculator_settings.h"
#include "ui/main/data_files.h"

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;

namespace numora {

class HistoryDelegate;
class CatalogWindow;
class HistoryModel;
struct CommandMenuState;
struct HistoryMenuState;
struct MenuRow;
struct PadButton;
struct Submenu;

class CalculatorWindow : public QMainWindow {
    Q_OBJECT

public:
    // The window reads and writes its settings and history in files.
    explicit CalculatorWindow(DataFiles files, QWidget* parent = nullptr);
    ~CalculatorWindow() override;

    // Takes the settings into use: the angle mode, the command line's font size and colour, the
    // history's font sizes and line height, a repaint, the scroll to the end and panels 0 and 1.
    // Start-up and the re-read after the options dialog share it.
    void ApplySettings(const CalculatorSettings& settings, const QColor& commandLineColor);

    // The history's lines as the list shows them.
    QStringList HistoryLines() const;
    void SetHistoryLines(const QStringList& lines);

    QString PanelText(int panel) const;

    // The last result.
    long double AnswerValue() const { return answerValue_; }
    // The command line's caret as last kept, where Enter in the history list inserts.
    int SavedCaret() const { return savedCaret_; }
    bool DegreeMode() const { return degreeMode_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The tables of the pad and the menus name the handlers.
    friend std::span<const PadButton> PadButtons();
    friend std::span<const Submenu> CommandMenuRows();
    friend std::span<const MenuRow> HistoryMenuRows();

    static bool IsCarriageReturn(const QKeyEvent& key);

    void LoadAtStart();
    void SaveAtEnd();

    void Evaluate();
    void OpenCatalog();
    void OpenOptions();
    void OpenAboutBox();
    void OpenHistoryText();

    // Files.
    void CreateMissingSettingsFile();
    void ReadSettingsFile(std::string_view angleDefault);
    QColor CommandLineColor(const std::string& colorText);
    void LoadHistory();
    void KeepRefusedHistory(const std::string& readError);
    void KeepOriginalHistory();
    bool SaveHistory();
    bool SaveHistoryText();

    void BuildPad();
    void BuildPadSeparator();
    void BuildCommandLine();
    void BuildHistoryList();
    void BuildStatusBar();
    void BuildMenus();
    QAction* AddMenuItem(QMenu& menu, const MenuRow& item);
    void SetCommandMenuState(const CommandMenuState& state);
    void SetHistoryMenuState(const HistoryMenuState& state);

    // The chosen colour as it reads on the current palette.
    void ShowCommandLineColor();
    void SetPanelText(int panel, const QString& text);
    void ShowAnswer();
    void ScrollHistoryToEnd();

    // Command line editing.
    void InsertTokenAtCaret(std::string_view token);
    // The catalog's Add: text in place of the selection or at the caret.
    void InsertCatalogText(const QString& text);
    void InsertDecimalSeparator();
    void DeleteBackward();
    void MoveCaretLeft();
    void MoveCaretRight();
    void ClearFromCaret();
    void ClearAll();
    void PasteTrimmed();
    void CopyFromFocused();
    void Exit();
    void CopyCommandSelection();
    void CutCommandSelection();
    void PasteIntoCommandLine();
    void SelectAllOfCommandLine();
    void DeleteCommandSelection();
    void CommandLineChanged();
    bool CommandLineKeyDown(const QKeyEvent& key);
    bool CommandLineKeyPress(const QKeyEvent& key);
    void RefreshCommandMenu();

    // History list.
    int SelectedLine() const;
    void SelectLine(int row);
    QString TrimmedSelectedText() const;
    void SelectPreviousLine();
    void SelectNextLine();
    void AddSelectedLine();
    bool HistoryKeyDown(const QKeyEvent& key);
    bool HistoryKeyPress(const QKeyEvent& key);
    void CopySelectedLine();
    void CopyAndAddSelectedLine();
    void RefreshHistoryMenu();

    // A key that is one of the menu's shortcuts: refresh the items' states by the menu's rule,
    // run the item when it is enabled, and use the key up either way.
    bool RunShortcut(const QKeyEvent& key, const QList<QAction*>& items,
                     void (CalculatorWindow::*refresh)());

    QLineEdit* commandLine_ = nullptr;
    QListView* history_ = nullptr;
    QMenu* commandMenu_ = nullptr;
    QMenu* historyMenu_ = nullptr;
    // The items whose states the window sets.
    QAction* commandCopy_ = nullptr;
    QAction* commandCut_ = nullptr;
    QAction* commandPaste_ = nullptr;
    QAction* commandSelectAll_ = nullptr;
    QAction* commandDelete_ = nullptr;
    QAction* historyCopy_ = nullptr;
    QAction* historyAdd_ = nullptr;
    DataFiles files_;
    long double answerValue_ = 0;
    int savedCaret_ = 0;
    CalculatorSettings settings_;
    bool degreeMode_ = false;
    QPointer<CatalogWindow> lastCatalog_;
    QColor commandLineColor_;
    HistoryModel* historyModel_ = nullptr;
    HistoryDelegate* historyDelegate_ = nullptr;
    std::array<QLabel*, 3> panels_{};
    QList<QAction*> commandShortcuts_;
    QList<QAction*> historyShortcuts_;
};

}  // namespace numora
