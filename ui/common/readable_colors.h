// Colours of text that stays readable on light and dark desktop palettes alike.
#pragma once

#include <QColor>

class QPalette;

namespace numora {

// The contrast ratio of two colours by their relative luminance, from 1 (the same) to 21 (black
// on white); text is easily read from 4.5 on.
double ContrastRatio(const QColor& first, const QColor& second);

// Text of this colour is easily read on that background: the contrast is at least 4.5.
bool Readable(const QColor& text, const QColor& background);

// A background on which white text reads better than black.
bool IsDark(const QColor& background);

// The command line's text colour for the chosen one: black, the default, stands for the
// palette's text colour where the palette's field background is dark; any other is kept.
QColor CommandLineTextColor(const QColor& chosen, const QPalette& palette);

}  // namespace numora
