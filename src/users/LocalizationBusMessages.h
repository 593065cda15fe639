#pragma once

#include "EventMessageBase.h"
#include "LocaleInfo.h"
#include "ThemeStyleSheet.h"
#include "TranslationsWrapper.h"

#include <optional>

namespace pneumora {

// The localization bus's messages that carry language data. The localization presenter makes one of each
// and reuses it, so they have no pool of their own.

class LocalizationInitializedEventMessage final
    : public EventMessageBase<LocalizationInitializedEventMessage> {
public:
    LocaleInfoList LocaleInfos;

    void Init() override {
        EventMessageBase<LocalizationInitializedEventMessage>::Init();
        LocaleInfos.clear();
    }
};

// InstanceId names the one document that is to apply the texts; without it every document does.
class LocalizationTranslationsLocalizeEventMessage final
    : public EventMessageBase<LocalizationTranslationsLocalizeEventMessage> {
public:
    std::optional<int> InstanceId;
    TranslationsWrapperPointer TranslationsWrapper;

    void Init() override {
        EventMessageBase<LocalizationTranslationsLocalizeEventMessage>::Init();
        InstanceId.reset();
        TranslationsWrapper.reset();
    }
};

class LocalizationThemeStyleSheetLocalizeEventMessage final
    : public EventMessageBase<LocalizationThemeStyleSheetLocalizeEventMessage> {
public:
    std::optional<int> InstanceId;
    ThemeStyleSheetWrapperPointer ThemeStyleSheetWrapper;

    void Init() override {
        EventMessageBase<LocalizationThemeStyleSheetLocalizeEventMessage>::Init();
        InstanceId.reset();
        ThemeStyleSheetWrapper.reset();
    }
};

} // namespace pneumora
