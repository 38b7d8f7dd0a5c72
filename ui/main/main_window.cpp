#include "ui/main/main_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QListView>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "engine/evaluate.h"
#include "session/calculator_session.h"
#include "session/command_line_model.h"
#include "session/history_filter.h"
#include "session/history_model.h"
#include "settings/palette.h"
#include "ui/catalog/catalog_window.h"
#include "ui/common/popup_menus.h"
#include "ui/common/readable_colors.h"
#include "ui/common/ui_font.h"
#include "ui/main/button_pad.h"
#include "ui/main/command_line_edit.h"
#include "ui/main/history_delegate.h"
#include "ui/main/history_find_bar.h"
#include "ui/main/pad_buttons.h"
#include "ui/main/status_panel.h"

// The window's icon is compiled into a static library; this pulls it into the program.
static void InitResources() {
    Q_INIT_RESOURCE(numora);
}

namespace numora {
namespace {

// The designed window, in pixels at the usual font: its size at the start, the margin around the
// controls, the gaps between them, and the pad's last row 26 pixels above the bottom edge, with
// the status bar between.
constexpr QSize kClientSize(445, 382);
constexpr int kMargin = 4;
constexpr int kHistoryToCommandLine = 4;
constexpr int kCommandLineToPad = 12;
constexpr int kPadToBottom = 26;
constexpr int kCommandLineHeight = 22;
constexpr int kStatusBarHeight = 19;
constexpr std::array kPanelWidths = {110, 130, 150};

// The designed window font, as the start-up's font adaptation leaves it.
constexpr int kWindowPointSize = 9;

}  // namespace

CalculatorWindow::CalculatorWindow(CalculatorSession& session, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      session_(session) {
    InitResources();
    // First, for the window's accessible interface to list its open menus.
    auto* menus = new PopupMenus(this);
    setObjectName(QStringLiteral("calculatorWindow"));
    setWindowTitle(tr("Numora | Vantemor"));
    setWindowIcon(QIcon(QStringLiteral(":/numora.png")));
    setFont(UiFont(kWindowPointSize));
    BuildControls();
    BuildMenus(*menus);
    commandLine_->setFocus();

    ShowSettings();
    ShowAnswer();
    connect(&session_, &CalculatorSession::SettingsChanged, this, &CalculatorWindow::ShowSettings);
    connect(&session_, &CalculatorSession::AnswerChanged, this, &CalculatorWindow::ShowAnswer);
    // Queued: a notice's box, with its own event loop, shows once the session's work has ended.
    connect(&session_, &CalculatorSession::NoticeGiven, this, &CalculatorWindow::ShowNotice,
            Qt::QueuedConnection);
    // Direct: the session manager waits for the save before the program may be ended.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &CalculatorWindow::SaveForLogout,
            Qt::DirectConnection);
}

void CalculatorWindow::ShowSettings() {
    const CalculatorSettings& settings = session_.Settings();
    line_->SetStartWithAnswer(settings.startWithAnswer);
    SetCommandLineFont(settings.expressionFontSize);
    ShowCommandLineColor();

    historyDelegate_->SetFontSizes(settings.historyFontSize, settings.resultFontSize);
    const int lineHeight = UiPixels(ItemHeightFor(settings.resultFontSize));
    historyDelegate_->SetLineHeight(lineHeight);
    // The list lays all its lines out again whenever lines are added; on a grid of the line
    // height it does so without asking each line for its size, which counts with a long history.
    history_->setGridSize(QSize(1, lineHeight));
    history_->viewport()->update();
    ScrollHistoryToEnd();

    SetPanelText(0, tr("Angle: %1").arg(AngleUnitText(settings.angleUnit)));
    // "presicion" is misspelt, and kept: it is the panel's text as users know it.
    SetPanelText(1, tr("Decimal presicion: %1").arg(settings.decimals));
}

// As high as its font needs, at least as designed, also where the window is made as small as it
// goes: a minimum height set on the field stands in for the one its font needs, which a font with
// a large leading (Chinese, Japanese) makes taller than the field's usual height.
void CalculatorWindow::SetCommandLineFont(int pointSize) {
    commandLine_->setFont(UiFont(pointSize, true));
    commandLine_->setMinimumHeight(
        std::max(UiPixels(kCommandLineHeight), commandLine_->minimumSizeHint().height()));
}

void CalculatorWindow::ShowCommandLineColor() {
    const Rgb chosen = RgbOf(session_.CommandLineColor());
    QPalette palette = commandLine_->palette();
    palette.setColor(
        QPalette::Text,
        CommandLineTextColor(QColor(chosen.red, chosen.green, chosen.blue), this->palette()));
    commandLine_->setPalette(palette);
}

// The desktop's palette may change while the program runs, from light to dark or back.
void CalculatorWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        ShowCommandLineColor();
}

