#include "translations/compiled_translations.h"

#include <algorithm>
#include <cctype>

#include "translations/mo_catalog.h"
#include "translations/user_languages.h"

namespace numora {
namespace {

MoCatalog& CatalogInUse() {
    static MoCatalog catalog;
    return catalog;
}

// The parts of a language name ("zh-Hans-CN", "de_AT"): the language in lower case, and the region
// in upper case, or the language's usual one where none is written.
struct LanguageName {
    std::string language;
    std::string region;
};

std::string Cased(std::string_view text, int (*change)(int)) {
    std::string cased;
    for (const char c : text)
        cased += static_cast<char>(change(static_cast<unsigned char>(c)));
    return cased;
}

// Two letters ("AT") or three digits ("419").
bool IsRegion(std::string_view part) {
    const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    return (part.size() == 2 && std::ranges::all_of(part, isLetter)) ||
           (part.size() == 3 && std::ranges::all_of(part, isDigit));
}

// Of the languages with a catalog, only Portuguese and Chinese have one for a region; Chinese in
// traditional script is Taiwan's.
std::string UsualRegion(std::string_view language, std::string_view script) {
    if (language == "pt")
        return "BR";
    if (language == "zh")
        return script == "Hant" ? "TW" : "CN";
    return "";
}

// The parts after the language are a script of four letters ("Hans"), a region and variants.
LanguageName ReadLanguageName(std::string_view name) {
    LanguageName parts;
    std::string_view script;
    size_t end = name.find_first_of("_-");
    parts.language = Cased(name.substr(0, end), [](int c) { return std::tolower(c); });
    while (end != std::string_view::npos && parts.region.empty()) {
        const size_t start = end + 1;
        end = name.find_first_of("_-", start);
        const std::string_view part = name.substr(start, end - start);
        if (part.size() == 4 && script.empty())
            script = part;
        else if (IsRegion(part))
            parts.region = Cased(part, [](int c) { return std::toupper(c); });
    }
    if (parts.region.empty())
        parts.region = UsualRegion(parts.language, script);
    return parts;
}

const CompiledCatalog* Named(std::string_view language, std::span<const CompiledCatalog> catalogs) {
    for (const CompiledCatalog& catalog : catalogs) {
        if (catalog.language == language)
            return &catalog;
    }
    return nullptr;
}

}  // namespace

const CompiledCatalog* ChooseCatalog(const std::vector<std::string>& languages,
                                     std::span<const CompiledCatalog> catalogs) {
    for (const std::string& name : languages) {
        if (IsEnglish(name))
            return nullptr;
        const LanguageName parts = ReadLanguageName(name);
        if (parts.language.empty())
            continue;
        if (!parts.region.empty()) {
            if (const auto* catalog = Named(parts.language + '_' + parts.region, catalogs))
                return catalog;
        }
        if (const auto* catalog = Named(parts.language, catalogs))
            return catalog;
    }
    return nullptr;
}

void UseUserLanguage() {
    if (const CompiledCatalog* catalog = ChooseCatalog(UserUiLanguages(), CompiledCatalogs()))
        CatalogInUse() = MoCatalog(catalog->bytes);
}

std::string CompiledTranslation(std::string_view context, const char* source) {
    const std::string original = std::string(context) + "|\x04" + source;
    const char* translation = CatalogInUse().Find(original);
    return translation != nullptr ? translation : source;
}

std::string CompiledMessageText(const Message& message, std::string_view context) {
    return MessageText(message,
                       [&](const char* form) { return CompiledTranslation(context, form); });
}

}  // namespace numora
