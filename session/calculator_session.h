// The calculator's state between commands: its settings, the answer and the history's lines, with
// the files that keep them. The windows are views over it: they hand it the commands their controls
// start and show what its signals say has changed. What its files have to say comes out as
// notices for a window to show, so that it runs, and is tested, without a window.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>

#include "base/message.h"
#include "engine/evaluate.h"
#include "session/data_files.h"
#include "settings/calculator_settings.h"
#include "settings/history_lines.h"
#include "settings/window_places.h"

namespace numora {

class HistoryModel;
struct SettingsTexts;

// A message for the user, as a window shows it in a box.
struct Notice {
    enum class Kind { Information, Error };

    Kind kind = Kind::Error;
    QString text;  // the full stop of an error included

    bool operator==(const Notice&) const = default;
};

class CalculatorSession : public QObject {
    Q_OBJECT

public:
    // Keeps the paths only: nothing is read before Load.
    explicit CalculatorSession(DataFiles files, QObject* parent = nullptr);

    const DataFiles& Files() const { return files_; }
    const CalculatorSettings& Settings() const { return settings_; }
    bool DegreeMode() const { return degreeMode_; }
    // The colour the settings give the command line, as 0x00BBGGRR; black when they name none.
    uint32_t CommandLineColor() const { return commandLineColor_; }
    long double Answer() const { return answer_; }
    // The answer as the history, the status bar and screen readers give it, with the locale's
    // decimal separator.
    QString AnswerText() const;
    // The history's lines, as the history list shows them.
    HistoryModel& History() { return *history_; }
    const HistoryModel& History() const { return *history_; }

    // The start: a missing settings file is written with the defaults, the history file is read,
    // then the settings file, the windows' places included.
    void Load();
    // The settings file read again, as after the options dialog.
    void ReloadSettings();
    // Takes settings into use: the degree mode follows their angle and the colour their colour
    // text, which is reported when it names no colour; font sizes are kept within the options'
    // ranges.
    void UseSettings(const CalculatorSettings& settings);

    // The options the options dialog shows: what the settings file holds now, read afresh, with a
    // missing angle read as at the start.
    CalculatorSettings OptionsInFile() const;
    // The options dialog's OK: writes the texts into the settings file, then takes the file into
    // use as ReloadSettings does. A failed write leaves the settings as they were and is returned,
    // for the dialog to show over itself.
    std::optional<Notice> SaveOptions(const SettingsTexts& options);

    // The Enter command's evaluation of the command line's text (Windows-1252). A value becomes
    // the answer, and the expression and result lines are appended to the history, which is saved
    // at once.
    Evaluation Evaluate(std::string_view typed);
    // Empties the history and saves it; the answer stays. The lines are kept until the next value
    // is evaluated, for RestoreClearedHistory to bring them back and save them.
    void ClearHistory();
    bool CanRestoreClearedHistory() const { return clearedHistory_.has_value(); }
    void RestoreClearedHistory();

    // Writes the text copy of the history; false, with the reason noticed, when it cannot.
    bool SaveHistoryText();
    // Where the windows stood when the last run ended, as Load read them, and where they stand as
    // the windows keep them from then on.
    const WindowPlaces& Places() const { return places_; }
    void KeepCalculatorPlace(const CalculatorPlace& place) { places_.calculator = place; }
    void KeepCatalogPlace(const CatalogPlace& place) { places_.catalog = place; }

    // The end of a run: the windows' places, then the history file and its text copy. Returns what
    // went wrong with the history rather than giving it as a notice, for the caller to show only
    // where it still may.
    std::optional<Notice> SaveAtEnd();

signals:
    void SettingsChanged();
    void AnswerChanged();
    void NoticeGiven(const numora::Notice& notice);

private:
    std::string FormattedAnswer() const;
    void ReadSettingsFile(std::string_view angleDefault);
    void CreateMissingSettingsFile();
    void LoadHistory();
    void KeepRefusedHistory(const Message& readError);
    void KeepOriginalHistory();
    void WritePlaces();
    // Each returns what went wrong, or nothing.
    std::optional<Notice> WriteHistoryFile() const;
    std::optional<Notice> WriteHistoryText() const;
    // Gives the notice there is, and says whether there was one.
    bool Give(const std::optional<Notice>& notice);

    DataFiles files_;
    CalculatorSettings settings_;
    bool degreeMode_ = false;
    uint32_t commandLineColor_ = 0;
    long double answer_ = 0;
    HistoryModel* history_;
    std::optional<HistoryLines> clearedHistory_;
    WindowPlaces places_;
    WindowPlaces placesInFile_;
};

}  // namespace numora
