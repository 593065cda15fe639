/*
 * Defines the tabs of the controls panels and the strip type that QML shows for them.
 * ControlsPanelTabs handles a tab as a plain int, starts at 0 and casts Basic for its fallback, so
 * Basic must keep the value 0.
 */
#pragma once

#include "EnumNames.h"
#include "TabSelectorView.h"

#include <QtQml/qqmlregistration.h>
#include <cstdint>

namespace pneumora {

// The tabs of the controls panels.
// clang-format off
#define PNEUMORA_CONTROLS_TABS(X)                                                                            \
    X(Basic, 0)                                                                                              \
    X(More, 1)                                                                                               \
    X(Apnea, 2)                                                                                              \
    X(TRC, 3)                                                                                                \
    X(Patient, 4)
// clang-format on
PNEUMORA_DECLARE_ENUM(ControlsTab, std::int32_t, PNEUMORA_CONTROLS_TABS);

// The tab strip of a controls panel.
class ControlsTabSelectorView : public TabSelectorView<ControlsTab> {
    Q_OBJECT
    QML_ELEMENT

public:
    // The default parent allows construction without arguments, which QML needs to create the
    // element.
    explicit ControlsTabSelectorView(QObject* parent = nullptr)
        : TabSelectorView<ControlsTab>(parent) {}
};

} // namespace pneumora
