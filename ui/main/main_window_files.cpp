// The window's files: settings read at start-up and after the options dialog, the history loaded
// at start-up and saved whenever it changes, and the history text.
#include <QDir>
#include <QFileInfo>

#include "base/errors.h"
#include "settings/color_text.h"
#include "settings/errors.h"
#include "settings/history_file_aside.h"
#include "settings/history_files.h"
#include "settings/palette.h"
#include "settings/settings_file.h"
#include "ui/common/message_box.h"
#include "ui/common/url_opener.h"
#include "ui/main/history_model.h"
#include "ui/main/main_window.h"

namespace numora {

void CalculatorWindow::CreateMissingSettingsFile() {
    try {
        WriteDefaultSettingsIfMissing(files_.settings);
    } catch (const FileError& error) {
        ShowStandardError(this, error);
    }
}

void CalculatorWindow::ReadSettingsFile(std::string_view angleDefault) {
    const CalculatorSettings settings = ReadCalculatorSettings(files_.settings, angleDefault);
    ApplySettings(settings, CommandLineColor(settings.expressionFontColor));
}

// A colour text that names no colour is reported, and the command line is written in black.
QColor CalculatorWindow::CommandLineColor(const std::string& colorText) {
    try {
        const Rgb rgb = RgbOf(ColorValueOf(colorText));
        return QColor(rgb.red, rgb.green, rgb.blue);
    } catch (const ConversionError& error) {
        ShowStandardError(this, error);
        return Qt::black;
    }
}

void CalculatorWindow::LoadHistory() {
    HistoryReadResult read = LoadHistoryFile(files_.history);
    historyModel_->SetLines(std::move(read.lines));
    if (!read.error.empty()) {
        KeepRefusedHistory(read.error);
    } else if (read.lostCharacters) {
        KeepOriginalHistory();
    }
}

// A history file that could not be read is kept aside before a later save may overwrite it.
void CalculatorWindow::KeepRefusedHistory(const std::string& readError) {
    QString message = ErrorMessageText(FileError(readError));
    try {
        const std::string kept = KeepRefusedHistoryFile(files_.history);
        message += QStringLiteral(".\n\nThe history file was kept as %1")
                       .arg(QString::fromStdString(kept));
    } catch (const FileError& error) {
        // A file that could not be opened cannot be kept either: its reason is said once.
        if (readError != error.what())
            message += QStringLiteral(".\n\n") + ErrorMessageText(error);
    }
    ShowStandardError(this, message);
}

// Lines written by another program may hold characters that the list shows as "?"; the file as
// it was is kept before the list's first save replaces it.
void CalculatorWindow::KeepOriginalHistory() {
    QString message = QStringLiteral(
        "Some history lines hold characters that Numora cannot show; they are shown as \"?\".");
    try {
        message += QStringLiteral("\n\nThe original history file was kept as %1.")
                       .arg(QString::fromStdString(KeepOriginalHistoryFile(files_.history)));
    } catch (const FileError& error) {
        message += QStringLiteral("\n\n") + ErrorMessageText(error) + QStringLiteral(".");
    }
    ShowMessage(this, MessageKind::Information, message);
}

bool CalculatorWindow::SaveHistory() {
    try {
        SaveHistoryFile(files_.history, historyModel_->Lines(),
                        ItemHeightFor(settings_.resultFontSize));
        return true;
    } catch (const FileError& error) {
        ShowStandardError(this, error);
        return false;
    }
}

bool CalculatorWindow::SaveHistoryText() {
    try {
        numora::SaveHistoryText(files_.historyText, historyModel_->Lines());
        return true;
    } catch (const FileError& error) {
        ShowStandardError(this, error);
        return false;
    }
}

void CalculatorWindow::SaveAtEnd() {
    if (SaveHistory())
        SaveHistoryText();
}

void CalculatorWindow::OpenHistoryText() {
    if (!SaveHistoryText())
        return;
    const QString path = QFileInfo(QString::fromStdString(files_.historyText)).absoluteFilePath();
    OpenFile(path, this, [this, path] {
        ShowMessage(this, MessageKind::Information,
                    tr("No program could open the history's text copy. It was written to %1.")
                        .arg(QDir::toNativeSeparators(path)));
    });
}

}  // namespace numora
