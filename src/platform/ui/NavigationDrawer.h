#pragma once

#include "NavigationView.h"

#include <QPointF>

namespace platform {

// A view that slides in from one edge of its object's place: open, close and toggle are show, hide
// and toggle, and `offset` is how far the object is pushed out towards its edge (the whole size when
// closed, nothing when open). The look applies it: transform: Translate { x: drawer.offset.x }.
class NavigationDrawer : public NavigationView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Qt::Edge edge READ edge WRITE setEdge NOTIFY edgeChanged)
    Q_PROPERTY(QPointF offset READ offset NOTIFY offsetChanged)
    Q_PROPERTY(bool open READ isShown NOTIFY shownChanged)

public:
    explicit NavigationDrawer(QObject* parent = nullptr);

    Qt::Edge edge() const { return m_edge; }
    void setEdge(Qt::Edge edge);
    QPointF offset() const { return m_offset; }

    Q_INVOKABLE void openDrawer(bool instant = false) { show(instant); }
    Q_INVOKABLE void closeDrawer(bool instant = false) { hide(instant); }

Q_SIGNALS:
    void edgeChanged();
    void offsetChanged();

protected:
    void onCreated() override;
    void applyVisibility() override;

private:
    Qt::Edge m_edge = Qt::LeftEdge;
    QPointF m_offset;
};

} // namespace platform
