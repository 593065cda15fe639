/*
 * Draws the indicator by writing the sprite and text properties of its items. Resolve binds the
 * view to its presenter, whose calls then arrive at the three SwitchTo methods; each sets the
 * sprite and both texts, so nothing of the previous state remains.
 */
#include "AutoviaIndicatorView.h"

#include "DIResolver.h"

#include <cmath>

namespace pneumora {

QString AutoviaIndicatorView::CountdownText(float seconds) {
    if (seconds <= -1000000.0F) {
        return QStringLiteral("---");
    }
    // nearbyint follows the current rounding mode, by default half to even: 2.5 gives "2" and 3.5
    // gives "4".
    return QString::number(std::nearbyint(seconds), 'f', 0);
}

void AutoviaIndicatorView::Resolve(DIResolver& resolver) {
    if (auto* presenter = resolver.Resolve<AutoviaIndicatorPresenter>(QString())) {
        // From here on the presenter's calls reach this view.
        presenter->View = this;
    }
}

void AutoviaIndicatorView::SwitchToStable() {
    if (indicatorImage != nullptr) {
        indicatorImage->setProperty("sprite", stableSprite);
    }
    for (QQuickItem* text : {increaseText, decreaseText}) {
        if (text != nullptr) {
            text->setProperty("text", QString());
        }
    }
}

void AutoviaIndicatorView::SwitchToIncreasing(float outChangeValue) {
    if (indicatorImage != nullptr) {
        indicatorImage->setProperty("sprite", increasingSprite);
    }
    if (decreaseText != nullptr) {
        decreaseText->setProperty("text", QString());
    }
    if (increaseText != nullptr) {
        // A change value of zero or below leaves the countdown empty, which covers the -1 that the
        // model returns when it has no change output.
        increaseText->setProperty("text", outChangeValue > 0.0F ? CountdownText(outChangeValue) : QString());
    }
}

void AutoviaIndicatorView::SwitchToDecreasing(float outChangeValue) {
    if (indicatorImage != nullptr) {
        indicatorImage->setProperty("sprite", decreasingSprite);
    }
    if (increaseText != nullptr) {
        increaseText->setProperty("text", QString());
    }
    if (decreaseText != nullptr) {
        decreaseText->setProperty("text", outChangeValue > 0.0F ? CountdownText(outChangeValue) : QString());
    }
}

} // namespace pneumora
