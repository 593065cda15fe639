#include "ViewParking.h"

#include <QHash>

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
    } else {
        holders().remove(m_View);
        m_View->setParentItem(this);
    }
}

void ViewParking::Release() {
    if (!m_View.isNull()) {
        holders().remove(m_View);
    }
}

} // namespace pneumora
