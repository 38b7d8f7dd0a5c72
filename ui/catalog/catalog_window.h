// The catalog window: functions, conversion factors and constants on three pages, sent into the
// calculator's command line or to the clipboard. Each window is independent and frees itself when
// it closes, Esc closes it too. It is a window of its own, kept above the calculator window whose
// command line it fills.
#pragma once

#include <QMainWindow>

class QLabel;
class QLineEdit;
class QTabWidget;

namespace numora {

class CatalogPage;

class Tfrmcatalog : public QMainWindow {
    Q_OBJECT

public:
    // Add inserts into edtcommand; numbers use the locale's decimal separator.
    explicit Tfrmcatalog(QLineEdit* edtcommand);
    Tfrmcatalog(QLineEdit* edtcommand, char decimalSeparator);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pcfunctionsChange();
    void addPage(CatalogPage* page, const QString& name, const QString& caption);

    QTabWidget* pcfunctions;
    QLabel* sbcinfo;
};

}  // namespace numora
