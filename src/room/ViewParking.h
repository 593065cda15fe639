#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// Holds the 3D view at its own size, and takes it out of the window while it is parked. A View3D that is
// only hidden keeps its render buffers (two of the window's size, larger still when supersampled); out of
// the window it frees them, and builds them again on its first frame back. Its scene stays as it is, and
// the scene tree still finds the view and its nodes under this item while it is away.
class ViewParking : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* view READ view WRITE setView NOTIFY viewChanged)
    Q_PROPERTY(bool parked READ isParked WRITE setParked NOTIFY parkedChanged)
    // The view has left the window: set a few frames after `parked`, cleared with it.
    Q_PROPERTY(bool away READ isAway NOTIFY awayChanged)

public:
    explicit ViewParking(QQuickItem* parent = nullptr);
    ~ViewParking() override;

    QQuickItem* view() const { return m_View; }
    void setView(QQuickItem* view);
    bool isParked() const { return m_Parked; }
    void setParked(bool parked);
    bool isAway() const { return m_Away; }

    // The view while it is out of the window, or nullptr.
    QQuickItem* parkedView() const { return m_Away ? m_View.data() : nullptr; }
    // The parking that holds this view out of the window, or nullptr.
    static ViewParking* holderOf(const QObject* view);

Q_SIGNALS:
    void viewChanged();
    void parkedChanged();
    void awayChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void Apply();
    void Shrink();
    void Leave();
    void Return();
    void AfterFrames(int frames, void (ViewParking::*then)());
    void ReleaseCaches();
    void HandBackFreedMemory();
    void SetAway(bool away);

    // The frames drawn at a pixel before the view leaves, and after it left until its buffers are freed.
    static constexpr int FramesAtAPixel = 2;
    static constexpr int FramesUntilFreed = 3;

    QPointer<QQuickItem> m_View;
    QMetaObject::Connection m_Waiting;
    bool m_Parked = false;
    bool m_Away = false;
};

} // namespace pneumora
