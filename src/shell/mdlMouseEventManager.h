#pragma once

#include "Component.h"
#include "EventManager.h"
#include "InputEventType.h"

#include <QVector2D>
#include <QtQml/qqmlregistration.h>

namespace platform {
class FrameLoop;
class Input;
} // namespace platform

namespace pneumora {

// The mouse (or the first touch) as click, double-click, drag, scroll and stop events. A press becomes a
// drag once the pointer is 10 pixels from where it went down, and is then no click; a second click
// within half a second of the first is published as one click with the count 2; the pointer at rest for
// a tenth of a second publishes one stop until it moves again. Positions have y up, from the bottom left.
class mdlMouseEventManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(MouseEventManager)

public:
    using platform::Component::Component;

protected:
    void inject(platform::Injector& injector) override;
    void onUpdate(double seconds) override;

private:
    // What one button carries from frame to frame.
    struct ButtonState {
        int clickCount = 0;
        double clickTime = 0.0;
        bool isClickTimeCheckAllowed = true;
        QVector2D pressPos;
        bool isDragging = false;
        bool eligibleForClick = false;
        QVector2D dragDelta;
        QVector2D prevDragPos;
    };

    void TrackPress(int button, ButtonState& state, QVector2D position, bool moved);
    void PublishDrag(ButtonState& state, QVector2D position);
    void TrackRelease(int button, ButtonState& state);
    void PublishFirstClick(int button, ButtonState& state, QVector2D position);
    void DetectStop(QVector2D position, bool moved, double seconds);
    platform::Routine DetectDoubleClick(int button, ButtonState& state);

    float _minMouseStopTimeCount = 0.1F;
    float _doubleClickDelay = 0.5F;
    float _dragThreshold = 10.0F;
    float _mouseStopTimeCount = 0.0F;
    bool _mouseStabilized = false;
    ButtonState m_Left;
    ButtonState m_Right;
    bool _prevIsDragging = false;

    platform::Input* m_Input = nullptr;
    platform::FrameLoop* m_Loop = nullptr;
    EventManager<InputEventType>* _inputEventManager = nullptr;
};

} // namespace pneumora
