// The catalog window: functions, conversion factors and constants on three pages, sent to whoever
// takes its Add or to the clipboard. Each window is independent and frees itself when it closes,
// Esc closes it too. It is a window of its own, kept above the calculator window.
#pragma once

#include <QMainWindow>

class QLabel;
class QTabWidget;

namespace numora {

class CatalogPage;

class CatalogWindow : public QMainWindow {
    Q_OBJECT

public:
    // Kept above the window of calculator; numbers use the locale's decimal separator.
    explicit CatalogWindow(QWidget* calculator);
    CatalogWindow(QWidget* calculator, char decimalSeparator);

signals:
    // A page's Add: the selected row's text, the empty text when no row is selected.
    void AddRequested(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowPageStatus();
    void AddPage(CatalogPage* page, const QString& name, const QString& caption);

    QTabWidget* pages_;
    QLabel* status_;
};

}  // namespace numora
