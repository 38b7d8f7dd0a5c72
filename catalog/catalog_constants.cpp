#include "catalog/catalog_content.h"

#include <array>

#include "base/translation_marks.h"

namespace numora {
namespace {

// The physical constants are CODATA 2018's recommended values (Tiesinga et al., Rev. Mod. Phys.
// 93, 025010, 2021) in the row's unit:
// - c, h, e, k and N are exact, the SI's defining constants.
// - F = e*N and R = k*N are exact in full (18 and 15 digits). s = 2 pi^5 k^4 / (15 h^3 c^2) and
//   Vo = R * 273.15 K / 101.325 kPa, in cm^3/mol, do not end: each keeps the digits the engine
//   takes of it, 15 for s and 19 for Vo. The engine reads 19 significant digits of a number in
//   fixed form, but rounds a mantissa before "E" to 15 as it applies the exponent, so F and Vo
//   are written in fixed form.
// - G, mp, mn, me, re, rb (the Bohr radius), le and lp (the reduced Compton wavelengths), the
//   magnetons, the proton's magnetic moment and Rd carry all of CODATA's digits, converted
//   exactly to grams and centimetres where the row's unit has them.
// - mT and mL are the geocentric gravitational constant 3.986004418E14 m^3/s^2 (IERS Conventions
//   2010) and the moon's GM 4.9028000661E12 m^3/s^2 (JPL's ephemeris DE430), each divided by G;
//   G's relative uncertainty of 2.2E-5 leaves them five digits.
// - g is the standard acceleration of gravity, exact by definition.
constexpr std::array<CatalogConstant, 28> kConstants = {{
    {"pi = 3.1415926535898 [1]", QT_TRANSLATE_NOOP("numora::Catalog", "Archimedes' Constant.")},
    {"e = 2.7182818284590 [1]", QT_TRANSLATE_NOOP("numora::Catalog", "Natural Logarithmic Base.")},
    {"ec = 0.5772156649015 [1]", QT_TRANSLATE_NOOP("numora::Catalog", "Euler's Constant.")},
    {"gr = 1.6180339887499 [1]", QT_TRANSLATE_NOOP("numora::Catalog", "Golden Ratio.")},
    {"c = 2.99792458E8 [m/s]", QT_TRANSLATE_NOOP("numora::Catalog", "Speed of light in vacuum.")},
    {"G = 6.67430E-11 [N*m\xB2/kg\xB2]",
     QT_TRANSLATE_NOOP("numora::Catalog", "Constant of gravitation.")},
    {"g = 9.80665 [m/s\xB2]", QT_TRANSLATE_NOOP("numora::Catalog", "Acceleration of gravity.")},
    {"mT = 5.9722E24 [kg]", QT_TRANSLATE_NOOP("numora::Catalog", "Mass of the earth.")},
    {"mL = 7.3458E22 [kg]", QT_TRANSLATE_NOOP("numora::Catalog", "Mass of the moon.")},
    {"mp = 1.67262192369E-24 [g]",
     QT_TRANSLATE_NOOP("numora::Catalog", "Mass of the proton at rest.")},
    {"mn = 1.67492749804E-24 [g]",
     QT_TRANSLATE_NOOP("numora::Catalog", "Mass of the neutron at rest.")},
    {"me = 9.1093837015E-28 [g]",
     QT_TRANSLATE_NOOP("numora::Catalog", "Mass of the electron at rest.")},
    {"e = 1.602176634E-19 [C]", QT_TRANSLATE_NOOP("numora::Catalog", "Elementary charge.")},
    {"re = 2.8179403262E-13 [cm]",
     QT_TRANSLATE_NOOP("numora::Catalog", "Classical electron radius.")},
    {"rb = 5.29177210903E-9 [cm]", QT_TRANSLATE_NOOP("numora::Catalog", "Bohr radius.")},
    {"le = 3.8615926796E-11 [cm]",
     QT_TRANSLATE_NOOP("numora::Catalog", "Reduced Compton wavelength of the electron.")},
    {"lp = 2.10308910336E-14 [cm]",
     QT_TRANSLATE_NOOP("numora::Catalog", "Reduced Compton wavelength of the proton.")},
    {"\xB5"
     "b = 9.2740100783E-24 [J/T]",
     QT_TRANSLATE_NOOP("numora::Catalog", "Bohr magneton.")},
    {"\xB5N = 5.0507837461E-27 [J/T]", QT_TRANSLATE_NOOP("numora::Catalog", "Nuclear magneton.")},
    {"\xB5p = 1.41060679736E-26 [J/T]",
     QT_TRANSLATE_NOOP("numora::Catalog", "Magnetic moment of the proton.")},
    {"k = 1.380649E-23 [J/K]", QT_TRANSLATE_NOOP("numora::Catalog", "Boltzmann constant.")},
    {"h = 6.62607015E-34 [J*s]", QT_TRANSLATE_NOOP("numora::Catalog", "Planck constant.")},
    {"Rd = 1.0973731568160E5 [1/cm]", QT_TRANSLATE_NOOP("numora::Catalog", "Rydberg constant.")},
    {"F = 96485.3321233100184 [C/mol]", QT_TRANSLATE_NOOP("numora::Catalog", "Faraday constant.")},
    {"R = 8.31446261815324 [J/(K*mol)]", QT_TRANSLATE_NOOP("numora::Catalog", "Gas constant.")},
    {"s = 5.67037441918443E-8 [W/(m\xB2*K^4)]",
     QT_TRANSLATE_NOOP("numora::Catalog", "Stefan-Boltzmann constant.")},
    {"Vo = 22413.96954501413774 [cm\xB3/mol]",
     QT_TRANSLATE_NOOP("numora::Catalog", "Volume of an ideal gas under normal conditions.")},
    {"N = 6.02214076E23 [1/mol]", QT_TRANSLATE_NOOP("numora::Catalog", "Number of Avogadro.")},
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
