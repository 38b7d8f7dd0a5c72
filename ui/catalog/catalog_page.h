// What the catalog window asks of each of its pages, and the layout they share: the page's own
// controls at the top, the list of rows below them taking the room the window has to spare, and
// Copy, Add and Close along the foot.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QLayout;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace numora {

class CatalogPage : public QWidget {
    Q_OBJECT

public:
    // The page's row count and what the rows are: "35 functions.".
    QString StatusText() const;

signals:
    void StatusTextChanged(const QString& text);
    void CloseRequested();
    // Add: the text for the calculator's command line.
    void AddRequested(const QString& text);

protected:
    // statusTemplate: the status text in the user's language with %1 for the row count.
    explicit CatalogPage(QString statusTemplate);

    // The page's own controls above its list, top to bottom, each gap pixels below the one before.
    // A control spans the page but its right margin; the controls of a layout may reach into it.
    void AddControl(QWidget* control, int gap);
    void AddControls(QLayout* controls, int gap);

    // Puts the list gap pixels below the page's controls: the list whose rows the status text
    // counts and which takes the focus when the page shows.
    void AddRowList(QListWidget* list, int gap);

    // "C&opy", "&Add" and "&Close" along the page's foot, named namePrefix followed by CopyButton,
    // AddButton and CloseButton, after the list in the keyboard order; a double click on the list
    // adds too. Returns the Close button.
    QPushButton* AddRowButtons(const QString& namePrefix, const std::function<void()>& add,
                               const std::function<void()>& copy);
    void showEvent(QShowEvent* event) override;

private:
    QString statusTemplate_;
    QVBoxLayout* column_;
    QListWidget* list_ = nullptr;
};

// A button of the catalog: at least 75 × 25, wider and higher where its text needs it.
QPushButton* NewCatalogButton(const QString& caption, const QString& name, QWidget* parent);

}  // namespace numora