// The two units the options write are words of the user's language; any other text in the file is
// shown as it stands.
QString CalculatorWindow::AngleUnitText(const std::string& unit) {
    if (unit == "Degree")
        return tr("Degree");
    if (unit == "Radian")
        return tr("Radian");
    return QString::fromStdString(unit);
}

QString CalculatorWindow::PanelText(int panel) const {
    return panels_.at(static_cast<size_t>(panel))->text();
}

void CalculatorWindow::SetPanelText(int panel, const QString& text) {
    panels_.at(static_cast<size_t>(panel))->setText(text);
}

void CalculatorWindow::ShowAnswer() {
    SetPanelText(2, tr("ans = %1").arg(session_.AnswerText()));
}

void CalculatorWindow::ScrollHistoryToEnd() {
    history_->scrollToBottom();
}

// The history over the command line over the pad, each at its designed place and size at the
// usual font. Whatever the window has beyond what they need goes to the history, and to the command
// line's width; the pad keeps its size.
void CalculatorWindow::BuildControls() {
    BuildStatusBar();
    auto* controls = new QWidget(this);
    auto* column = new QVBoxLayout(controls);
    const int margin = UiPixels(kMargin);
    const int bottom = std::max(0, UiPixels(kPadToBottom) - statusBar()->height());
    column->setContentsMargins(margin, margin, margin, bottom);
    column->setSpacing(0);
    column->addWidget(BuildHistoryList(controls), 1);
    column->addWidget(BuildFindBar(controls));
    column->addSpacing(UiPixels(kHistoryToCommandLine));
    column->addWidget(BuildCommandLine(controls));
    column->addSpacing(UiPixels(kCommandLineToPad));
    column->addWidget(BuildPad(controls), 0, Qt::AlignLeft);
    setCentralWidget(controls);
    const QSize size(UiPixels(kClientSize.width()), UiPixels(kClientSize.height()));
    resize(size.expandedTo(minimumSizeHint()));
}

QWidget* CalculatorWindow::BuildHistoryList(QWidget* parent) {
    historyDelegate_ = new HistoryDelegate(this);
    history_ = new QListView(parent);
    history_->setObjectName(QStringLiteral("history"));
    history_->setAccessibleName(tr("History"));
    historyFilter_ = new HistoryFilter(session_.History(), this);
    history_->setModel(historyFilter_);
    history_->setItemDelegate(historyDelegate_);
    history_->setUniformItemSizes(true);
    history_->setSelectionMode(QAbstractItemView::SingleSelection);
    history_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    history_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    history_->installEventFilter(this);
    connect(history_, &QListView::doubleClicked, this, &CalculatorWindow::AddSelectedLine);
    return history_;
}

// Hidden until a search starts; then it stands between the history and the command line.
QWidget* CalculatorWindow::BuildFindBar(QWidget* parent) {
    findBar_ = new HistoryFindBar(parent);
    findBar_->setContentsMargins(0, UiPixels(kHistoryToCommandLine), 0, 0);
    findBar_->hide();
    connect(findBar_, &HistoryFindBar::SearchChanged, this, &CalculatorWindow::Find);
    connect(findBar_, &HistoryFindBar::MatchesEntered, this, &CalculatorWindow::EnterMatches);
    connect(findBar_, &HistoryFindBar::Closed, this, &CalculatorWindow::CloseFind);
    // A result added, or Clear all, while the search is open.
    const auto recount = [this] {
        if (Finding())
            ShowPairCount();
    };
    connect(historyFilter_, &HistoryFilter::rowsInserted, this, recount);
    connect(historyFilter_, &HistoryFilter::modelReset, this, recount);
    return findBar_;
}

