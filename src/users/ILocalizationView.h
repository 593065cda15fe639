#pragma once

namespace pneumora {

// The side of the locale loader that follows the application language: it selects the locale of the
// localization facility.
class ILocalizationView {
public:
    virtual ~ILocalizationView() = default;
    virtual void UpdateSelectedLocale(int localeIndex) = 0;
};

} // namespace pneumora
