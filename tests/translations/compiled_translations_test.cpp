#include "translations/compiled_translations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "translations/mo_catalog.h"

namespace numora {
namespace {

const CompiledCatalog& CatalogOf(std::string_view language) {
    const auto catalogs = CompiledCatalogs();
    const auto found = std::ranges::find(catalogs, language, &CompiledCatalog::language);
    EXPECT_NE(found, catalogs.end()) << language;
    return *found;
}

// As Qt's translators pick their files: the region written or the language's usual one, then the
// language alone; the first language with a catalog, unless English comes before it.
TEST(ChooseCatalog, TakesTheFirstLanguageWithACatalog) {
    const struct {
        std::vector<std::string> languages;
        std::string_view catalog;  // empty: English
    } cases[] = {
        {{"de_DE"}, "de"},
        {{"de_AT"}, "de"},
        {{"de-CH"}, "de"},
        {{"es_419"}, "es"},
        {{"ja"}, "ja"},
        {{"pt"}, "pt_BR"},
        {{"pt-BR"}, "pt_BR"},
        {{"pt_PT"}, ""},
        {{"zh"}, "zh_CN"},
        {{"zh-Hans-CN"}, "zh_CN"},
        {{"zh_TW"}, ""},
        {{"zh-Hant"}, ""},
        {{"sv_SE", "", "fr_FR"}, "fr"},
        {{"en_GB", "de_DE"}, ""},
        {{"en-US", "ru-RU"}, ""},
        {{"english", "it"}, "it"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        const CompiledCatalog* catalog = ChooseCatalog(c.languages, CompiledCatalogs());
        EXPECT_EQ(catalog != nullptr ? catalog->language : "", c.catalog)
            << testing::PrintToString(c.languages);
    }
}

// Each language's catalog holds numora-eval's texts and the evaluation's messages, not the
// windows' texts.
TEST(CompiledCatalogs, HoldWhatNumoraEvalSays) {
    ASSERT_EQ(CompiledCatalogs().size(), 8u);
    for (const CompiledCatalog& compiled : CompiledCatalogs()) {
        const MoCatalog catalog(compiled.bytes);
        EXPECT_NE(catalog.Find("numora-eval|\x04unknown option '%1'"), nullptr)
            << compiled.language;
        EXPECT_NE(catalog.Find("numora::Message|\x04"
                               "Floating point division by zero"),
                  nullptr)
            << compiled.language;
        EXPECT_EQ(catalog.Find("numora::CalculatorWindow|\x04History"), nullptr)
            << compiled.language;
    }
    const MoCatalog german(CatalogOf("de").bytes);
    EXPECT_STREQ(german.Find("numora-eval|\x04unknown option '%1'"), "unbekannte Option „%1“");
    EXPECT_STREQ(german.Find("numora::Message|\x04%1."), "%1.");
    EXPECT_EQ(german.Find("numora-eval|\x04unknown option"), nullptr);
    EXPECT_EQ(german.Find("unknown option '%1'"), nullptr);
}

// A cut or foreign catalog finds nothing, and is never read beyond its end.
TEST(MoCatalog, FindsNothingInBytesThatAreNoCatalog) {
    const auto bytes = CatalogOf("de").bytes;
    const char* key = "numora-eval|\x04unknown option '%1'";
    for (const size_t size : {size_t{0}, size_t{4}, size_t{19}, size_t{20}, size_t{27}})
        EXPECT_EQ(MoCatalog(bytes.first(size)).Find(key), nullptr) << size;
    // Cut among its strings, it finds a string whole or not at all.
    for (const size_t size : {bytes.size() / 2, bytes.size() - 1}) {
        if (const char* found = MoCatalog(bytes.first(size)).Find(key)) {
            EXPECT_STREQ(found, "unbekannte Option „%1“") << size;
        }
    }

    std::vector<unsigned char> bigEndian(bytes.begin(), bytes.end());
    std::reverse(bigEndian.begin(), bigEndian.begin() + 4);
    EXPECT_EQ(MoCatalog(bigEndian).Find(key), nullptr);
}

}  // namespace
}  // namespace numora
