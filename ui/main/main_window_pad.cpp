// The pad and the tool buttons, and what their presses do.
#include "engine/engine_settings.h"
#include "ui/common/token_insertion.h"
#include "ui/main/button_pad.h"
#include "ui/main/main_window.h"

namespace numora {

QWidget* CalculatorWindow::BuildPad(QWidget* parent) {
    auto* pad = new ButtonPad(parent);
    connect(pad, &ButtonPad::Pressed, this, &CalculatorWindow::PadPressed);
    return pad;
}

void CalculatorWindow::PadPressed(const PadButton& button) {
    if (button.handler != nullptr) {
        (this->*button.handler)();
    } else {
        InsertTokenAtCaret(button.token);
    }
}

// The engine reads numbers with the locale's decimal separator, so the pad writes them with it.
void CalculatorWindow::InsertDecimalSeparator() {
    InsertIntoCommandLine(QString(QLatin1Char(LocaleDecimalSeparator())), 1);
}

}  // namespace numora
