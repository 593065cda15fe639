/*
 * Declares the QML side of the indicator: a component that takes its image, sprites and texts as
 * properties and implements IAutoviaIndicatorView, so the presenter can drive it without knowing
 * about Qt Quick items.
 */
#pragma once

#include "AutoviaIndicatorPresenter.h"
#include "Component.h"
#include "ReactiveInterfaces.h"

#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

class DIResolver;

// The direction of the controller's change, with the countdown to its next one.
class AutoviaIndicatorView : public platform::Component, public IAutoviaIndicatorView, public IHasOwnDIScope {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* indicatorImage MEMBER indicatorImage)
    Q_PROPERTY(QVariant stableSprite MEMBER stableSprite)
    Q_PROPERTY(QVariant increasingSprite MEMBER increasingSprite)
    Q_PROPERTY(QVariant decreasingSprite MEMBER decreasingSprite)
    Q_PROPERTY(QQuickItem* increaseText MEMBER increaseText)
    Q_PROPERTY(QQuickItem* decreaseText MEMBER decreaseText)

public:
    using platform::Component::Component;
    // May stay null, as may the two texts; each is checked before it is written.
    QQuickItem* indicatorImage = nullptr;
    // Written as they are to the image's sprite property, so the item must declare one that takes
    // them.
    QVariant stableSprite, increasingSprite, decreasingSprite;
    QQuickItem *increaseText = nullptr, *decreaseText = nullptr;

    // Whole seconds, half to even; "---" for an invalid value.
    static QString CountdownText(float seconds);

    // Must run before the presenter's calls can have an effect here.
    void Resolve(DIResolver& resolver) override;
    void SwitchToStable() override;
    void SwitchToIncreasing(float outChangeValue) override;
    void SwitchToDecreasing(float outChangeValue) override;
};

} // namespace pneumora
