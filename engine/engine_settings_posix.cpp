#include "engine/engine_settings.h"

#include <clocale>
#include <cstring>

namespace numora {

// The locale's, which setlocale took from LC_ALL, LC_NUMERIC or LANG.
char LocaleDecimalSeparator() {
    const std::lconv* conventions = std::localeconv();
    const char* point = conventions != nullptr ? conventions->decimal_point : nullptr;
    // A separator of more than one byte has no single character in the code page.
    if (point == nullptr || std::strlen(point) != 1)
        return '.';
    return point[0];
}

}  // namespace numora
