#pragma once

#include "Component.h"
#include "TargetGraphModels.h"

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

class AutoviaModel;
class IAutoviaSensors;
class MainStore;

// Each frame, the oxygenation graph's face as the view draws it: SpO2 over PEEP with the library's SpO2
// zones and the allowed PEEP band, or FiO2 over PEEP with the PEEP/FiO2 tables and the allowed box.
class OxygenationGraphPresenter {
public:
    OxygenationGraphPresenter(OxygenationGraphModel& model, const AutoviaModel& autovia,
                              const IAutoviaSensors& sensors, const MainStore& store);

    QVariantMap PeepSpO2Frame() const;
    QVariantMap FiO2PeepFrame() const;
    QVariantMap Frame() const;
    OxygenationGraphModel& Model() const { return model_; }

private:
    bool IsRunning() const;

    OxygenationGraphModel& model_;
    const AutoviaModel& autovia_;
    const IAutoviaSensors& sensors_;
    const MainStore& store_;
};

// The oxygenation graph on the main screen; its two switch buttons choose the face shared by every view.
class OxygenationGraphView : public platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int mode READ mode NOTIFY modeChanged)
    Q_PROPERTY(QVariantMap graph READ graph NOTIFY graphChanged)

public:
    using platform::Component::Component;
    ~OxygenationGraphView() override;

    Q_INVOKABLE void PeepSwitchButtonPressed();
    Q_INVOKABLE void OxygenationSwitchButtonPressed();
    int mode() const;
    QVariantMap graph() const { return graph_; }

Q_SIGNALS:
    void modeChanged();
    void graphChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onStarted() override;
    void onUpdate(double seconds) override;

private:
    std::unique_ptr<OxygenationGraphPresenter> presenter_;
    QVariantMap graph_;
    int mode_ = 0;
};

} // namespace pneumora
