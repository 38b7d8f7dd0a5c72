// numora-eval's texts in the user's language without Qt: catalogs made from the .ts files at build
// time and compiled into the program, so that it starts without loading anything.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/message.h"

namespace numora {

// The translations of one language ("de", "pt_BR") into it, as a gettext catalog (.mo) whose
// contexts are the Qt contexts followed by "|", as lconvert writes them.
struct CompiledCatalog {
    std::string_view language;
    std::span<const unsigned char> bytes;
};

// Every language's catalog; made at build time.
std::span<const CompiledCatalog> CompiledCatalogs();

// The catalog of the first of `languages` that has one, as Qt's translators choose their files:
// the language with its region, written or the usual one ("pt" is "pt_BR", "zh" "zh_CN"), then
// the language alone ("de_AT" finds "de"). Null when English comes first or no language has one.
const CompiledCatalog* ChooseCatalog(const std::vector<std::string>& languages,
                                     std::span<const CompiledCatalog> catalogs);

// Takes the catalog of the user's languages (UserUiLanguages) into use; English when none has one.
void UseUserLanguage();

// The translation of `source` under `context` in the catalog taken into use; source itself when it
// has none.
std::string CompiledTranslation(std::string_view context, const char* source);

// The text of message, each form translated under `context`; the English where there is no
// translation.
std::string CompiledMessageText(const Message& message, std::string_view context = kMessageContext);

}  // namespace numora
