// Finds the texts of a window that do not read on what is behind them: for each control that
// shows text, the colours its style draws the text and its background with, from the control's
// own palette, must have a contrast of at least 4.5. The selection colours are the desktop's own,
// the same in every program, and are left to it.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QStringList>
#include <QTabBar>
#include <utility>
#include <vector>

#include "ui/common/readable_colors.h"

namespace numora {

using ColorPair = std::pair<QPalette::ColorRole, QPalette::ColorRole>;  // text, background

// The pairs of colour roles the control draws text with; none for a control without text.
inline std::vector<ColorPair> TextColorRoles(const QWidget& control) {
    using P = QPalette;
    if (qobject_cast<const QLineEdit*>(&control))
        return {{P::Text, P::Base}};
    if (qobject_cast<const QAbstractItemView*>(&control))
        return {{P::Text, P::Base}};
    if (qobject_cast<const QComboBox*>(&control))
        return {{P::Text, P::Button}, {P::ButtonText, P::Button}, {P::Text, P::Base}};
    if (qobject_cast<const QRadioButton*>(&control) || qobject_cast<const QCheckBox*>(&control))
        return {{P::WindowText, P::Window}};
    if (qobject_cast<const QAbstractButton*>(&control))
        return {{P::ButtonText, P::Button}};
    if (auto* label = qobject_cast<const QLabel*>(&control))
        return label->text().isEmpty()
                   ? std::vector<ColorPair>{}
                   : std::vector<ColorPair>{{label->foregroundRole(), P::Window}};
    if (qobject_cast<const QGroupBox*>(&control) || qobject_cast<const QTabBar*>(&control))
        return {{P::WindowText, P::Window}};
    if (qobject_cast<const QMenu*>(&control))
        return {{P::WindowText, P::Window}};
    return {};
}

// "name: contrast" for each text of window and its controls that reads poorly.
inline QStringList UnreadableTexts(QWidget& window) {
    QStringList found;
    QList<QWidget*> controls = window.findChildren<QWidget*>();
    controls.prepend(&window);
    for (const QWidget* control : controls) {
        for (const auto& [text, background] : TextColorRoles(*control)) {
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                const QPalette& palette = control->palette();
                const double contrast =
                    ContrastRatio(palette.color(group, text), palette.color(group, background));
                if (contrast < 4.5)
                    found.append(QStringLiteral("%1 %2: %3 (%4 on %5)")
                                     .arg(control->metaObject()->className(), control->objectName())
                                     .arg(contrast, 0, 'f', 1)
                                     .arg(palette.color(group, text).name(),
                                          palette.color(group, background).name()));
            }
        }
    }
    found.removeDuplicates();
    return found;
}

}  // namespace numora
