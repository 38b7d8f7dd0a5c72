# Writes OUTPUT, a C++ source that holds the catalogs FOLDER/numora-eval_<language>.mo of the
# LANGUAGES (separated by commas) as arrays of bytes, and CompiledCatalogs() over them.
string(REPLACE "," ";" languages "${LANGUAGES}")
set(arrays "")
set(entries "")
foreach(language IN LISTS languages)
  file(READ "${FOLDER}/numora-eval_${language}.mo" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(MAKE_C_IDENTIFIER "${language}" name)
  string(APPEND arrays "constexpr unsigned char catalog_${name}[] = {${bytes}};\n")
  string(APPEND entries "    {\"${language}\", catalog_${name}},\n")
endforeach()
file(WRITE "${OUTPUT}" "// Made at build time from the .ts files by embed_catalogs.cmake.
#include \"translations/compiled_translations.h\"

namespace numora {
namespace {

${arrays}
constexpr CompiledCatalog catalogs[] = {
${entries}};

}  // namespace

std::span<const CompiledCatalog> CompiledCatalogs() {
    return catalogs;
}

}  // namespace numora
")
