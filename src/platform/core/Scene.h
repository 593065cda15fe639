#pragma once

// One loaded scene: the object tree made from its QML, the address it came from and its scene injector
// (whose parent is the run-wide one). Scenes are made and unloaded by the SceneManager only.

#include "Injector.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

namespace platform {

class Scene : public QObject {
    Q_OBJECT

public:
    QUrl address() const { return address_; }
    // The file name without folder and suffix ("Simulator" for ".../Simulator.qml").
    QString name() const;
    QObject* root() const { return root_; }
    Injector& injector() { return injector_; }

    bool isActivated() const { return activated_; }
    bool isPersistent() const { return persistent_; }
    bool isUnloading() const { return unloading_; }

private:
    friend class SceneManager;
    Scene(const QUrl& address, QObject* root, Injector& runScope, QObject* parent);
    ~Scene() override;

    QUrl address_;
    QPointer<QObject> root_;
    Injector injector_;
    bool activated_ = false;
    bool persistent_ = false;
    bool unloading_ = false;
};

} // namespace platform
