#include "ViewParking.h"

#include <QHash>
#include <QQuickWindow>
#include <malloc.h>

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

// The view's renderer goes with the next frame. Once a large block has been freed, the allocator serves
// blocks of that size from its heap and keeps them there when they are freed, so without a trim the
// buffers freed at the second parking and later would stay counted against the process.
void ViewParking::HandBackFreedMemory() {
    if (QQuickWindow* shown = window()) {
        connect(
            shown, &QQuickWindow::frameSwapped, this, [] { malloc_trim(0); }, Qt::SingleShotConnection);
    }
}

void ViewParking::Release() {
    if (!m_View.isNull()) {
        holders().remove(m_View);
    }
}

} // namespace pneumora
