// The calculator window's buttons on a grid, built from their table: the pad's narrow buttons, a
// thin line, and the wide buttons right of it. Each cell keeps its designed size, grown with the
// desktop's font and wherever a caption needs more room; the pictures take the palette's button
// text colour. A press is signalled with the button's row of the table.
#pragma once

#include <QWidget>
#include <utility>
#include <vector>

#include "ui/main/pad_buttons.h"

class QGridLayout;
class QToolButton;

namespace numora {

class ButtonPad : public QWidget {
    Q_OBJECT

public:
    explicit ButtonPad(QWidget* parent = nullptr);

signals:
    void Pressed(const PadButton& button);

protected:
    void changeEvent(QEvent* event) override;

private:
    void AddButton(QGridLayout& grid, const PadButton& row);
    void AddLine(QGridLayout& grid);
    void DrawPictures();

    std::vector<std::pair<QToolButton*, PadFace>> pictures_;
};

}  // namespace numora
