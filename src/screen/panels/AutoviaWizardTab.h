#pragma once

#include "EnumNames.h"
#include "TabSelectorView.h"

#include <QtQml/qqmlregistration.h>
#include <cstdint>

namespace pneumora {

// The tabs of the closed-loop set-up panel, in the order Back and Continue walk them.
// clang-format off
#define PNEUMORA_AUTOVIA_WIZARD_TABS(X)                                                                      \
    X(Auto, 0)                                                                                               \
    X(Lobrel, 1)                                                                                             \
    X(Target, 2)                                                                                             \
    X(More, 3)
// clang-format on
PNEUMORA_DECLARE_ENUM(AutoviaWizardTab, std::int32_t, PNEUMORA_AUTOVIA_WIZARD_TABS);

// The tab strip of the closed-loop set-up panel.
class AutoviaWizardTabSelectorView : public TabSelectorView<AutoviaWizardTab> {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AutoviaWizardTabSelectorView(QObject* parent = nullptr)
        : TabSelectorView<AutoviaWizardTab>(parent) {}
};

} // namespace pneumora
