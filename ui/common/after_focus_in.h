// An action run each time a control takes the focus, after the focus has been announced.
#pragma once

#include <functional>

class QWidget;

namespace numora {

// Runs action whenever control takes the focus, once the events of that have all been sent, Qt's
// to screen readers among them: what the action tells a screen reader follows the control's name.
void AfterFocusIn(QWidget& control, std::function<void()> action);

}  // namespace numora
