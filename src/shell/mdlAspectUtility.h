#pragma once

#include "Component.h"

#include <QPointer>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace pneumora {

// Keeps a view at a wanted aspect ratio inside any window, with black bars where the window is wider
// or taller: the view item of its own object is placed in the middle of its parent, and a black
// background ("BackgroundCam") fills the parent behind it while bars are needed. Recomputed whenever
// the parent's (the window's) size changes, and always as landscape: a window narrower than high counts as
// turned.
class mdlAspectUtility : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(AspectUtility)
    Q_PROPERTY(AspectRatio aspectRatio MEMBER aspectRatio)
    Q_PROPERTY(float freeAspectRatio MEMBER freeAspectRatio)
    Q_PROPERTY(bool landscapeModeOnly MEMBER landscapeModeOnly)
    Q_PROPERTY(QRectF viewport READ viewport NOTIFY viewportChanged)

public:
    enum class AspectRatio { None = 0, Free = 1, _4_3 = 2, _16_10 = 3, _16_9 = 4 };
    Q_ENUM(AspectRatio)

    using platform::Component::Component;

    AspectRatio aspectRatio = AspectRatio::_16_9;
    float freeAspectRatio = 1.5F;
    bool landscapeModeOnly = true;

    // The viewport, as fractions of the window, for a window of that size.
    static QRectF Viewport(double width, double height, double wanted, bool landscapeOnly);
    QRectF viewport() const { return m_Viewport; }
    void SetCamera();

Q_SIGNALS:
    void viewportChanged();

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    double WantedAspectRatio(double current) const;

    QRectF m_Viewport{0, 0, 1, 1};
    QPointer<QQuickItem> m_Background;
    QMetaObject::Connection m_Width;
    QMetaObject::Connection m_Height;
};

} // namespace pneumora
