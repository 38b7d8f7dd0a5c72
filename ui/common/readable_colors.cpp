/*
 * Measures contrast by the WCAG formula: each sRGB channel is made linear, the three are weighted
 * into a luminance, and two luminances give the ratio on which the other checks rest.
 */
#include "ui/common/readable_colors.h"

#include <QPalette>
#include <algorithm>
#include <cmath>

namespace numora {
namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& color) {
    return 0.2126 * Linear(color.redF()) + 0.7152 * Linear(color.greenF()) +
           0.0722 * Linear(color.blueF());
}

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    const double one = RelativeLuminance(first);
    const double other = RelativeLuminance(second);
    // Lighter over darker makes the order of arguments irrelevant; black and white give 1.05 /
    // 0.05 = 21.
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

bool Readable(const QColor& text, const QColor& background) {
    return ContrastRatio(text, background) >= 4.5;
}

bool IsDark(const QColor& background) {
    // Mid grey (128, 128, 128) has about 3.9 against white and 5.3 against black, so it is not
    // dark.
    return ContrastRatio(background, Qt::white) > ContrastRatio(background, Qt::black);
}

QColor CommandLineTextColor(const QColor& chosen, const QPalette& palette) {
    if (chosen == QColor(Qt::black) && IsDark(palette.color(QPalette::Base)))
        return palette.color(QPalette::Text);
    return chosen;
}

}  // namespace numora
