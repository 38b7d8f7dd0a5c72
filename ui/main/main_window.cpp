#include "ui/main/main_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QStatusBar>
#include <map>

#include "engine/engine_settings.h"
#include "engine/evaluate.h"
#include "engine/number_text.h"
#include "settings/settings_file.h"
#include "ui/common/clipboard_text.h"
#include "ui/common/code_page_text.h"
#include "ui/common/keyboard_menu.h"
#include "ui/common/menu_accessibility.h"
#include "ui/common/readable_colors.h"
#include "ui/common/ui_font.h"
#include "ui/main/history_delegate.h"
#include "ui/main/history_model.h"
#include "ui/main/menu_rules.h"
#include "ui/main/selection_keeping_line_edit.h"

// The pictures are compiled into a static library; this pulls them into the program.
static void InitResources() {
    Q_INIT_RESOURCE(numora);
}

namespace numora {
namespace {

constexpr int kClientWidth = 445;
constexpr int kClientHeight = 382;
constexpr int kStatusBarHeight = 19;
constexpr std::array kPanelWidths = {110, 130, 150};

// The designed window font, as the start-up's font adaptation leaves it.
constexpr int kWindowPointSize = 9;

}  // namespace

Tfrmnumora::Tfrmnumora(DataFiles files, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      files_(std::move(files)) {
    InitResources();
    ExposeOpenMenusToScreenReaders();
    setObjectName(QStringLiteral("frmnumora"));
    setWindowTitle(QStringLiteral("Numora | Vantemor"));
    setWindowIcon(QIcon(QStringLiteral(":/numora.png")));
    setFont(UiFont(kWindowPointSize));
    setCentralWidget(new QWidget(this));
    setFixedSize(kClientWidth, kClientHeight);

    BuildHistoryList();
    BuildCommandLine();
    BuildPad();
    BuildBevel();
    BuildStatusBar();
    BuildMenus();
    FormCreate();
    edtcommand->setFocus();
}

Tfrmnumora::~Tfrmnumora() {
    FormDestroy();
}

void Tfrmnumora::FormCreate() {
    savedCaret_ = 0;
    answerValue_ = 0;

    SetCommandMenuState(InitialCommandMenuState(ClipboardHasText()));
    SetHistoryMenuState(HistoryMenuState{});

    CreateMissingSettingsFile();
    LoadHistory();
    ReadSettingsFile(kAngleDefaultAtStartUp);
    ShowAnswer();
}

void Tfrmnumora::ApplySettings(const CalculatorSettings& settings, const QColor& commandLineColor) {
    settings_ = settings;
    degreeMode_ = DegreeModeFor(settings.angleUnit, degreeMode_);

    QFont font = edtcommand->font();
    font.setPointSize(settings.expressionFontSize);
    edtcommand->setFont(font);
    commandLineColor_ = commandLineColor;
    ShowCommandLineColor();

    historyDelegate_->SetFontSizes(settings.historyFontSize, settings.resultFontSize);
    const int lineHeight = ItemHeightFor(settings.resultFontSize);
    historyDelegate_->SetLineHeight(lineHeight);
    // The list lays all its lines out again whenever lines are added; on a grid of the line
    // height it does so without asking each line for its size, which counts with a long history.
    lbdisplay->setGridSize(QSize(1, lineHeight));
    lbdisplay->viewport()->update();
    ScrollHistoryToEnd();

    SetPanelText(0, QStringLiteral("Angle: ") + QString::fromStdString(settings.angleUnit));
    SetPanelText(1, QStringLiteral("Decimal presicion: ") + QString::number(settings.decimals));
}

void Tfrmnumora::ShowCommandLineColor() {
    QPalette palette = edtcommand->palette();
    palette.setColor(QPalette::Text, CommandLineTextColor(commandLineColor_, this->palette()));
    edtcommand->setPalette(palette);
}

// The desktop's palette may change while the program runs, from light to dark or back.
void Tfrmnumora::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        ShowCommandLineColor();
}

QStringList Tfrmnumora::HistoryLines() const {
    QStringList lines;
    lines.reserve(history_->rowCount());
    for (int row = 0; row < history_->rowCount(); ++row)
        lines.push_back(history_->Line(row));
    return lines;
}

void Tfrmnumora::SetHistoryLines(const QStringList& lines) {
    numora::HistoryLines converted;
    for (const QString& line : lines)
        converted.push_back(ToCp1252(line));
    history_->SetLines(std::move(converted));
}

QString Tfrmnumora::PanelText(int panel) const {
    return panels_.at(static_cast<size_t>(panel))->text();
}

void Tfrmnumora::SetPanelText(int panel, const QString& text) {
    panels_.at(static_cast<size_t>(panel))->setText(text);
}

void Tfrmnumora::ShowAnswer() {
    SetPanelText(2, QStringLiteral("ans = ") +
                        FromCp1252(FormatNumber(answerValue_, LocaleDecimalSeparator())));
}

void Tfrmnumora::ScrollHistoryToEnd() {
    lbdisplay->scrollToBottom();
}

void Tfrmnumora::BuildHistoryList() {
    history_ = new HistoryModel(this);
    historyDelegate_ = new HistoryDelegate(this);
    lbdisplay = new QListView(centralWidget());
    lbdisplay->setObjectName(QStringLiteral("lbdisplay"));
    lbdisplay->setGeometry(4, 4, 437, 166);
    lbdisplay->setModel(history_);
    lbdisplay->setItemDelegate(historyDelegate_);
    lbdisplay->setUniformItemSizes(true);
    lbdisplay->setSelectionMode(QAbstractItemView::SingleSelection);
    lbdisplay->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lbdisplay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbdisplay->setContextMenuPolicy(Qt::CustomContextMenu);
    lbdisplay->installEventFilter(this);
    connect(lbdisplay, &QListView::doubleClicked, this, &Tfrmnumora::lbdisplayDblClick);
}

void Tfrmnumora::BuildCommandLine() {
    edtcommand = new SelectionKeepingLineEdit(centralWidget());
    edtcommand->setObjectName(QStringLiteral("edtcommand"));
    edtcommand->setGeometry(4, 174, 437, 22);
    edtcommand->setMaxLength(static_cast<int>(kLongestExpression));
    edtcommand->setFont(UiFont(kWindowPointSize, true));
    edtcommand->setContextMenuPolicy(Qt::CustomContextMenu);
    edtcommand->installEventFilter(this);
    connect(edtcommand, &QLineEdit::textChanged, this, &Tfrmnumora::edtcommandChange);
}

void Tfrmnumora::BuildBevel() {
    auto* bevel = new QFrame(centralWidget());
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setGeometry(312, 208, 2, 148);
    bevel->setFrameStyle(QFrame::VLine | QFrame::Sunken);
}

void Tfrmnumora::BuildStatusBar() {
    sbinfo = new QStatusBar(this);
    sbinfo->setObjectName(QStringLiteral("sbinfo"));
    sbinfo->setSizeGripEnabled(false);
    sbinfo->setFixedHeight(kStatusBarHeight);
    // One point below the window's font, so that the panels' texts fit their fixed widths.
    sbinfo->setFont(UiFont(kWindowPointSize - 1));
    for (std::size_t panel = 0; panel < panels_.size(); ++panel) {
        panels_[panel] = new QLabel(sbinfo);
        panels_[panel]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panels_[panel]->setIndent(2);
        const bool last = panel + 1 == panels_.size();
        // The last panel runs on to the window's edge, where a long answer has room.
        if (last) {
            panels_[panel]->setMinimumWidth(kPanelWidths[panel]);
        } else {
            panels_[panel]->setFixedWidth(kPanelWidths[panel]);
        }
        sbinfo->addWidget(panels_[panel], last ? 1 : 0);
    }
    setStatusBar(sbinfo);
}

bool Tfrmnumora::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (OpensPopupMenu(key) && (watched == edtcommand || watched == lbdisplay)) {
            QWidget& control = *static_cast<QWidget*>(watched);
            (watched == edtcommand ? pmcommand : pmdisplay)->popup(KeyboardMenuPosition(control));
            return true;
        }
        if (watched == edtcommand)
            return edtcommandKeyDown(key) || edtcommandKeyPress(key);
        if (watched == lbdisplay)
            return lbdisplayKeyDown(key) || lbdisplayKeyPress(key);
    }
    return QMainWindow::eventFilter(watched, event);
}

