// The calculator's main window: history list, command line, pad, popup menus and status bar.
#pragma once

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <string_view>

#include "settings/calculator_settings.h"
#include "ui/main/data_files.h"

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QStatusBar;

namespace numora {

class HistoryDelegate;
class Tfrmcatalog;
class HistoryModel;
struct CommandMenuState;
struct HistoryMenuState;
struct MenuItem;

class Tfrmnumora : public QMainWindow {
    Q_OBJECT

public:
    // The window reads and writes its settings and history in files.
    explicit Tfrmnumora(DataFiles files, QWidget* parent = nullptr);
    ~Tfrmnumora() override;

    // Takes the settings into use: the angle mode, the command line's font size and colour, the
    // history's font sizes and line height, a repaint, the scroll to the end and panels 0 and 1.
    // Start-up and the re-read after the options dialog share it.
    void ApplySettings(const CalculatorSettings& settings, const QColor& commandLineColor);

    // The history's lines as the list shows them.
    QStringList HistoryLines() const;
    void SetHistoryLines(const QStringList& lines);

    QString PanelText(int panel) const;

    QLineEdit* edtcommand = nullptr;
    QListView* lbdisplay = nullptr;
    QStatusBar* sbinfo = nullptr;
    QMenu* pmcommand = nullptr;
    QMenu* pmdisplay = nullptr;
    // The items whose states the window sets.
    QAction* Copy1 = nullptr;
    QAction* Cut1 = nullptr;
    QAction* Paste1 = nullptr;
    QAction* Selectall1 = nullptr;
    QAction* Delete1 = nullptr;
    QAction* Copy = nullptr;
    QAction* Add = nullptr;

    // The last result.
    long double AnswerValue() const { return answerValue_; }
    // The command line's caret as last kept, where Enter in the history list inserts.
    int SavedCaret() const { return savedCaret_; }
    bool DegreeMode() const { return degreeMode_; }

public slots:
    void sbenterClick();

    void sbcatalogClick();
    void sbconfigClick();
    void sbaboutClick();
    void sbtextClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    using Handler = void (Tfrmnumora::*)();
    static Handler HandlerFor(std::string_view name);
    static bool IsCarriageReturn(const QKeyEvent& key);

    void FormCreate();
    void FormDestroy();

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
    void BuildBevel();
    void BuildCommandLine();
    void BuildHistoryList();
    void BuildStatusBar();
    void BuildMenus();
    QAction* AddMenuItem(QMenu& menu, const MenuItem& item);
    void SetCommandMenuState(const CommandMenuState& state);
    void SetHistoryMenuState(const HistoryMenuState& state);

    // The chosen colour as it reads on the current palette.
    void ShowCommandLineColor();
    void SetPanelText(int panel, const QString& text);
    void ShowAnswer();
    void ScrollHistoryToEnd();

    // Command line editing.
    void InsertTokenClick(std::string_view token);
    // The catalog's Add: text in place of the selection or at the caret.
    void InsertCatalogText(const QString& text);
    void sbdotClick();
    void sbbackClick();
    void sbleftClick();
    void sbrightClick();
    void sbclearClick();
    void sbclearallClick();
    void sbpasteClick();
    void SpeedButton1Click();
    void sbexitClick();
    void Copy1Click();
    void Cut1Click();
    void Paste1Click();
    void Selectall1Click();
    void Delete1Click();
    void edtcommandChange();
    bool edtcommandKeyDown(const QKeyEvent& key);
    bool edtcommandKeyPress(const QKeyEvent& key);
    void edtcommandContextPopup();

    // History list.
    int SelectedLine() const;
    void SelectLine(int row);
    QString TrimmedSelectedText() const;
    void sbupClick();
    void sbdownClick();
    void sbaddClick();
    void lbdisplayDblClick();
    bool lbdisplayKeyDown(const QKeyEvent& key);
    bool lbdisplayKeyPress(const QKeyEvent& key);
    void CopyClick();
    void AddClick();
    void pmdisplayPopup();

    // A key that is one of the menu's shortcuts: refresh the items' states by the menu's rule,
    // run the item when it is enabled, and use the key up either way.
    bool RunShortcut(const QKeyEvent& key, const QList<QAction*>& items,
                     void (Tfrmnumora::*refresh)());

    DataFiles files_;
    long double answerValue_ = 0;
    int savedCaret_ = 0;
    CalculatorSettings settings_;
    bool degreeMode_ = false;
    QPointer<Tfrmcatalog> lastCatalog_;
    QColor commandLineColor_;
    HistoryModel* history_ = nullptr;
    HistoryDelegate* historyDelegate_ = nullptr;
    std::array<QLabel*, 3> panels_{};
    QList<QAction*> commandShortcuts_;
    QList<QAction*> historyShortcuts_;
};

}  // namespace numora
