// The about box: logo, name and version, the author, and links to the home page and e-mail.
#pragma once

#include <QDialog>

namespace numora {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

private:
    void ComposeEmail();
    void OpenHomePage();
};

}  // namespace numora
