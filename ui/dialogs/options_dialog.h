// The options dialog: angle unit, decimals, the command line's font, the history's font sizes and
// whether an operator that begins the command line starts with the answer.
// A view over the session: LoadSettings shows the options the session reads before the dialog is
// shown, and OK hands the choices to the session to save.
#pragma once

#include <QDialog>
#include <string>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace numora {

class CalculatorSession;
class ColorComboBox;

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    // The session outlives the dialog.
    OptionsDialog(CalculatorSession& session, QWidget* parent);

    // Shows the values the settings file holds.
    void LoadSettings();

protected:
    void changeEvent(QEvent* event) override;

private:
    void CreateControls();
    void NameAndOrderControls();
    void AlignLists();
    std::string ColorIdentifier() const;
    // Saves the choices and closes the dialog; a failed write is shown and keeps it open.
    void SaveSettings();

    CalculatorSession& session_;

    QRadioButton* degree_;
    QRadioButton* radian_;
    QComboBox* decimals_;
    QComboBox* expressionFontSize_;
    ColorComboBox* expressionFontColor_;
    QComboBox* historyFontSize_;
    QComboBox* resultFontSize_;
    QCheckBox* startWithAnswer_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace numora
