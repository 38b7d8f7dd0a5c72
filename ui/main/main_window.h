// The calculator's main window: history list, command line, pad, popup menus and status bar.
#pragma once

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "settings/calculator_settings.h"
#include "ui/main/data_files.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QListView;

namespace numora {

class HistoryDelegate;
class CatalogWindow;
class HistoryModel;
class PopupMenus;
struct CommandMenuState;
struct MenuRow;
struct PadButton;
struct PopupMenuItem;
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

    // The controls, the pad and the menus.
    void BuildControls();
    QWidget* BuildHistoryList(QWidget* parent);
    QWidget* BuildCommandLine(QWidget* parent);
    QWidget* BuildPad(QWidget* parent);
    // A pad button's handler, or its token put in at the caret.
    void PadPressed(const PadButton& button);
    void BuildStatusBar();
    void BuildMenus(PopupMenus& menus);
    // The rows as menu items that act on this window; the command line's state enables those
    // that name one, which start as atStart has it.
    std::vector<PopupMenuItem> MenuItemsOf(std::span<const MenuRow> rows,
                                           const CommandMenuState& atStart);
    CommandMenuState CommandMenuStateNow() const;

    // Files: the settings, and the history loaded at the start and saved at the end.
    void LoadAtStart();
    void SaveAtEnd();
    void CreateMissingSettingsFile();
    void ReadSettingsFile(std::string_view angleDefault);
    QColor CommandLineColor(const std::string& colorText);
    void LoadHistory();
    void KeepRefusedHistory(const std::string& readError);
    void KeepOriginalHistory();
    bool SaveHistory();
    bool SaveHistoryText();
    void OpenHistoryText();

    // The windows it opens.
    void OpenCatalog();
    void OpenOptions();
    void OpenAboutBox();

    void Evaluate();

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
    bool CommandLineKey(const QKeyEvent& key);

    // History list.
    int SelectedLine() const;
    void SelectLine(int row);
    QString TrimmedSelectedText() const;
    void SelectPreviousLine();
    void SelectNextLine();
    void AddSelectedLine();
    bool HistoryKey(const QKeyEvent& key);
    void CopySelectedLine();
    void CopyAndAddSelectedLine();

    QLineEdit* commandLine_ = nullptr;
    QListView* history_ = nullptr;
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
};

}  // namespace numora