bool Tfrmnumora::IsCarriageReturn(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

Tfrmnumora::Handler Tfrmnumora::HandlerFor(std::string_view name) {
    static const std::map<std::string_view, Handler> handlers = {
        {"sbback", &Tfrmnumora::sbbackClick},
        {"sbup", &Tfrmnumora::sbupClick},
        {"sbclear", &Tfrmnumora::sbclearClick},
        {"sbclearall", &Tfrmnumora::sbclearallClick},
        {"sbcatalog", &Tfrmnumora::sbcatalogClick},
        {"sbleft", &Tfrmnumora::sbleftClick},
        {"sbadd", &Tfrmnumora::sbaddClick},
        {"sbright", &Tfrmnumora::sbrightClick},
        {"sbtext", &Tfrmnumora::sbtextClick},
        {"SpeedButton1", &Tfrmnumora::SpeedButton1Click},
        {"sbdown", &Tfrmnumora::sbdownClick},
        {"sbpaste", &Tfrmnumora::sbpasteClick},
        {"sbabout", &Tfrmnumora::sbaboutClick},
        {"sbenter", &Tfrmnumora::sbenterClick},
        {"sbconfig", &Tfrmnumora::sbconfigClick},
        {"sbdot", &Tfrmnumora::sbdotClick},
        {"sbexit", &Tfrmnumora::sbexitClick},
        {"Copy1", &Tfrmnumora::Copy1Click},
        {"Cut1", &Tfrmnumora::Cut1Click},
        {"Paste1", &Tfrmnumora::Paste1Click},
        {"Selectall1", &Tfrmnumora::Selectall1Click},
        {"Delete1", &Tfrmnumora::Delete1Click},
        {"Copy", &Tfrmnumora::CopyClick},
        {"Add", &Tfrmnumora::AddClick},
    };
    const auto found = handlers.find(name);
    return found == handlers.end() ? nullptr : found->second;
}

}  // namespace numora
