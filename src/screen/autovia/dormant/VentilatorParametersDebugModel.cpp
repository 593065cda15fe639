/*
 * Collects ventilator parameters for inspection, as typed maps and as name-keyed maps for QML.
 * Plain values come from the ventilator model, and panel data comes from the connector for its
 * active mode. The two QVariantMap methods only convert what the typed methods return.
 */
#include "VentilatorParametersDebugModel.h"

#include "PanelValuesModelBackup.h"
#include "VentilatorModel.h"
#include "mdlSimulatorConnector.h"

namespace pneumora {

namespace {
using Type = mdlVentilatorParameterType;

QString nameOf(Type type) {
    return QString::fromLatin1(enumName(type));
}
} // namespace

VentilatorParametersDebugModel::VentilatorParametersDebugModel(mdlVentilatorModel* model,
                                                               mdlSimulatorConnector* connector,
                                                               QObject* parent)
    : QObject(parent)
    , model_(model)
    , connector_(connector) {}

const std::map<Type, float>& VentilatorParametersDebugModel::VentilatorParameters() {
    if (model_ != nullptr) {
        for (int i = 0; i < mdlVentilatorModel::kTableSize; ++i) {
            // Empty table slots are skipped, not erased, so a parameter whose entry has gone keeps
            // its last value in values_. The key is the type stored in the entry, not the loop
            // index.
            if (const auto& entry = model_->currentEntry(static_cast<Type>(i)); entry != nullptr) {
                values_[entry->VentilatorParameterType] = entry->FloatValue;
            }
        }
    }
    // A reference to the member: a later call updates the same map, so copy it to keep a snapshot.
    // Without a model it returns whatever was gathered before, at first nothing.
    return values_;
}

VentilatorParameterMap VentilatorParametersDebugModel::VentilatorParametersWithPanelData() const {
    VentilatorParameterMap map;
    if (connector_ == nullptr) {
        return map;
    }
    // Read once before the loop so that all rows describe the same mode.
    const VentModeID mode = connector_->ActiveVentMode;
    for (int i = 0; i < static_cast<int>(Type::_COUNT); ++i) {
        const auto type = static_cast<Type>(i);
        map[type] = PanelDataOf(*connector_, type, mode);
    }
    return map;
}

QVariantMap VentilatorParametersDebugModel::ventilatorParameters() {
    QVariantMap map;
    for (const auto& [type, value] : VentilatorParameters()) {
        // The map is ordered by name, not by enum value as the typed map is.
        map.insert(nameOf(type), value);
    }
    return map;
}

QVariantMap VentilatorParametersDebugModel::ventilatorParametersWithPanelData() const {
    QVariantMap map;
    for (const auto& [type, data] : VentilatorParametersWithPanelData()) {
        map.insert(nameOf(type), data.toString());
    }
    return map;
}

VentilatorParameterMap MockVentilatorParametersDebugModel::VentilatorParametersWithPanelData() const {
    VentilatorParameterMap map;
    // A fixed selection with every number at zero, read from neither model nor connector, so it
    // gives the same result without them. The type is both the key and the first field, as in the
    // rows from PanelDataOf.
    for (Type type : {Type::Pressure_high, Type::Pressure_low, Type::fTotal_high, Type::fTotal_low,
                      Type::Vt_high, Type::Vt_low, Type::PetCO2_high, Type::PetCO2_low, Type::PEEP,
                      Type::ExpMinVol_high, Type::ExpMinVol_low, Type::SpO2_high, Type::SpO2_low,
                      Type::PEEP_Mode, Type::PercentMinVol_Mode, Type::Oxygen_Mode, Type::Lobrel}) {
        map[type] = VentilatorParameterPanelData{type, 0.0F, 0.0F, 0.0F, 0, 0.0F};
    }
    return map;
}

} // namespace pneumora
