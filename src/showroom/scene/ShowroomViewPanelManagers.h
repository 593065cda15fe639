#pragma once

#include "EventManager.h"
#include "InputEventType.h"
#include "PanelManagerBase.h"
#include "PopupType.h"
#include "ShowroomNavigationEventType.h"
#include "ShowroomViewPanels.h"

#include <QtQml/qqmlregistration.h>
#include <optional>

namespace platform {
class FrameLoop;
}

namespace pneumora {

class GestureEventMessage;
class MouseClickEventMessage;
class MouseDragEventMessage;
class MouseScrollEventMessage;
class MouseStopEventMessage;
class PinchEventMessage;
class SwipeEventMessage;

// What one view's panel makes of the shell's input while its navigation is on: the rule table of a view.
struct ShowroomViewRules {
    using Nav = ShowroomNavigationEventType;
    UIEventType open, close, help;
    PopupType helpPopup;
    Nav enable, disable;
    std::optional<Nav> forward, backward, prev, next, initial;
    // Main view: clicks (1: clicked, 2: nearest), hover, a scroll forward and a pinch out pick.
    bool picks = false;
    // Close view: a scroll back and a pinch in step back.
    bool stepsBackByScrollAndPinch = false;
    // Explore view: zoom, drag and gesture for the explore camera.
    bool drivesExploreCamera = false;
};

// The panel of one showroom view: shows and hides on its view's events, turns input into the view's
// navigation events while its navigation is enabled (only while the panel is displayed), and opens the
// view's help.
class ShowroomViewPanelManagerBase : public SafeAreaPanelManagerObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool navigationEnabled READ navigationEnabled NOTIFY navigationChanged)

public:
    using SafeAreaPanelManagerObject::SafeAreaPanelManagerObject;

    bool navigationEnabled() const { return _navigationEnabled; }
    void ShowPanel() override;
    void HidePanel() override;
    void EnableNavigation();
    void DisableNavigation();
    void ShowHelp();
    void NavigatePrev();
    void NavigateNext();
    void NavigateInitial();
    // The view's way back, for its back button: as the S key.
    Q_INVOKABLE void NavigateBack() { OnKeyBackward(); }

    void OnKeyForward() { Publish(Rules().forward); }
    void OnKeyBackward() { Publish(Rules().backward); }
    void OnKeyLeft() { Publish(Rules().prev); }
    void OnKeyRight() { Publish(Rules().next); }
    void OnKeyInitial();
    void OnMouseClick(MouseClickEventMessage& message);
    void OnMouseScroll(MouseScrollEventMessage& message);
    void OnMouseStop(MouseStopEventMessage& message);
    void OnBeginDrag();
    void OnDrag(MouseDragEventMessage& message);
    void OnEndDrag();
    void OnGesture(GestureEventMessage& message);
    void OnSwipe(SwipeEventMessage& message);
    void OnPinch(PinchEventMessage& message);

Q_SIGNALS:
    void navigationChanged();

protected:
    virtual const ShowroomViewRules& Rules() const = 0;
    virtual void SubscribeViewEvents() {}
    virtual void UnsubscribeViewEvents() {}
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;

    EventManager<ShowroomNavigationEventType>* _navigationEventManager = nullptr;

private:
    void Publish(std::optional<ShowroomNavigationEventType> type);
    void PublishTarget(ShowroomNavigationEventType type, QVector2D position);
    bool PinchAllowed();
    void SubscribeInput();
    void UnsubscribeInput();
    double Now() const;

    bool _navigationEnabled = false;
    double _timeLastPinch = 0.0;
    EventManager<InputEventType>* _inputEventManager = nullptr;
    platform::FrameLoop* m_Loop = nullptr;
};

class ShowroomMainViewPanelManager
    : public PanelManagerBase<ShowroomMainViewPanel, ShowroomViewPanelManagerBase> {
    Q_OBJECT
    QML_ELEMENT

public:
    using PanelManagerBase<ShowroomMainViewPanel, ShowroomViewPanelManagerBase>::PanelManagerBase;

protected:
    const ShowroomViewRules& Rules() const override;
    void onEnabled() override;
};

class ShowroomCloseViewPanelManager
    : public PanelManagerBase<ShowroomCloseViewPanel, ShowroomViewPanelManagerBase> {
    Q_OBJECT
    QML_ELEMENT

public:
    using PanelManagerBase<ShowroomCloseViewPanel, ShowroomViewPanelManagerBase>::PanelManagerBase;

    void SetPrevButtonActive(bool enabled);
    void SetNextButtonActive(bool enabled);

protected:
    const ShowroomViewRules& Rules() const override;
    void SubscribeViewEvents() override;
    void UnsubscribeViewEvents() override;
};

class ShowroomExploreViewPanelManager
    : public PanelManagerBase<ShowroomExploreViewPanel, ShowroomViewPanelManagerBase> {
    Q_OBJECT
    QML_ELEMENT

public:
    using PanelManagerBase<ShowroomExploreViewPanel, ShowroomViewPanelManagerBase>::PanelManagerBase;

    void SetPrevButtonActive(bool enabled);
    void SetNextButtonActive(bool enabled);
    void SetSimulatorButtonState(bool enabled);
    void SetTrainingButtonState(bool enabled);

protected:
    const ShowroomViewRules& Rules() const override;
    void SubscribeViewEvents() override;
    void UnsubscribeViewEvents() override;
};

// A button action's trigger that takes a view back, as its S key does: for the back buttons.
//
//     UIButtonAction { buttonName: "ButtonBack"; triggerEvent: ShowroomBackTrigger { panelManager: manager }
//     }
class ShowroomBackTrigger : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(pneumora::ShowroomViewPanelManagerBase* panelManager MEMBER panelManager)

public:
    using QObject::QObject;
    QPointer<ShowroomViewPanelManagerBase> panelManager;

    Q_INVOKABLE void Invoke() {
        if (panelManager != nullptr) {
            panelManager->NavigateBack();
        }
    }
};

} // namespace pneumora
