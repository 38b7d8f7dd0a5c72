// What the engine reads from the calculator's state: it keeps none of it itself.
#pragma once

namespace numora {

struct EngineSettings {
    int decimals = 10;            // digits after the decimal point of group and final results
    bool degreeMode = true;       // trigonometry in degrees (true) or radians
    long double answer = 0.0L;    // the value "ans" stands for
    char decimalSeparator = '.';  // of both number conversions
};

// The decimal separator of the user's regional settings, with which the calculator reads and
// writes numbers: on POSIX systems the process locale's (LC_ALL, LC_NUMERIC, LANG, once setlocale
// has taken them on), on Windows the decimal symbol the user chose. "." when it is not one
// character of the code page.
char LocaleDecimalSeparator();

}  // namespace numora
