#include "session/calculator_session.h"

#include "base/codepage.h"
#include "base/errors.h"
#include "engine/engine_settings.h"
#include "engine/number_text.h"
#include "session/history_model.h"
#include "settings/color_text.h"
#include "settings/errors.h"
#include "settings/history_file_aside.h"
#include "settings/history_files.h"
#include "settings/history_line_kind.h"
#include "settings/settings_file.h"
#include "translations/message_text.h"

namespace numora {
namespace {

Notice ErrorNotice(Message message) {
    return {Notice::Kind::Error, TranslatedText(StandardErrorMessage(std::move(message)))};
}

Notice ErrorNotice(const std::exception& error) {
    return ErrorNotice(MessageOf(error));
}

// Paragraphs of a notice, one blank line between them.
Message Paragraphs(Message first, Message second) {
    return Message{
        .form = "%1\n\n%2", .arguments = {std::move(first), std::move(second)}, .verbatim = true};
}

}  // namespace

CalculatorSession::CalculatorSession(DataFiles files, QObject* parent)
    : QObject(parent), files_(std::move(files)), history_(new HistoryModel(this)) {}

void CalculatorSession::Load() {
    CreateMissingSettingsFile();
    LoadHistory();
    ReadSettingsFile(kAngleDefaultAtStartUp);
    places_ = placesInFile_ = ReadWindowPlaces(files_.settings);
    emit AnswerChanged();
}

void CalculatorSession::ReloadSettings() {
    ReadSettingsFile(kAngleDefaultAfterOptions);
}

void CalculatorSession::ReadSettingsFile(std::string_view angleDefault) {
    UseSettings(ReadCalculatorSettings(files_.settings, angleDefault));
}

// A colour text that names no colour is reported, and the command line is written in black.
void CalculatorSession::UseSettings(const CalculatorSettings& settings) {
    try {
        commandLineColor_ = ColorValueOf(settings.expressionFontColor);
    } catch (const ConversionError& error) {
        Give(ErrorNotice(error));
        commandLineColor_ = 0;
    }
    settings_ = WithFontSizesInRange(settings);
    degreeMode_ = DegreeModeFor(settings.angleUnit, degreeMode_);
    emit SettingsChanged();
}

CalculatorSettings CalculatorSession::OptionsInFile() const {
    return ReadCalculatorSettings(files_.settings, kAngleDefaultAtStartUp);
}

std::optional<Notice> CalculatorSession::SaveOptions(const SettingsTexts& options) {
    try {
        WriteSettingsTexts(files_.settings, options);
    } catch (const FileError& error) {
        return ErrorNotice(error);
    }
    ReloadSettings();
    return std::nullopt;
}

void CalculatorSession::CreateMissingSettingsFile() {
    try {
        WriteDefaultSettingsIfMissing(files_.settings);
    } catch (const FileError& error) {
        Give(ErrorNotice(error));
    }
}

void CalculatorSession::LoadHistory() {
    HistoryReadResult read = LoadHistoryFile(files_.history);
    history_->SetLines(std::move(read.lines));
    if (!read.error.empty()) {
        KeepRefusedHistory(read.error);
    } else if (read.lostCharacters) {
        KeepOriginalHistory();
    }
}

// A history file that could not be read is kept aside before a later save may overwrite it.
void CalculatorSession::KeepRefusedHistory(const Message& readError) {
    Message message;
    try {
        message = Message{QT_TRANSLATE_NOOP("numora::Message", "The history file was kept as %1"),
                          {Verbatim(KeepRefusedHistoryFile(files_.history))}};
    } catch (const FileError& error) {
        // A file that could not be opened cannot be kept either: its reason is said once.
        if (error.message() == readError) {
            Give(ErrorNotice(readError));
            return;
        }
        message = error.message();
    }
    Give(ErrorNotice(Paragraphs(Sentence(readError), std::move(message))));
}

// Lines written by another program may hold characters that the list shows as "?"; the file as
// it was is kept before the list's first save replaces it.
void CalculatorSession::KeepOriginalHistory() {
    Message kept;
    try {
        kept = Message{
            QT_TRANSLATE_NOOP("numora::Message", "The original history file was kept as %1."),
            {Verbatim(KeepOriginalHistoryFile(files_.history))}};
    } catch (const FileError& error) {
        kept = Sentence(error.message());
    }
    const Message message =
        Paragraphs(Message{QT_TRANSLATE_NOOP("numora::Message",
                                             "Some history lines hold characters that Numora "
                                             "cannot show; they are shown as \"?\".")},
                   std::move(kept));
    Give(Notice{Notice::Kind::Information, TranslatedText(message)});
}

Evaluation CalculatorSession::Evaluate(std::string_view typed) {
    const char separator = LocaleDecimalSeparator();
    Evaluation evaluation =
        EvaluateCommand(typed, {settings_.decimals, degreeMode_, answer_, separator});
    if (evaluation.outcome == Evaluation::Outcome::Value) {
        answer_ = evaluation.value;
        clearedHistory_.reset();
        history_->AppendPair(evaluation.expression, ResultLine(FormattedAnswer()));
        Give(WriteHistoryFile());
        emit AnswerChanged();
    }
    return evaluation;
}

QString CalculatorSession::AnswerText() const {
    return QString::fromStdString(Cp1252ToUtf8(FormattedAnswer()));
}

std::string CalculatorSession::FormattedAnswer() const {
    return FormatNumber(answer_, LocaleDecimalSeparator());
}

// Clearing an empty history keeps the lines an earlier Clear all can still bring back.
void CalculatorSession::ClearHistory() {
    if (history_->rowCount() > 0)
        clearedHistory_ = history_->Lines();
    history_->Clear();
    Give(WriteHistoryFile());
}

void CalculatorSession::RestoreClearedHistory() {
    if (!clearedHistory_)
        return;
    history_->SetLines(std::move(*clearedHistory_));
    clearedHistory_.reset();
    Give(WriteHistoryFile());
}

bool CalculatorSession::SaveHistoryText() {
    return !Give(WriteHistoryText());
}

// The text copy is written only when the history file was.
std::optional<Notice> CalculatorSession::SaveAtEnd() {
    WritePlaces();
    if (std::optional<Notice> failed = WriteHistoryFile())
        return failed;
    return WriteHistoryText();
}

// Only places that moved are written, and a failure is not told: where a window stood is no reason
// for a message at every end of a settings file kept read-only, nor for a write that changes
// nothing.
void CalculatorSession::WritePlaces() {
    if (places_ == placesInFile_)
        return;
    try {
        WriteWindowPlaces(files_.settings, places_);
        placesInFile_ = places_;
    } catch (const FileError&) {
    }
}

std::optional<Notice> CalculatorSession::WriteHistoryFile() const {
    try {
        SaveHistoryFile(files_.history, history_->Lines(), ItemHeightFor(settings_.resultFontSize));
        return std::nullopt;
    } catch (const FileError& error) {
        return ErrorNotice(error);
    }
}

std::optional<Notice> CalculatorSession::WriteHistoryText() const {
    try {
        numora::SaveHistoryText(files_.historyText, history_->Lines());
        return std::nullopt;
    } catch (const FileError& error) {
        return ErrorNotice(error);
    }
}

bool CalculatorSession::Give(const std::optional<Notice>& notice) {
    if (notice)
        emit NoticeGiven(*notice);
    return notice.has_value();
}

}  // namespace numora
