/*
 * Tracks whether the pointer is over this component's scene object by casting a ray through the
 * pointer on every update. The hit collider's object is compared with the component's own subtree,
 * and the outcome goes through one setter that changes the cursor and emits the signal. Injection
 * has to supply both input and scene manager before an update does anything.
 */
#include "MdlVentilatorInfoOld.h"

#include "Injector.h"
#include "Input.h"
#include "SceneManager.h"
#include "SceneObject.h"
#include "SceneTree.h"
#include "ShowroomSpace.h"
#include "mdlBoxCollider.h"

#include <QCursor>
#include <QPixmap>
#include <QQuickWindow>
#include <limits>

namespace pneumora {

namespace {

// Turns a URL into a path QPixmap can open: "qrc:/a/b.png" becomes ":/a/b.png".
QString localFile(const QUrl& url) {
    return url.isLocalFile()
               ? url.toLocalFile()
               : (url.scheme() == QStringLiteral("qrc") ? QLatin1Char(':') + url.path() : url.toString());
}

// Whether the node lies at or below the root in the scene.
bool isUnder(const QObject* node, const QObject* root) {
    for (const QObject* ancestor = node; ancestor != nullptr;
         ancestor = platform::SceneTree::parentOf(ancestor)) {
        if (ancestor == root) {
            return true;
        }
    }
    return false;
}

} // namespace

void MdlVentilatorInfoOld::inject(platform::Injector& injector) {
    m_Input = injector.find<platform::Input>();
    m_Scenes = injector.find<platform::SceneManager>();
}

// Uses both injected pointers unchecked, so call it after the null test in onUpdate.
mdlBoxCollider* MdlVentilatorInfoOld::HitUnderPointer() const {
    const std::vector<QObject*> cameras = m_Scenes->findByTag(QStringLiteral("MainCamera"));
    QObject* view = m_Scenes->findByName(QStringLiteral("ShowroomView"));
    if (cameras.empty() || view == nullptr) {
        return nullptr;
    }
    const QPointF pointer = m_Input->pointerPosition();
    const auto ray = showroom::ScreenRay(
        cameras.front(), view, QVector2D(static_cast<float>(pointer.x()), static_cast<float>(pointer.y())));
    const auto hit =
        ray ? mdlBoxCollider::RaycastAll(*m_Scenes, *ray, std::numeric_limits<float>::max()) : std::nullopt;
    return hit ? hit->collider : nullptr;
}

void MdlVentilatorInfoOld::onUpdate(double /*seconds*/) {
    if (m_Input == nullptr || m_Scenes == nullptr) {
        return;
    }
    mdlBoxCollider* hit = HitUnderPointer();
    const bool over = hit != nullptr && isUnder(hit->sceneObject(), sceneObject());
    // Selection is updated before the click is tested, so a click in the same update in which the
    // pointer arrives already counts.
    SetSelected(over);
    if (m_Selected && m_Input->buttonWentDown(platform::Input::LeftButton) && hit != nullptr &&
        platform::SceneObject::tagOf(hit->sceneObject()) == TagName) {
        qInfo().noquote() << QStringLiteral("Selected ") + Name;
    }
}

// Gives the cursor back, since a disabled component would otherwise leave its own on the window.
void MdlVentilatorInfoOld::onDisabled() {
    SetSelected(false);
}

void MdlVentilatorInfoOld::SetSelected(bool selected) {
    // Leaving early keeps the cursor from being rebuilt and the signal from being sent on each
    // update.
    if (selected == m_Selected) {
        return;
    }
    m_Selected = selected;
    QQuickWindow* window = m_Input != nullptr ? m_Input->window() : nullptr;
    if (changeCursor && window != nullptr) {
        if (selected && !cursorTexture.isEmpty()) {
            window->setCursor(QCursor(QPixmap(localFile(cursorTexture)), hotSpot.x(), hotSpot.y()));
        } else {
            window->unsetCursor();
        }
    }
    Q_EMIT selectedChanged();
}

} // namespace pneumora
