#pragma once

#include "Component.h"
#include "EventManager.h"
#include "UIEventType.h"
#include "mdlInfoPoint.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

namespace platform {
class FrameLoop;
class SceneManager;
} // namespace platform

namespace pneumora {

Q_MOC_INCLUDE("InfoPointTexts.h")
Q_MOC_INCLUDE("InfoPointParts.h")

class DIManager;
class mdlExploreCameraController;
class mdlExploreRaycast;
class mdlInfoPointDescriptor;
class mdlInfoPointGroup;
class mdlInfoPointsGlobalSetting;
class mdlVentilatorInfoPoints;

// The info points of one device: their fades between the looks of their states, the group culling
// (only the group nearest the camera, and within CamDistanceOn of it, shows) and the tooltip of the
// point that is open.
class mdlInspectionController : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(InspectionController)
    Q_PROPERTY(pneumora::mdlVentilatorInfoPoints* ventilatorInfoPoints MEMBER VentilatorInfoPoints)
    Q_PROPERTY(float camDistanceOn MEMBER CamDistanceOn)
    Q_PROPERTY(QQmlListProperty<QObject> infoPointGroups READ groupList)
    Q_PROPERTY(pneumora::mdlInfoPointsGlobalSetting* setting MEMBER setting)

public:
    using State = mdlInfoPoint::State;
    using platform::Component::Component;

    QPointer<mdlVentilatorInfoPoints> VentilatorInfoPoints;
    float CamDistanceOn = 2.0F;
    // The groups' scene nodes, each holding an mdlInfoPointGroup.
    QList<QObject*> InfoPointGroups;
    mdlInfoPointsGlobalSetting* setting = nullptr;
    QPointer<mdlExploreCameraController> ExploreCameraController;
    QPointer<mdlExploreRaycast> ExploreModeRaycast;

    void Init();
    void ShowInfo(mdlInfoPoint* infoPoint);
    void HideInfo(mdlInfoPoint* infoPoint);
    void CloseTooltip();
    void SetInfoPointState(mdlInfoPoint* infoPoint, State toState);
    void UpdateInfoPointStates(bool applyImmediately);
    void UpdateInfoPointGroups();
    void SetGroupsActive(bool active);
    QList<mdlInfoPoint*> InfoPoints() const { return infoPointsProps.keys(); }
    mdlInfoPoint* CurrentInfoPoint() const { return _currentInfoPoint; }

    QColor GetInfoPointCircleColor(State state) const;
    QColor GetInfoPointCrosshairColor(State state) const;
    QColor GetInfoPointShadowColor(State state) const;
    // Up, Down, Left, Right as the tooltip's Top, Bottom, Left, Right (0 left, 1 top, 2 right, 3 bottom).
    static int ConvertPivotPosition(mdlInfoPoint::PivotPosition pivotPosition);

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate(double seconds) override;

private:
    struct InfoPointProps {
        QPointer<mdlInfoPointDescriptor> ComponentsDescriptor;
        bool requireUpdate = false;
        double StateChangeTime = 0.0;
        State TargetState = State::Normal;
        QColor InitialCircleColor, TargetCircleColor;
        QColor InitialCrosshairColor, TargetCrosshairColor;
        QColor InitialShadowColor, TargetShadowColor;
    };

    void OnTooltipClosed();
    void OnClickMoreInformation();
    void FaceCamera();
    double Now() const;
    QQmlListProperty<QObject> groupList() { return {this, &InfoPointGroups}; }

    QHash<mdlInfoPoint*, InfoPointProps> infoPointsProps;
    QPointer<mdlInfoPoint> _currentInfoPoint;
    // The group shown last, so culling changes only what differs.
    QPointer<QObject> m_ShownGroup;
    bool m_GroupsKnown = false;
    EventManager<UIEventType>* _UIEventManager = nullptr;
    DIManager* _diManager = nullptr;
    platform::FrameLoop* m_Loop = nullptr;
    platform::SceneManager* m_Scenes = nullptr;
};

} // namespace pneumora
