// The options dialog: angle unit, decimals, the command line's font and the history's font sizes,
// read from the settings file by LoadSettings before it is shown and written back on OK.
#pragma once

#include <QDialog>
#include <string>

class QComboBox;
class QPushButton;
class QRadioButton;

namespace numora {

class ColorComboBox;

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    OptionsDialog(std::string settingsPath, QWidget* parent);

    // Shows the values the settings file holds.
    void LoadSettings();

protected:
    void changeEvent(QEvent* event) override;

private:
    void CreateControls();
    void NameAndOrderControls();
    void AlignLists();
    std::string ColorIdentifier() const;
    // Writes the choices and closes the dialog; a failed write is shown and keeps it open.
    void SaveSettings();

    std::string settingsPath_;

    QRadioButton* degree_;
    QRadioButton* radian_;
    QComboBox* decimals_;
    QComboBox* expressionFontSize_;
    ColorComboBox* expressionFontColor_;
    QComboBox* historyFontSize_;
    QComboBox* resultFontSize_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace numora
