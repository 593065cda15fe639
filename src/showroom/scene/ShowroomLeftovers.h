#pragma once

#include "ButtonsActionRegister.h"
#include "Component.h"
#include "mdlVentilatorId.h"

#include <QList>
#include <QPointer>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// A software-version picker of classic widgets: two buttons with a frame and a mark each, and a start
// button that is usable only while a version is chosen. It writes the run's version; where its start
// leads is the scene's to wire. The showroom's own version panel does this job, so no scene holds one.
class mdlSoftwareVersionSelector : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(SoftwareVersionSelector)
    Q_PROPERTY(QObject* versionTwoFrame MEMBER VersionTwoFrame)
    Q_PROPERTY(QObject* versionTwoSelectedIndicator MEMBER VersionTwoSelectedIndicator)
    Q_PROPERTY(QObject* versionTwoButton MEMBER VersionTwoButton)
    Q_PROPERTY(QObject* versionThreeFrame MEMBER VersionThreeFrame)
    Q_PROPERTY(QObject* versionThreeSelectedIndicator MEMBER VersionThreeSelectedIndicator)
    Q_PROPERTY(QObject* versionThreeButton MEMBER VersionThreeButton)
    Q_PROPERTY(QObject* startButton MEMBER StartButton)

public:
    using platform::Component::Component;

    QPointer<QObject> VersionTwoFrame;
    QPointer<QObject> VersionTwoSelectedIndicator;
    QPointer<QObject> VersionTwoButton;
    QPointer<QObject> VersionThreeFrame;
    QPointer<QObject> VersionThreeSelectedIndicator;
    QPointer<QObject> VersionThreeButton;
    QPointer<QObject> StartButton;

    void OnSelectSoftwareVersion(mdlVentilatorSoftwareVersion selectedVersion);

protected:
    void onEnabled() override;
    void onStarted() override;

private:
    ButtonsActionRegister clicks_;
};

// Holds a lightmap scale for the scene's editor; it has no behaviour.
class mdlLightmapScaleChanger : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(LightmapScaleChanger)
    Q_PROPERTY(float lightmapScale MEMBER LightmapScale)

public:
    using platform::Component::Component;
    float LightmapScale = 1.0F;
};

// The explore view's former manager: it has no steps of its own.
class mdlExploreManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ExploreManager)

public:
    using platform::Component::Component;
};

// Authoring aid for info points: records the local position and rotation of every info point below it
// and puts the recorded positions back (rotations stay as they are). Nothing in the running application
// calls it.
class mdlInfoPointsPosition : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(InfoPointsPosition)

public:
    using platform::Component::Component;

    struct mdlInfoPointPosition {
        QPointer<QObject> node;
        QVector3D positionOffset;
        QVector3D rotiationOffset; // Euler degrees
    };

    Q_INVOKABLE void LoadPoints();
    Q_INVOKABLE void Restore();
    const QList<mdlInfoPointPosition>& Points() const { return points_; }

private:
    QList<mdlInfoPointPosition> points_;
};

} // namespace pneumora
