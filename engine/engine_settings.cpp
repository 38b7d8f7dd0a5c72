#include "engine/engine_settings.h"

#include <clocale>
#include <cstring>

namespace numora {

char LocaleDecimalSeparator() {
    const std::lconv* conventions = std::localeconv();
    const char* point = conventions != nullptr ? conventions->decimal_point : nullptr;
    // A separator of more than one byte has no single character in the code page.
    if (point == nullptr || std::strlen(point) != 1)
        return '.';
    return point[0];
}

}  // namespace numora
