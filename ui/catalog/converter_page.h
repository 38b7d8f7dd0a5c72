// The "Conversion factors" page: the unit converter over the conversion rows, whose factors are
// added to the command line or copied.
#pragma once

#include <optional>

#include "catalog/catalog_rows.h"
#include "catalog/converter.h"
#include "ui/catalog/catalog_page.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace numora {

class PausedAnnouncement;
class PopupMenus;

class ConverterPage : public CatalogPage {
    Q_OBJECT

public:
    ConverterPage(char separator, PopupMenus& menus);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Convert; false when it ended with an error, which the standard error box has shown.
    bool ConvertReportingErrors();
    // Convert, showing an error in the error box only when reportErrors is set: while the user
    // types, a number not yet finished shows no box and the field converted into stays empty.
    bool ConvertFields(bool reportErrors);
    void ShowCategory();
    void ShowSelectedFactor();
    void ConvertWhileTyping();
    void ConvertFromLowerField();
    void StepRow(QLineEdit* field, int step);
    void AddSelected();
    void CopySelected();
    void ShowFields(const ConverterFields& fields);
    void ShowUnits(RowUnits units);
    // Speaks the value a conversion wrote into field, with its unit, once the user pauses.
    void AnnounceLater(ConverterField field);
    QLineEdit* FieldOf(ConverterField field) const;
    // The place in the table of the selected conversion row; none without a selection.
    std::optional<std::size_t> SelectedFactorIndex() const;
    // The selected row's factor, as Add and Copy hand it out; none without a selection.
    std::optional<QString> SelectedFactor() const;

    char separator_;
    bool converting_ = false;
    // The field the user last typed a value into, which a newly chosen row converts from.
    ConverterField typedInto_ = ConverterField::Upper;
    PausedAnnouncement* announcement_;
    // The units of the row last converted with or chosen, which the labels show.
    RowUnits units_;
    QComboBox* category_;
    QLineEdit* upperField_;
    QLabel* upperUnit_;
    QLineEdit* lowerField_;
    QLabel* lowerUnit_;
    QListWidget* factors_;
};

}  // namespace numora
