// Names (INI sections and keys, colour identifiers) compared without regard to ASCII case.
#pragma once

#include <string_view>

namespace numora {

bool SameName(std::string_view a, std::string_view b);

}  // namespace numora