QWidget* CalculatorWindow::BuildPad(QWidget* parent) {
    auto* pad = new ButtonPad(parent);
    connect(pad, &ButtonPad::Pressed, this, &CalculatorWindow::PadPressed);
    return pad;
}

void CalculatorWindow::PadPressed(const PadButton& button) {
    if (button.command != WindowCommand::None) {
        Run(button.command);
    } else {
        InsertToken(QString::fromUtf8(button.token));
    }
}

QWidget* CalculatorWindow::BuildCommandLine(QWidget* parent) {
    line_ = new CommandLineModel(kLongestExpression, this);
    commandLine_ = new CommandLineEdit(parent);
    commandLine_->setObjectName(QStringLiteral("commandLine"));
    commandLine_->setAccessibleName(tr("Command line"));
    commandLine_->setMaxLength(static_cast<int>(kLongestExpression));
    SetCommandLineFont(kWindowPointSize);
    commandLine_->installEventFilter(this);
    connect(commandLine_, &QLineEdit::textChanged, this, &CalculatorWindow::CommandLineChanged);
    connect(line_, &CommandLineModel::Changed, this, &CalculatorWindow::ShowCommandLine);
    connect(commandLine_, &QLineEdit::textChanged, this, &CalculatorWindow::FollowCommandLine);
    connect(commandLine_, &QLineEdit::selectionChanged, this, &CalculatorWindow::FollowCommandLine);
    connect(commandLine_, &QLineEdit::cursorPositionChanged, this,
            &CalculatorWindow::FollowCommandLine);
    connect(commandLine_, &CommandLineEdit::UndoRequested, this, &CalculatorWindow::UndoEdit);
    connect(commandLine_, &CommandLineEdit::RedoRequested, this, &CalculatorWindow::RedoEdit);
    // After the event that brought the text, which may be a drop that waits for its answer.
    connect(commandLine_, &CommandLineEdit::TextRefused, this, &CalculatorWindow::ShowTextRefused,
            Qt::QueuedConnection);
    connect(line_, &CommandLineModel::Refused, this, &CalculatorWindow::ShowTextRefused,
            Qt::QueuedConnection);
    return commandLine_;
}

void CalculatorWindow::BuildStatusBar() {
    auto* bar = new QStatusBar(this);
    bar->setSizeGripEnabled(false);
    // One point below the window's font, as designed.
    bar->setFont(UiFont(kWindowPointSize - 1));
    for (std::size_t panel = 0; panel < panels_.size(); ++panel) {
        panels_[panel] = new StatusPanel(UiPixels(kPanelWidths[panel]), bar);
        // The last panel runs on to the window's edge, where a long answer has room.
        const bool last = panel + 1 == panels_.size();
        bar->addWidget(panels_[panel], last ? 1 : 0);
    }
    // Taller where the style's frames and the font need more, as Windows' do.
    bar->setFixedHeight(std::max(UiPixels(kStatusBarHeight), bar->sizeHint().height()));
    setStatusBar(bar);
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (const auto* catalog = qobject_cast<CatalogWindow*>(watched);
        catalog != nullptr && event->type() == QEvent::Hide) {
        KeepCatalogPlace(*catalog);
    }
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        windowHandle()->removeEventFilter(this);
        KeepFrameOnScreens();
    }
    if (event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (watched == commandLine_)
            return CommandLineKey(key);
        if (watched == history_)
            return HistoryKey(key);
    }
    return QMainWindow::eventFilter(watched, event);
}

bool CalculatorWindow::IsCarriageReturn(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

}  // namespace numora
