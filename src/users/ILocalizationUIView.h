#pragma once

#include <QStringList>

namespace pneumora {

// A language list on a panel: it shows the languages' names and marks the current one.
class ILocalizationUIView {
public:
    virtual ~ILocalizationUIView() = default;
    virtual void OnLocalizationsInitialized(const QStringList& languageChoices) = 0;
    virtual void OnLocalizationsLocaleIndexChanged(int localeIndex) = 0;
};

} // namespace pneumora
