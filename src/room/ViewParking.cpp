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
    QObject::disconnect(m_Waiting);
    if (!m_View.isNull()) {
        holders().remove(m_View);
    }
}

ViewParking* ViewParking::holderOf(const QObject* view) {
    return holders().value(view);
}

void ViewParking::setView(QQuickItem* view) {
    if (view == m_View) {
        return;
    }
    if (!m_View.isNull()) {
        Return();
    }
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

void ViewParking::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (!m_View.isNull() && !m_Parked) {
        m_View->setSize(newGeometry.size());
    }
}

void ViewParking::Apply() {
    if (m_View.isNull()) {
        return;
    }
    if (m_Parked) {
        Shrink();
    } else {
        Return();
    }
}

// Out of the window the view frees its buffers, but the driver may go on holding the last ones it drew
// into: measured at the screen after the flight, one view or both had kept theirs (8 MB each) in about
// half of the runs. So the view first draws a few frames at a single pixel, which replaces its buffers
// with tiny ones, and leaves after that; at the screen the flat screen covers that pixel.
void ViewParking::Shrink() {
    m_View->setSize(QSizeF(1, 1));
    if (window() == nullptr) {
        Leave();
        return;
    }
    AfterFrames(FramesAtAPixel, &ViewParking::Leave);
}

void ViewParking::Leave() {
    QObject::disconnect(m_Waiting);
    if (m_View.isNull() || !m_Parked || m_Away) {
        return;
    }
    holders().insert(m_View, this);
    m_View->setParentItem(nullptr);
    SetAway(true);
    if (window() != nullptr) {
        AfterFrames(FramesUntilFreed, &ViewParking::ReleaseCaches);
    }
}

// The 2D renderer keeps a pipeline for every material and state it has drawn, and the software driver
// holds a linked program and its compiled variants for each, also for those that only the room's glass
// and the flight needed. Dropped once the view is gone, the screen's own are made again in its next
// frame, from the stored program binaries: measured at the screen, 20 pipelines become 13 and the heap
// in use falls by about 8 MB.
void ViewParking::ReleaseCaches() {
    if (window() == nullptr) {
        return;
    }
    window()->releaseResources();
    AfterFrames(FramesUntilFreed, &ViewParking::HandBackFreedMemory);
}

void ViewParking::Return() {
    QObject::disconnect(m_Waiting);
    holders().remove(m_View);
    if (m_View->parentItem() != this) {
        m_View->setParentItem(this);
    }
    SetAway(false);
    m_View->setSize(size());
}

void ViewParking::AfterFrames(int frames, void (ViewParking::*then)()) {
    QObject::disconnect(m_Waiting);
    auto drawn = std::make_shared<int>(0);
    m_Waiting = connect(window(), &QQuickWindow::frameSwapped, this, [this, frames, then, drawn] {
        if (++*drawn == frames) {
            QObject::disconnect(m_Waiting);
            (this->*then)();
        }
    });
    window()->update();
}

// The view's renderer goes when the frame after the leaving is prepared, and the buffers it drew into
// only when the renderer begins the frame after that one; what they held is handed back after that. Once
// a large block has been freed, the allocator serves blocks of that size from its heap and keeps them
// there when they are freed, so without the hand-back the buffers freed at the second parking and later
// would stay counted against the process.
void ViewParking::HandBackFreedMemory() {
    platform::ReturnFreedMemory();
}

void ViewParking::SetAway(bool away) {
    if (away != m_Away) {
        m_Away = away;
        Q_EMIT awayChanged();
    }
}

} // namespace pneumora
