#include "ViewParking.h"

#include "FreedMemory.h"

#include <QHash>
#include <QQuickWindow>
#include <memory>

namespace pneumora {

namespace {

QHash<const QObject*, QPointer<ViewParking>>& holders() {
    static QHash<const QObject*, QPointer<ViewParking>> parked;
    return parked;
}

} // namespace

ViewParking::ViewParking(QQuickItem* parent)
    : QQuickItem(parent) {}

ViewParking::~ViewParking() {
    Release();
}

ViewParking* ViewParking::holderOf(const QObject* view) {
    return holders().value(view);
}

void ViewParking::setView(QQuickItem* view) {
    if (view == m_View) {
        return;
    }
    Release();
    m_View = view;
    Apply();
    Q_EMIT viewChanged();
}

void ViewParking::setParked(bool parked) {
    if (parked == m_Parked) {
        return;
    }
    m_Parked = parked;
    Apply();
    Q_EMIT parkedChanged();
}

void ViewParking::Apply() {
    if (m_View.isNull()) {
        return;
    }
    if (m_Parked) {
        holders().insert(m_View, this);
        m_View->setParentItem(nullptr);
        HandBackFreedMemory();
    } else {
        holders().remove(m_View);
        m_View->setParentItem(this);
    }
}

// The view's renderer goes when the frame after the parking is prepared, and the buffers it drew into
// only when the renderer begins the frame after that one; what they held is handed back after that. Once a
// large block has been freed, the allocator serves blocks of that size from its heap and keeps them there
// when they are freed, so without the hand-back the buffers freed at the second parking and later would
// stay counted against the process.
void ViewParking::HandBackFreedMemory() {
    QQuickWindow* shown = window();
    if (shown == nullptr) {
        return;
    }
    QObject::disconnect(m_HandBack);
    auto frames = std::make_shared<int>(0);
    m_HandBack = connect(shown, &QQuickWindow::frameSwapped, this, [this, frames] {
        if (++*frames == FramesUntilFreed) {
            QObject::disconnect(m_HandBack);
            platform::ReturnFreedMemory();
        }
    });
}

void ViewParking::Release() {
    if (!m_View.isNull()) {
        holders().remove(m_View);
    }
}

} // namespace pneumora
