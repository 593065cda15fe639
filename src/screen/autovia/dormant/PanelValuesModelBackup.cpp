/*
 * Keeps a copy of ventilator settings per parameter type. Fill reads them from the connector,
 * SetValue changes the copy and informs listeners, and Apply writes the values back. SetValue
 * itself does not touch the connector, so a change reaches it only through Apply.
 */
#include "PanelValuesModelBackup.h"

#include "mdlSimulatorConnector.h"

#include <QDebug>
#include <cmath>

namespace pneumora {

namespace {
void logMissing(mdlVentilatorParameterType type, const char* table) {
    qWarning().noquote() << QStringLiteral("Key <b>%1</b> not found in %2 dictionary")
                                .arg(QString::fromLatin1(enumName(type)), QLatin1StringView(table));
}
} // namespace

VentilatorParameterPanelData PanelDataOf(const mdlSimulatorConnector& connector,
                                         mdlVentilatorParameterType type, VentModeID mode) {
    // The order has to match the fields of the struct. Decimals arrive as a floating-point number
    // and are rounded, so 1.5 and 2.5 both give 2 in the default rounding mode.
    return {type,
            connector.GetVentilatorParameterValue(type, mode),
            connector.GetVentilatorParameterMinValue(type, mode),
            connector.GetVentilatorParameterMaxValue(type, mode),
            static_cast<int>(std::nearbyint(connector.GetVentilatorParameterDecimalValue(type, mode))),
            connector.GetVentilatorParameterResolutionValue(type, mode)};
}

PanelValuesModelBackup::PanelValuesModelBackup(mdlSimulatorConnector* connector)
    : connector_(connector) {}

void PanelValuesModelBackup::Fill(VentModeID mode, const std::vector<Type>& parameters) {
    if (connector_ == nullptr) {
        return;
    }
    for (Type type : parameters) {
        // Replaces an existing entry whole, including a value set through SetValue. Entries not
        // listed stay, and listeners are not told.
        panelValues_[type] = PanelDataOf(*connector_, type, mode);
    }
}

void PanelValuesModelBackup::Apply() const {
    if (connector_ == nullptr) {
        return;
    }
    for (const auto& [type, data] : panelValues_) {
        if (!IsExcluded(type)) {
            connector_->SetVentilatorParameterValue(type, data.Value);
        }
    }
}

std::optional<VentilatorParameterPanelData> PanelValuesModelBackup::Get(Type type) const {
    const auto found = panelValues_.find(type);
    if (found == panelValues_.end()) {
        logMissing(type, "_panelValues");
        return std::nullopt;
    }
    return found->second;
}

void PanelValuesModelBackup::SetValue(Type type, float value) {
    const auto found = panelValues_.find(type);
    if (found == panelValues_.end()) {
        logMissing(type, "_panelValues");
        return;
    }
    // Stored before the listeners are looked up, so the value is kept even when there are none.
    found->second.Value = value;
    const auto listening = listeners_.find(type);
    if (listening == listeners_.end()) {
        logMissing(type, "_listeners");
        return;
    }
    const VentilatorParameterPanelData data = found->second;
    // Runs over a copy, because a listener that calls AddListener could otherwise invalidate the
    // loop. One added this way is first called at the next change.
    for (const Listener& listener : std::vector<Listener>(listening->second)) {
        listener(data);
    }
}

} // namespace pneumora
