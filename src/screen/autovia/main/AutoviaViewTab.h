#pragma once

#include "EnumNames.h"
#include "TabSelectorView.h"

#include <QtQml/qqmlregistration.h>
#include <cstdint>

namespace pneumora {

// The three pages of the closed-loop main screen: horizons, target graphs, weaning trials.
// clang-format off
#define PNEUMORA_AUTOVIA_VIEW_TABS(X)                                                                        \
    X(First, 0)                                                                                              \
    X(Second, 1)                                                                                             \
    X(Third, 2)
// clang-format on
PNEUMORA_DECLARE_ENUM(AutoviaViewTab, std::int32_t, PNEUMORA_AUTOVIA_VIEW_TABS);

// The page strip of the closed-loop main screen.
class AutoviaTabSelectorView : public TabSelectorView<AutoviaViewTab> {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AutoviaTabSelectorView(QObject* parent = nullptr)
        : TabSelectorView<AutoviaViewTab>(parent) {}
};

} // namespace pneumora
