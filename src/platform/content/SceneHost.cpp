/*
 * Builds scenes straight from their QML component, logging failures, and leaves their deletion to
 * the event loop.
 */
#include "SceneHost.h"

#include <QDebug>
#include <QObject>
#include <QQmlComponent>

namespace platform {

QObject* PlainSceneHost::build(QQmlComponent& scene) {
    QObject* root = scene.create();
    if (root == nullptr) {
        qWarning().noquote() << "Scene" << scene.url().toString()
                             << "cannot be built:" << scene.errorString();
    }
    return root;
}

// `root` must not be null.
void PlainSceneHost::tearDown(QObject* root) {
    root->deleteLater();
}

} // namespace platform
