// What the catalog window asks of each of its pages.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QListWidget;
class QPushButton;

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
    explicit CatalogPage(QString rowsName);

    // The list whose rows the status text counts and which takes the focus when the page shows.
    void SetRowList(QListWidget* list);

    // "C&opy", "&Add" and "&Close" along the page's foot, named namePrefix followed by CopyButton,
    // AddButton and CloseButton, after the list in the keyboard order; a double click on the list
    // adds too. Returns the Close button.
    QPushButton* AddRowButtons(const QString& namePrefix, const std::function<void()>& add,
                               const std::function<void()>& copy);
    void showEvent(QShowEvent* event) override;

private:
    QString rowsName_;
    QListWidget* list_ = nullptr;
};

}  // namespace numora
