// What the engine reads from the calculator's state: it keeps none of it itself.
#pragma once

namespace numora {

struct EngineSettings {
    int decimals = 10;            // digits after the decimal point of group and final results
    bool degreeMode = true;       // trigonometry in degrees (true) or radians
    long double answer = 0.0L;    // the value "ans" stands for
    char decimalSeparator = '.';  // of both number conversions
};

// The decimal separator of the process locale ("." when the locale gives none).
char LocaleDecimalSeparator();

}  // namespace numora
