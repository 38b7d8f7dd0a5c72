// Sets the decimal symbol of the user's regional settings on Windows for one test and puts the
// one before back afterwards. It is the user's own setting, kept in the registry (under Wine, in
// the test run's own Wine folder), as Windows' Region settings would change it.
#pragma once

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

namespace numora {

class ScopedUserDecimalSymbol {
public:
    explicit ScopedUserDecimalSymbol(const std::wstring& symbol) : previous_(Current()) {
        active_ = ::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol.c_str()) != 0;
    }
    ~ScopedUserDecimalSymbol() {
        ::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, previous_.c_str());
    }
    ScopedUserDecimalSymbol(const ScopedUserDecimalSymbol&) = delete;
    ScopedUserDecimalSymbol& operator=(const ScopedUserDecimalSymbol&) = delete;

    bool active() const { return active_; }

    // The decimal symbol of `locale` ("de-DE"), or of the user's regional settings.
    static std::wstring OfLocale(const wchar_t* locale) {
        wchar_t symbol[8] = {};
        ::GetLocaleInfoEx(locale, LOCALE_SDECIMAL, symbol, 8);
        return symbol;
    }

private:
    static std::wstring Current() { return OfLocale(LOCALE_NAME_USER_DEFAULT); }

    std::wstring previous_;
    bool active_;
};

}  // namespace numora
#endif
