#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlListProperty>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// Editor-set descriptor of one device model of the showroom. `Name` must be unique in the line-up: it
// keys the device's explore-camera record. Training is kept but not offered from the showroom.
class mdlVentilatorInfos : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(VentilatorInfos)
    Q_PROPERTY(int ventilatorId MEMBER Id)
    Q_PROPERTY(QString name MEMBER Name)
    Q_PROPERTY(QQmlComponent* ventilator MEMBER ventilator)
    Q_PROPERTY(QString description MEMBER Description)
    Q_PROPERTY(bool explore MEMBER Explore)
    Q_PROPERTY(bool simulator MEMBER Simulator)
    Q_PROPERTY(bool training MEMBER Training)
    Q_PROPERTY(bool hasSelectableSoftwareVersion MEMBER HasSelectableSoftwareVersion)

public:
    using QObject::QObject;

    int Id = 0;
    QString Name;
    QQmlComponent* ventilator = nullptr;
    QString Description;
    bool Explore = false;
    bool Simulator = false;
    bool Training = false;
    bool HasSelectableSoftwareVersion = false;
};

// One line-up entry: the device and the scene node whose place and turn it takes.
class VentilatorItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(pneumora::mdlVentilatorInfos* device MEMBER device)
    Q_PROPERTY(QObject* spawnPoint MEMBER spawnPoint)

public:
    using QObject::QObject;

    mdlVentilatorInfos* device = nullptr;
    QPointer<QObject> spawnPoint;
};

// The line-up, in the order the camera steps through it.
class mdlVentilatorsSet : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(VentilatorsSet)
    Q_PROPERTY(QQmlListProperty<pneumora::VentilatorItem> devicesInfo READ devicesInfoList)
    Q_CLASSINFO("DefaultProperty", "devicesInfo")

public:
    using QObject::QObject;

    QList<VentilatorItem*> devicesInfo;

private:
    QQmlListProperty<VentilatorItem> devicesInfoList() { return {this, &devicesInfo}; }
};

// What a marker inside a device model marks; only the tooltip anchors and the explore camera's position
// and look-at are read.
enum class mdlPointType {
    Level0 = 0,
    Level1 = 1,
    Level2 = 2,
    Level3 = 3,
    CameraExploreMode_Pos = 4,
    CameraExploreMode_LookAt = 5,
    Ventilator = 6,
};

} // namespace pneumora
