// Finding a window's control by its object name, as the widget tests reach the controls.
#pragma once

#include <QObject>
#include <stdexcept>
#include <string>

namespace numora {

// The child of parent with that object name; one that parent lacks ends the test.
template <typename Control>
Control& NamedChild(const QObject& parent, const char* name) {
    auto* found = parent.findChild<Control*>(QLatin1String(name));
    if (found == nullptr)
        throw std::runtime_error(std::string("no control ") + name);
    return *found;
}

}  // namespace numora
