#pragma once

#include "VentilatorModel.h"
#include "VentilatorParameterPanelData.h"
#include "VentilatorParameterType.h"
#include "mdlSimulatorConnector.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <map>

namespace pneumora {

// The settings as the developer panel's dump prints them: the live table's values, and every setting with
// the bounds, decimals and step of the active mode, read afresh on every read.
class VentilatorParametersDebugModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantMap ventilatorParameters READ ventilatorParameters)
    Q_PROPERTY(QVariantMap ventilatorParametersWithPanelData READ ventilatorParametersWithPanelData)

public:
    VentilatorParametersDebugModel(mdlVentilatorModel* model, mdlSimulatorConnector* connector,
                                   QObject* parent = nullptr);

    // The current table's values; the map is kept from one read to the next.
    const std::map<mdlVentilatorParameterType, float>& VentilatorParameters();
    // Every setting from `Invalid` to the last, each asked from the connector for the active mode.
    virtual VentilatorParameterMap VentilatorParametersWithPanelData() const;

    QVariantMap ventilatorParameters();
    QVariantMap ventilatorParametersWithPanelData() const;

private:
    QPointer<mdlVentilatorModel> model_;
    QPointer<mdlSimulatorConnector> connector_;
    std::map<mdlVentilatorParameterType, float> values_;
};

// A stand-in with all-zero records for the alarm limits, PEEP and the closed-loop switches. Nothing
// creates it.
class MockVentilatorParametersDebugModel : public VentilatorParametersDebugModel {
    Q_OBJECT

public:
    explicit MockVentilatorParametersDebugModel(QObject* parent = nullptr)
        : VentilatorParametersDebugModel(nullptr, nullptr, parent) {}
    VentilatorParameterMap VentilatorParametersWithPanelData() const override;
};

} // namespace pneumora
