// The options dialog: angle unit, decimals, the command line's font and the history's font sizes,
// read from the settings file when it opens and written back on OK.
#pragma once

#include <QDialog>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace numora {

class ColorComboBox;

class Tfrmoptions : public QDialog {
    Q_OBJECT
public:
    Tfrmoptions(std::string settingsPath, QWidget* parent);

private slots:
    void bbOkClick();
    void bbCancelClick();

private:
    void BuildLayout();
    void FormCreate();

    std::string settingsPath_;

    QGroupBox* gbangle;
    QRadioButton* rbdeg;
    QRadioButton* rbrad;
    QGroupBox* gbdpp;
    QLabel* Label1;
    QComboBox* cbdpp;
    QGroupBox* gbfont;
    QLabel* lblfontsize;
    QComboBox* cbefs;
    QLabel* lblfontcolor;
    ColorComboBox* cbefc;
    QGroupBox* GroupBox1;
    QLabel* Label2;
    QComboBox* cbhfs;
    QLabel* Label3;
    QComboBox* cbrfs;
    QPushButton* bbOk;
    QPushButton* bbCancel;
};

}  // namespace numora
