#pragma once

#include "EnumNames.h"

#include <QString>
#include <vector>

namespace pneumora {

// One language of a language domain: its code ("en", "zh-Hans") and the name that language lists show.
struct LocaleInfo {
    QString LocaleCode;
    QString LocaleName;

    friend bool operator==(const LocaleInfo&, const LocaleInfo&) = default;
};

using LocaleInfoList = std::vector<LocaleInfo>;

// Why a domain's current language changed: a choice of the user, or the preferences being cancelled.
// clang-format off
#define PNEUMORA_LOCALE_CHANGE_CONTEXTS(X)                                                                   \
    X(Normal, 0)                                                                                             \
    X(Revert, 1)
// clang-format on
PNEUMORA_DECLARE_ENUM(LocaleChangeContext, int, PNEUMORA_LOCALE_CHANGE_CONTEXTS);

} // namespace pneumora
