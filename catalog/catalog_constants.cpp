#include "catalog/catalog_content.h"

#include <array>

#include "base/translation_marks.h"

namespace numora {
namespace {

constexpr std::array<CatalogConstant, 28> kConstants = {{
    {"pi = 3.1415926535898 [1]", QT_TRANSLATE_NOOP("numora::Catalog", "Archimedes' Constant.")},
    {"e = 2.7182818284590 [1]", QT_TRANSLATE_NOOP("numora::Catalog", "Natural Logarithmic Base.")},
    {"ec = 0.5772156649015 [1]", QT_TRANSLATE_NOOP("numora::Catalog", "Euler's Constant.")},
    {"gr = 1.6180339887499 [1]", QT_TRANSLATE_NOOP("numora::Catalog", "Golden Ratio.")},
    {"c = 2.99792458E8 [m/s]", QT_TRANSLATE_NOOP("numora::Catalog", "Speed of light in vacuum.")},
    {"G = 6.674E-11 [N*m\xB2/kg\xB2]",
     QT_TRANSLATE_NOOP("numora::Catalog", "Constant of gravitation.")},
    {"g = 9.80665 [m/s\xB2]", QT_TRANSLATE_NOOP("numora::Catalog", "Acceleration of gravity.")},
    {"mT = 5.972E24 [kg]", QT_TRANSLATE_NOOP("numora::Catalog", "Mass of the earth.")},
    {"mL = 7.346E22 [kg]", QT_TRANSLATE_NOOP("numora::Catalog", "Mass of the moon.")},
    {"mp = 1.673E-24 [g]", QT_TRANSLATE_NOOP("numora::Catalog", "Mass of the proton at rest.")},
    {"mn = 1.675E-24 [g]", QT_TRANSLATE_NOOP("numora::Catalog", "Mass of the neutron at rest.")},
    {"me = 9.109E-28 [g]", QT_TRANSLATE_NOOP("numora::Catalog", "Mass of the electron at rest.")},
    {"e = 1.602E-19 [C]", QT_TRANSLATE_NOOP("numora::Catalog", "Elementary charge.")},
    {"re = 2.818E-13 [cm]", QT_TRANSLATE_NOOP("numora::Catalog", "Classical electron radius.")},
    {"rb = 5.292E-9 [cm]", QT_TRANSLATE_NOOP("numora::Catalog", "Bohr radius.")},
    {"le = 3.862E-11 [cm]",
     QT_TRANSLATE_NOOP("numora::Catalog", "Reduced Compton wavelength of the electron.")},
    {"lp = 2.103E-14 [cm]",
     QT_TRANSLATE_NOOP("numora::Catalog", "Reduced Compton wavelength of the proton.")},
    {"\xB5"
     "b = 9.274E-24 [J/T]",
     QT_TRANSLATE_NOOP("numora::Catalog", "Bohr magneton.")},
    {"\xB5N = 5.051E-27 [J/T]", QT_TRANSLATE_NOOP("numora::Catalog", "Nuclear magneton.")},
    {"\xB5p = 1.411E-26 [J/T]",
     QT_TRANSLATE_NOOP("numora::Catalog", "Magnetic moment of the proton.")},
    {"k = 1.381E-23 [J/K]", QT_TRANSLATE_NOOP("numora::Catalog", "Boltzmann constant.")},
    {"h = 6.626E-34 [J*s]", QT_TRANSLATE_NOOP("numora::Catalog", "Planck constant.")},
    {"Rd = 1.097E5 [1/cm]", QT_TRANSLATE_NOOP("numora::Catalog", "Rydberg constant.")},
    {"F = 9.649E4 [C/mol]", QT_TRANSLATE_NOOP("numora::Catalog", "Faraday constant.")},
    {"R = 8.314 [J/(K*mol)]", QT_TRANSLATE_NOOP("numora::Catalog", "Gas constant.")},
    {"s = 5.670E-8 [W/(m\xB2*K^4)]",
     QT_TRANSLATE_NOOP("numora::Catalog", "Stefan-Boltzmann constant.")},
    {"Vo = 2.241E4 [cm\xB3/mol]",
     QT_TRANSLATE_NOOP("numora::Catalog", "Volume of an ideal gas under normal conditions.")},
    {"N = 6.022E23 [1/mol]", QT_TRANSLATE_NOOP("numora::Catalog", "Number of Avogadro.")},
}};

constexpr std::array<Category, 3> kCategories = {{
    {QT_TRANSLATE_NOOP("numora::Catalog", "All"), {0, 28}},
    {QT_TRANSLATE_NOOP("numora::Catalog", "Mathematical constants"), {0, 4}},
    {QT_TRANSLATE_NOOP("numora::Catalog", "Physical constants"), {4, 24}},
}};

}  // namespace

std::span<const CatalogConstant> CatalogConstants() {
    return kConstants;
}

std::span<const Category> ConstantCategories() {
    return kCategories;
}

}  // namespace numora
