#pragma once

#include "Component.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

Q_MOC_INCLUDE("mdlInspectionController.h")

class mdlInspectionController;

// What the rendering settings choose for an instantiated device model.
class IVentilatorView {
public:
    virtual ~IVentilatorView() = default;
    virtual void SetLightProbesToBlendProbes() = 0;
    virtual void SetLightProbesToProxyVolume() = 0;
    virtual void SetLightProbesToOff() = 0;
};

// The explore switch on the root of a device model: in explore form only the device itself (with its
// trolley when asked), its spotlight and its info points are shown. The scene has no light probes; the
// chosen probe mode is only kept.
class mdlVentilatorExplore : public platform::Component, public IVentilatorView {
    Q_OBJECT
    QML_NAMED_ELEMENT(VentilatorExplore)
    Q_PROPERTY(QObject* ventilatorBody MEMBER ventilatorBody)
    Q_PROPERTY(QObject* ventilatorTrolley MEMBER ventilatorTrolley)
    Q_PROPERTY(QObject* ventilatorSpotlight MEMBER ventilatorSpotlight)
    Q_PROPERTY(pneumora::mdlInspectionController* inspectionController MEMBER inspectionController)
    Q_PROPERTY(bool exploreOn READ exploreOn NOTIFY exploreChanged)
    Q_PROPERTY(bool keepTrolley MEMBER KeepTrolley)

public:
    enum class LightProbeUsage { BlendProbes, UseProxyVolume, Off };

    using platform::Component::Component;

    QPointer<QObject> ventilatorBody;
    QPointer<QObject> ventilatorTrolley;
    QPointer<QObject> ventilatorSpotlight;
    QPointer<mdlInspectionController> inspectionController;
    bool ExploreOn = false;
    bool KeepTrolley = false;
    LightProbeUsage LightProbes = LightProbeUsage::BlendProbes;

    bool exploreOn() const { return ExploreOn; }
    void SetExplore(bool status);
    void ShowAll();

    void SetLightProbesToBlendProbes() override { LightProbes = LightProbeUsage::BlendProbes; }
    void SetLightProbesToProxyVolume() override { LightProbes = LightProbeUsage::UseProxyVolume; }
    void SetLightProbesToOff() override { LightProbes = LightProbeUsage::Off; }

Q_SIGNALS:
    void exploreChanged();
};

} // namespace pneumora
