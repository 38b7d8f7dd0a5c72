// The windows' places as a failed test shows them.
#pragma once

#include <ostream>

#include "settings/window_places.h"

namespace numora {

// GoogleTest finds PrintTo through the namespace of its argument, so these overloads must stay in
// numora. A place prints as 120,80 520x440.
inline void PrintTo(const CalculatorPlace& place, std::ostream* out) {
    *out << place.x << "," << place.y << " " << place.width << "x" << place.height
         << (place.maximized ? " maximized" : "");
}

inline void PrintTo(const CatalogPlace& place, std::ostream* out) {
    *out << place.x << "," << place.y;
}

inline void PrintTo(const WindowPlaces& places, std::ostream* out) {
    *out << "calculator ";
    // Both arms of the conditional must have the same type, so the stream expression is cast to
    // void.
    places.calculator ? PrintTo(*places.calculator, out) : void(*out << "none");
    *out << ", catalog ";
    places.catalog ? PrintTo(*places.catalog, out) : void(*out << "none");
}

}  // namespace numora
