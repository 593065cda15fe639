#pragma once

#include "CircleButtonEventMode.h"
#include "ObservableProperty.h"
#include "VentModeID.h"
#include "VentilatorParameterPanelData.h"
#include "mdlSimulatorConnector.h"

#include <QPointer>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace pneumora {

// One setting as the connector gives it for a mode: value, bounds, decimals (rounded half to even) and
// step.
VentilatorParameterPanelData PanelDataOf(const mdlSimulatorConnector& connector,
                                         mdlVentilatorParameterType type, VentModeID mode);

// An earlier per-mode cache of the panels' values: filled from the connector for a mode's settings and
// applied back to it. The store's panel values do this job now; nothing creates it.
class PanelValuesModelBackup {
public:
    using Type = mdlVentilatorParameterType;
    using Listener = std::function<void(const VentilatorParameterPanelData&)>;

    explicit PanelValuesModelBackup(mdlSimulatorConnector* connector);

    // The settings' values, bounds, decimals and steps in that mode.
    void Fill(VentModeID mode, const std::vector<Type>& parameters);
    // Writes the values back, except those excluded from ventilation.
    void Apply() const;
    void ExcludeFromVentilation(Type type) { excluded_.insert(type); }
    bool IsExcluded(Type type) const { return excluded_.contains(type); }

    // A setting that was not filled is logged and gives none.
    std::optional<VentilatorParameterPanelData> Get(Type type) const;
    // Stores the value and tells the setting's listeners; a setting that was not filled, or has no
    // listeners, is logged.
    void SetValue(Type type, float value);
    void AddListener(Type type, Listener listener) { listeners_[type].push_back(std::move(listener)); }

    ObservableProperty<CircleButtonEventMode> ButtonEventMode{CircleButtonEventMode::VentilatorParameter};

private:
    QPointer<mdlSimulatorConnector> connector_;
    std::map<Type, VentilatorParameterPanelData> panelValues_;
    std::set<Type> excluded_;
    std::map<Type, std::vector<Listener>> listeners_;
};

} // namespace pneumora
