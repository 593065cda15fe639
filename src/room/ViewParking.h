#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// Holds the 3D view, and takes it out of the window while it is parked. A View3D that is only hidden
// keeps its render buffers (two of the window's size, larger still when supersampled); out of the
// window it frees them, and builds them again on its first frame back. Its scene stays as it is, and
// the scene tree still finds the view and its nodes under this item while it is parked.
class ViewParking : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* view READ view WRITE setView NOTIFY viewChanged)
    Q_PROPERTY(bool parked READ isParked WRITE setParked NOTIFY parkedChanged)

public:
    explicit ViewParking(QQuickItem* parent = nullptr);
    ~ViewParking() override;

    QQuickItem* view() const { return m_View; }
    void setView(QQuickItem* view);
    bool isParked() const { return m_Parked; }
    void setParked(bool parked);

    // The view while it is parked, or nullptr.
    QQuickItem* parkedView() const { return m_Parked ? m_View.data() : nullptr; }
    // The parking that holds this view out of the window, or nullptr.
    static ViewParking* holderOf(const QObject* view);

Q_SIGNALS:
    void viewChanged();
    void parkedChanged();

private:
    void Apply();
    void HandBackFreedMemory();
    void Release();

    // The frames drawn after the parking until the view's buffers are freed.
    static constexpr int FramesUntilFreed = 3;

    QPointer<QQuickItem> m_View;
    QMetaObject::Connection m_HandBack;
    bool m_Parked = false;
};

} // namespace pneumora
