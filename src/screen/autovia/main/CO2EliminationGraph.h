#pragma once

#include "Component.h"
#include "TargetGraphModels.h"

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace pneumora {

class AutoviaModel;
class IAutoviaSensors;
class MainStore;

// Each frame, the CO2-elimination graph as the view draws it: PetCO2 over peak pressure with the
// library's PetCO2 zones, the allowed peak-pressure band and the pressure alarm line.
class CO2EliminationGraphPresenter {
public:
    CO2EliminationGraphPresenter(const CO2EliminationGraphModel& model, const AutoviaModel& autovia,
                                 const IAutoviaSensors& sensors, const MainStore& store);
    QVariantMap Frame() const;

private:
    const CO2EliminationGraphModel& model_;
    const AutoviaModel& autovia_;
    const IAutoviaSensors& sensors_;
    const MainStore& store_;
};

// The CO2-elimination graph on the main screen.
class CO2EliminationGraphView : public platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap graph READ graph NOTIFY graphChanged)

public:
    using platform::Component::Component;
    ~CO2EliminationGraphView() override;
    QVariantMap graph() const { return graph_; }

Q_SIGNALS:
    void graphChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onStarted() override;
    void onUpdate(double seconds) override;

private:
    std::unique_ptr<CO2EliminationGraphPresenter> presenter_;
    QVariantMap graph_;
};

} // namespace pneumora
