// The about box: logo, name and version, the author, and links to the home page and e-mail.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace numora {

class LinkLabel;

class Tfrmabout : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmabout(QWidget* parent = nullptr);

private slots:
    void bbOkClick();
    void Label1Click();
    void Label3Click();

private:
    QLabel* Image1;
    QLabel* Label9;
    QLabel* Label6;
    LinkLabel* Label3;
    QLabel* Label4;
    LinkLabel* Label1;
    QLabel* Label5;
    QLabel* Label2;
    QPushButton* bbOk;
};

}  // namespace numora
