// Whether the system clipboard holds text.
#pragma once

namespace numora {

bool ClipboardHasText();

}  // namespace numora
