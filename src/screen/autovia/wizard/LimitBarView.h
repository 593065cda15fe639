#pragma once

#include "Component.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// A bar over a setting's range whose grey parts cover what lies outside two set limits.
class LimitBarView : public platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* grayBarTop MEMBER GrayBarTop)
    Q_PROPERTY(QQuickItem* grayBarBottom MEMBER GrayBarBottom)
    Q_PROPERTY(float topLimit MEMBER TopLimit)
    Q_PROPERTY(float bottomLimit MEMBER BottomLimit)
    Q_PROPERTY(float topValue MEMBER TopValue)
    Q_PROPERTY(float bottomValue MEMBER BottomValue)

public:
    using platform::Component::Component;

    // The grey parts' heights for a bar of `pixelHeight`; a range of no width leaves both empty.
    struct Heights {
        double top;
        double bottom;
    };
    static Heights HeightsFor(float topLimit, float bottomLimit, float topValue, float bottomValue,
                              double pixelHeight);

    QPointer<QQuickItem> GrayBarTop;
    QPointer<QQuickItem> GrayBarBottom;
    float TopLimit = 0.0F;
    float BottomLimit = 0.0F;
    float TopValue = 0.0F;
    float BottomValue = 0.0F;

protected:
    void onCreated() override;
    void onUpdate(double seconds) override;

private:
    double _pixelHeight = 0.0;
};

} // namespace pneumora
