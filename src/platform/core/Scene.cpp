/*
 * Builds a scene around an existing root and derives its name from the address path:
 * "/a/Main.v2.qml" gives "Main.v2".
 */
#include "Scene.h"

#include <QFileInfo>

namespace platform {

Scene::Scene(const QUrl& address, QObject* root, Injector& runScope, QObject* parent)
    : QObject(parent)
    , address_(address)
    , root_(root)
    , injector_(&runScope) {}

Scene::~Scene() = default;

QString Scene::name() const {
    return QFileInfo(address_.path()).completeBaseName();
}

} // namespace platform
