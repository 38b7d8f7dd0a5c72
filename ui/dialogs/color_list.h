// The colour drop-down of the options dialog: every entry drawn as a swatch and its name.
#pragma once

#include <QComboBox>

class QPainter;
class QRect;

namespace numora {

// Draws one entry into rect: the prepared background, the name 32 pixels in, and a black-outlined
// swatch of the colour from one pixel inside the left edge to 26 pixels in.
void DrawColorEntry(QPainter& painter, const QRect& rect, const QString& name, const QColor& color,
                    const QColor& background, const QColor& textColor);

class ColorComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ColorComboBox(QWidget* parent = nullptr);

    // Adds an entry showing name with a swatch of color, carrying value as its data.
    void AddColor(const QString& name, const QColor& color, const QVariant& value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize WithSwatches(QSize hint) const;
};

}  // namespace numora
