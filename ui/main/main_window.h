// The calculator's main window: history list, command line, pad, popup menus and status bar. It is
// a view over a CalculatorSession: its commands go to the session, and it shows what the session
// says has changed.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "ui/main/window_commands.h"

class QKeyEvent;
class QListView;
class QSessionManager;

namespace numora {

class CalculatorSession;
class CommandLineEdit;
class CommandLineModel;
class HistoryDelegate;
class HistoryFilter;
class HistoryFindBar;
class CatalogWindow;
class PopupMenus;
class StatusPanel;
struct Notice;
struct CommandMenuState;
struct MenuRow;
struct PadButton;
struct PopupMenuItem;

class CalculatorWindow : public QMainWindow {
    Q_OBJECT

public:
    // Shows the session as it stands, and as it changes from then on; the session outlives it.
    explicit CalculatorWindow(CalculatorSession& session, QWidget* parent = nullptr);

    // Shows the window at the size and place the last run left it, maximized if it was, kept on
    // the screens there are now. Called once the session is loaded.
    void ShowWhereLeft();

    QString PanelText(int panel) const;

    // The command line's text, selection, remembered caret and edits, which its field shows.
    const CommandLineModel& CommandLine() const { return *line_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The end of the run: the windows' places and the history are saved, and a failure shown
    // while the window still is.
    void closeEvent(QCloseEvent* event) override;

private:
    static bool IsCarriageReturn(const QKeyEvent& key);

    // The controls, the pad and the menus.
    void BuildControls();
    QWidget* BuildHistoryList(QWidget* parent);
    QWidget* BuildFindBar(QWidget* parent);
    QWidget* BuildCommandLine(QWidget* parent);
    QWidget* BuildPad(QWidget* parent);
    // A pad button's command, or its token put in at the caret.
    void PadPressed(const PadButton& button);
    // What a button or a menu item does.
    void Run(WindowCommand command);
    void BuildStatusBar();
    void BuildMenus(PopupMenus& menus);
    // The rows as menu items that act on this window; the command line's state enables those
    // that name one, which start as atStart has it.
    std::vector<PopupMenuItem> MenuItemsOf(std::span<const MenuRow> rows,
                                           const CommandMenuState& atStart);
    CommandMenuState CommandMenuStateNow() const;

    // What the session says: its settings (the command line's font size and colour and whether it
    // starts with the answer, the history's font sizes and line height, a repaint, the scroll to
    // the end and panels 0 and 1), its answer (panel 2) and its notices (message boxes).
    void ShowSettings();
    void ShowAnswer();
    void ShowNotice(const Notice& notice);
    static QString AngleUnitText(const std::string& unit);
    // Logging out may end the program without closing the window: the history is saved then, and a
    // failure shown only where the session manager lets it.
    void SaveForLogout(QSessionManager& manager);
    void OpenHistoryText();

    // The window moved, and shrunk where it must, for its frame to lie on a screen.
    void KeepFrameOnScreens();
    // Where this window and the newest catalog window stand, kept in the session for its save.
    void KeepPlaces();
    void KeepCatalogPlace(const CatalogWindow& catalog);
    void PlaceCatalog(CatalogWindow& catalog);

    // The windows it opens.
    void OpenCatalog();
    void OpenOptions();
    void OpenAboutBox();

    void Evaluate();

    void SetCommandLineFont(int pointSize);
    // The chosen colour as it reads on the current palette.
    void ShowCommandLineColor();
    void SetPanelText(int panel, const QString& text);
    void ScrollHistoryToEnd();

    // Command line editing. The commands edit the model, which the field then shows; each command
    // that changes the text leaves the focus in the line. What the field does by itself the model
    // follows.
    void ShowCommandLine();
    void FollowCommandLine();
    void ShowTextRefused(qsizetype length);
    void InsertToken(const QString& token);
    void InsertText(const QString& text);
    // The catalog's Add: text in place of the selection or at the caret.
    void InsertCatalogText(const QString& text);
    void EditCommandLine(void (CommandLineModel::*edit)());
    void ClearAll();
    void PasteTrimmed();
    void CopyFromFocused();
    // Undo and redo of the command line's edits; Clear all's step takes the history along.
    void UndoEdit();
    void RedoEdit();
    void CommandLineChanged();
    bool CommandLineKey(const QKeyEvent& key);

    // History list.
    int SelectedLine() const;
    void SelectLine(int row);
    QString SelectedLineContent() const;
    void SelectPreviousLine();
    void SelectNextLine();
    void AddSelectedLine();
    bool HistoryKey(const QKeyEvent& key);
    void CopySelectedLine();
    void CopyAndAddSelectedLine();
    // The history's lines back as Clear all found them, and the command line's too while Clear all
    // is its last edit.
    void UndoClearAll();

    // Finding in the history.
    bool Finding() const;
    void OpenFind();
    void Find(const QString& text);
    void ShowPairCount();
    // Down or Enter in the find field: into the matches, at the first when none is selected.
    void EnterMatches();
    // The whole history again, with the line chosen among the matches selected and in view.
    void CloseFind();

    CalculatorSession& session_;
    CommandLineModel* line_ = nullptr;
    CommandLineEdit* commandLine_ = nullptr;
    // While the field is being made to show the model, its signals are not followed.
    bool showingLine_ = false;
    QListView* history_ = nullptr;
    HistoryFilter* historyFilter_ = nullptr;
    HistoryFindBar* findBar_ = nullptr;
    QPointer<CatalogWindow> lastCatalog_;
    HistoryDelegate* historyDelegate_ = nullptr;
    std::array<StatusPanel*, 3> panels_{};
};

}  // namespace numora
