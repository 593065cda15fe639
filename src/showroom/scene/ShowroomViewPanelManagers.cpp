/*
 * Turns the shell's input into navigation events for the showroom's three views, with one shared
 * base class and a constant rule table for each view. The base reads the table through Rules() and
 * uses it both to pick the events it subscribes to and to decide what a key, click, scroll, swipe
 * or pinch publishes. Subscriptions come in two layers: panel, help and button events last from
 * onEnabled to onDisabled, while input events are held only between EnableNavigation and
 * DisableNavigation. Injection has to come before enabling, because the event managers are used
 * without a check. The derived managers supply their table, their extra buttons and the setters
 * for button state.
 */
#include "ShowroomViewPanelManagers.h"

#include "FrameLoop.h"
#include "GestureEventMessages.h"
#include "Injector.h"
#include "MouseEventMessages.h"
#include "PneumoraButton.h"
#include "PopupEventMessage.h"
#include "ShowroomNavigationMessages.h"

#include <QLoggingCategory>
#include <cmath>

namespace pneumora {

namespace {

using Nav = ShowroomNavigationEventType;

// The tables are filled by position, so the order here must match the field order of
// ShowroomViewRules; the three flags at the end are easy to swap unnoticed. An empty optional
// means the view ignores that command: here the backward and initial keys publish nothing.
const ShowroomViewRules kMainView{UIEventType::OPEN_SHOWROOM_MAIN_VIEW_PANEL,
                                  UIEventType::CLOSE_SHOWROOM_MAIN_VIEW_PANEL,
                                  UIEventType::CLICK_SHOWROOM_MAIN_VIEW_HELP_BUTTON,
                                  PopupType::MAIN_VIEW_HELP,
                                  Nav::ENABLE_MAIN_VIEW_NAVIGATION,
                                  Nav::DISABLE_MAIN_VIEW_NAVIGATION,
                                  /*forward*/ Nav::NAVIGATE_MAIN_VIEW_FORWARD,
                                  /*backward*/ std::nullopt,
                                  Nav::NAVIGATE_MAIN_VIEW_PREV,
                                  Nav::NAVIGATE_MAIN_VIEW_NEXT,
                                  /*initial*/ std::nullopt,
                                  /*picks*/ true,
                                  false,
                                  false};

// Backward and initial share one event, so both keys leave this view the same way. A scroll back
// and a pinch in publish that event too.
const ShowroomViewRules kCloseView{UIEventType::OPEN_SHOWROOM_CLOSE_VIEW_PANEL,
                                   UIEventType::CLOSE_SHOWROOM_CLOSE_VIEW_PANEL,
                                   UIEventType::CLICK_SHOWROOM_CLOSE_VIEW_HELP_BUTTON,
                                   PopupType::CLOSE_VIEW_HELP,
                                   Nav::ENABLE_CLOSE_VIEW_NAVIGATION,
                                   Nav::DISABLE_CLOSE_VIEW_NAVIGATION,
                                   Nav::NAVIGATE_CLOSE_VIEW_FORWARD,
                                   Nav::NAVIGATE_CLOSE_VIEW_BACKWARD,
                                   Nav::NAVIGATE_CLOSE_VIEW_PREV,
                                   Nav::NAVIGATE_CLOSE_VIEW_NEXT,
                                   Nav::NAVIGATE_CLOSE_VIEW_BACKWARD,
                                   false,
                                   /*stepsBackByScrollAndPinch*/ true,
                                   false};

// There is no forward step from here, and backward and initial are separate events, unlike in the
// close view. With the camera flag set, scroll and pinch become zoom instead of a step between
// views.
const ShowroomViewRules kExploreView{UIEventType::OPEN_SHOWROOM_EXPLORE_VIEW_PANEL,
                                     UIEventType::CLOSE_SHOWROOM_EXPLORE_VIEW_PANEL,
                                     UIEventType::CLICK_SHOWROOM_EXPLORE_VIEW_HELP_BUTTON,
                                     PopupType::EXPLORE_MODE_HELP,
                                     Nav::ENABLE_EXPLORE_VIEW_NAVIGATION,
                                     Nav::DISABLE_EXPLORE_VIEW_NAVIGATION,
                                     std::nullopt,
                                     Nav::NAVIGATE_EXPLORE_VIEW_BACKWARD,
                                     Nav::NAVIGATE_EXPLORE_VIEW_PREV,
                                     Nav::NAVIGATE_EXPLORE_VIEW_NEXT,
                                     Nav::NAVIGATE_EXPLORE_VIEW_INITIAL,
                                     false,
                                     false,
                                     /*drivesExploreCamera*/ true};

// The input events of the shell and where each goes.
struct UntypedInput {
    InputEventType type;
    void (ShowroomViewPanelManagerBase::*handler)();
};

// These handlers take no message, so they share one signature and fit in a table that both
// subscribing and unsubscribing walk. Handlers that take a message each have their own type and
// are listed by hand in SubscribeInput and UnsubscribeInput.
constexpr UntypedInput kUntypedInput[] = {
    {InputEventType::KEYBOARD_MOVE_FORWARD, &ShowroomViewPanelManagerBase::OnKeyForward},
    {InputEventType::KEYBOARD_MOVE_BACKWARD, &ShowroomViewPanelManagerBase::OnKeyBackward},
    {InputEventType::KEYBOARD_MOVE_LEFT, &ShowroomViewPanelManagerBase::OnKeyLeft},
    {InputEventType::KEYBOARD_MOVE_RIGHT, &ShowroomViewPanelManagerBase::OnKeyRight},
    {InputEventType::KEYBOARD_MOVE_INITIAL, &ShowroomViewPanelManagerBase::OnKeyInitial},
    {InputEventType::MOUSE_BEGIN_DRAG, &ShowroomViewPanelManagerBase::OnBeginDrag},
    {InputEventType::MOUSE_END_DRAG, &ShowroomViewPanelManagerBase::OnEndDrag},
};

// A null button is skipped, so callers can pass the result of a lookup on a panel that is not
// there.
void setDisplayed(PneumoraButton* button, bool displayed) {
    if (button != nullptr) {
        button->setDisplay(displayed ? platform::UIElement::Display::Flex
                                     : platform::UIElement::Display::None);
    }
}

// Enabled maps to the Selected look, not to a neutral one; a null button is skipped here as well.
void setSelectedOrDisabled(PneumoraButton* button, bool enabled) {
    if (button != nullptr) {
        button->setValue(enabled ? PneumoraButton::VisualState::Selected
                                 : PneumoraButton::VisualState::Disabled);
    }
}

} // namespace

// The two event managers are fetched as references and kept as plain pointers that this class does
// not delete. The frame loop is looked up with find and may be null, which Now() allows for.
void ShowroomViewPanelManagerBase::inject(platform::Injector& injector) {
    SafeAreaPanelManagerObject::inject(injector);
    _navigationEventManager = &injector.get<EventManager<ShowroomNavigationEventType>>();
    _inputEventManager = &injector.get<EventManager<InputEventType>>();
    m_Loop = injector.find<platform::FrameLoop>();
}

// Without a frame loop the clock stands at 0.0, so the interval that PinchAllowed() waits for
// never passes.
double ShowroomViewPanelManagerBase::Now() const {
    return m_Loop != nullptr ? m_Loop->time() : 0.0;
}

// The enable and disable events let other code switch input off and on while the panel stays
// displayed. Every subscription made here needs its twin in onDisabled, with the same event,
// object and handler.
void ShowroomViewPanelManagerBase::onEnabled() {
    SafeAreaPanelManagerObject::onEnabled();
    const ShowroomViewRules& rules = Rules();
    UIEvents()->Subscribe(rules.open, this, &ShowroomViewPanelManagerBase::ShowPanel);
    UIEvents()->Subscribe(rules.close, this, &ShowroomViewPanelManagerBase::HidePanel);
    UIEvents()->Subscribe(rules.help, this, &ShowroomViewPanelManagerBase::ShowHelp);
    _navigationEventManager->Subscribe(rules.enable, this, &ShowroomViewPanelManagerBase::EnableNavigation);
    _navigationEventManager->Subscribe(rules.disable, this, &ShowroomViewPanelManagerBase::DisableNavigation);
    // Called once the common subscriptions are in place; views without buttons of their own keep
    // the empty default.
    SubscribeViewEvents();
}

void ShowroomViewPanelManagerBase::onDisabled() {
    SafeAreaPanelManagerObject::onDisabled();
    const ShowroomViewRules& rules = Rules();
    UIEvents()->Unsubscribe(rules.open, this, &ShowroomViewPanelManagerBase::ShowPanel);
    UIEvents()->Unsubscribe(rules.close, this, &ShowroomViewPanelManagerBase::HidePanel);
    UIEvents()->Unsubscribe(rules.help, this, &ShowroomViewPanelManagerBase::ShowHelp);
    _navigationEventManager->Unsubscribe(rules.enable, this, &ShowroomViewPanelManagerBase::EnableNavigation);
    _navigationEventManager->Unsubscribe(rules.disable, this,
                                         &ShowroomViewPanelManagerBase::DisableNavigation);
    UnsubscribeViewEvents();
    DisableNavigation();
}

void ShowroomViewPanelManagerBase::ShowPanel() {
    // The qualified call is needed because the ShowPanel() of this class hides the base overload
    // that takes a bool.
    PanelManager::ShowPanel(false);
    // Has to follow the showing, since EnableNavigation does nothing while the panel is not
    // displayed.
    EnableNavigation();
}

void ShowroomViewPanelManagerBase::HidePanel() {
    // Has to come before the hiding: DisableNavigation returns early once the panel is no longer
    // displayed, and the input subscriptions would then stay in place behind a hidden panel.
    DisableNavigation();
    PanelManager::HidePanel(false);
}

void ShowroomViewPanelManagerBase::EnableNavigation() {
    // The flag keeps the input subscriptions single: an open event followed by an enable event
    // subscribes once. An enable event for a hidden panel is dropped, not remembered, but
    // ShowPanel enables navigation anyway.
    if (!IsPanelDisplayed() || _navigationEnabled) {
        return;
    }
    qInfo().noquote() << QStringLiteral("<b>%1</b> EnableNavigation").arg(BasePanel()->objectName());
    SubscribeInput();
    // Starts the pinch interval afresh, so the tail of a pinch that led to this view does not at
    // once trigger another step. Enabled at 10.0, the view ignores a pinch at 10.4 and takes one
    // at 10.6.
    _timeLastPinch = Now();
    _navigationEnabled = true;
    // Emitted after the flag has changed, so that bindings reading navigationEnabled get the new
    // value; the early return above means no signal without a change.
    Q_EMIT navigationChanged();
}

void ShowroomViewPanelManagerBase::DisableNavigation() {
    if (!IsPanelDisplayed() || !_navigationEnabled) {
        return;
    }
    qInfo().noquote() << QStringLiteral("<b>%1</b> DisableNavigation").arg(BasePanel()->objectName());
    UnsubscribeInput();
    _navigationEnabled = false;
    Q_EMIT navigationChanged();
}

// Has to stay the mirror image of UnsubscribeInput. A handler added only here would go on
// receiving input after navigation is disabled.
void ShowroomViewPanelManagerBase::SubscribeInput() {
    for (const UntypedInput& input : kUntypedInput) {
        _inputEventManager->Subscribe(input.type, this, input.handler);
    }
    _inputEventManager->Subscribe(InputEventType::MOUSE_CLICK, this,
                                  &ShowroomViewPanelManagerBase::OnMouseClick);
    _inputEventManager->Subscribe(InputEventType::MOUSE_SCROLL, this,
                                  &ShowroomViewPanelManagerBase::OnMouseScroll);
    _inputEventManager->Subscribe(InputEventType::MOUSE_STOP, this,
                                  &ShowroomViewPanelManagerBase::OnMouseStop);
    _inputEventManager->Subscribe(InputEventType::MOUSE_DRAG, this, &ShowroomViewPanelManagerBase::OnDrag);
    _inputEventManager->Subscribe(InputEventType::GESTURE, this, &ShowroomViewPanelManagerBase::OnGesture);
    _inputEventManager->Subscribe(InputEventType::SWIPE, this, &ShowroomViewPanelManagerBase::OnSwipe);
    _inputEventManager->Subscribe(InputEventType::PINCH, this, &ShowroomViewPanelManagerBase::OnPinch);
}

void ShowroomViewPanelManagerBase::UnsubscribeInput() {
    for (const UntypedInput& input : kUntypedInput) {
        _inputEventManager->Unsubscribe(input.type, this, input.handler);
    }
    _inputEventManager->Unsubscribe(InputEventType::MOUSE_CLICK, this,
                                    &ShowroomViewPanelManagerBase::OnMouseClick);
    _inputEventManager->Unsubscribe(InputEventType::MOUSE_SCROLL, this,
                                    &ShowroomViewPanelManagerBase::OnMouseScroll);
    _inputEventManager->Unsubscribe(InputEventType::MOUSE_STOP, this,
                                    &ShowroomViewPanelManagerBase::OnMouseStop);
    _inputEventManager->Unsubscribe(InputEventType::MOUSE_DRAG, this, &ShowroomViewPanelManagerBase::OnDrag);
    _inputEventManager->Unsubscribe(InputEventType::GESTURE, this, &ShowroomViewPanelManagerBase::OnGesture);
    _inputEventManager->Unsubscribe(InputEventType::SWIPE, this, &ShowroomViewPanelManagerBase::OnSwipe);
    _inputEventManager->Unsubscribe(InputEventType::PINCH, this, &ShowroomViewPanelManagerBase::OnPinch);
}

// Depends on the help subscription alone, so help also opens while navigation is disabled.
void ShowroomViewPanelManagerBase::ShowHelp() {
    UIEvents()->Publish(UIEventType::OPEN_POPUP_PANEL, PopupEventMessage::GetPooled(Rules().helpPopup));
}

// An empty optional is a command the view does not have and is dropped here, which spares the key
// and swipe handlers a check of their own.
void ShowroomViewPanelManagerBase::Publish(std::optional<ShowroomNavigationEventType> type) {
    if (type) {
        _navigationEventManager->Publish(*type);
    }
}

// For events that need a place on the screen: the position is passed on as the input message gave
// it, with no conversion.
void ShowroomViewPanelManagerBase::PublishTarget(ShowroomNavigationEventType type, QVector2D position) {
    _navigationEventManager->Publish(type, ShowroomNavigationTargetEventMessage::GetPooled(position));
}

// Also the handler of the previous buttons. It does not look at the navigation flag, so a button
// click publishes even while keyboard and mouse input is switched off.
void ShowroomViewPanelManagerBase::NavigatePrev() {
    Publish(Rules().prev);
}

void ShowroomViewPanelManagerBase::NavigateNext() {
    Publish(Rules().next);
}

// Serves the explore view's cancel button, with the same result as the initial key.
void ShowroomViewPanelManagerBase::NavigateInitial() {
    Publish(Rules().initial);
}

void ShowroomViewPanelManagerBase::OnKeyInitial() {
    Publish(Rules().initial);
}

// One click and two clicks publish different events; a count of three or more publishes nothing.
void ShowroomViewPanelManagerBase::OnMouseClick(MouseClickEventMessage& message) {
    if (!Rules().picks) {
        return;
    }
    if (message.ClickCount == 1) {
        PublishTarget(Nav::NAVIGATE_MAIN_VIEW_CLICKED, message.MousePosition);
    } else if (message.ClickCount == 2) {
        PublishTarget(Nav::NAVIGATE_MAIN_VIEW_NEAREST, message.MousePosition);
    }
}

// The direction matters in two views: the main view reacts only to a positive delta and the close
// view only to a negative one, and the opposite direction does nothing. The explore view passes on
// the delta with its sign, so it zooms both ways.
void ShowroomViewPanelManagerBase::OnMouseScroll(MouseScrollEventMessage& message) {
    const ShowroomViewRules& rules = Rules();
    if (rules.picks && message.ScrollDelta > 0.0F) {
        PublishTarget(Nav::NAVIGATE_MAIN_VIEW_NEAREST, message.MousePosition);
    } else if (rules.stepsBackByScrollAndPinch && message.ScrollDelta < 0.0F) {
        Publish(Nav::NAVIGATE_CLOSE_VIEW_BACKWARD);
    } else if (rules.drivesExploreCamera) {
        _navigationEventManager->Publish(Nav::NAVIGATE_EXPLORE_VIEW_ZOOM,
                                         ShowroomNavigationZoomEventMessage::GetPooled(message.ScrollDelta));
    }
}

void ShowroomViewPanelManagerBase::OnMouseStop(MouseStopEventMessage& message) {
    if (Rules().picks) {
        PublishTarget(Nav::NAVIGATE_MAIN_VIEW_HOVERED, message.MousePosition);
    }
}

// The three drag handlers only forward to the explore camera and keep no drag state here; in the
// other views a drag has no effect.
void ShowroomViewPanelManagerBase::OnBeginDrag() {
    if (Rules().drivesExploreCamera) {
        Publish(Nav::NAVIGATE_EXPLORE_VIEW_BEGIN_DRAG);
    }
}

void ShowroomViewPanelManagerBase::OnDrag(MouseDragEventMessage& message) {
    if (Rules().drivesExploreCamera) {
        _navigationEventManager->Publish(Nav::NAVIGATE_EXPLORE_VIEW_DRAG,
                                         ShowroomNavigationDragEventMessage::GetPooled(message.DragDelta));
    }
}

void ShowroomViewPanelManagerBase::OnEndDrag() {
    if (Rules().drivesExploreCamera) {
        Publish(Nav::NAVIGATE_EXPLORE_VIEW_END_DRAG);
    }
}

void ShowroomViewPanelManagerBase::OnGesture(GestureEventMessage& message) {
    if (Rules().drivesExploreCamera) {
        _navigationEventManager->Publish(
            Nav::NAVIGATE_EXPLORE_VIEW_GESTURE,
            ShowroomNavigationGestureEventMessage::GetPooled(message.FingersCount));
    }
}

// Only a mainly horizontal swipe counts. A delta of (-30, 10) goes to the next item and (30, 10)
// to the previous one, while (20, 20) and (0, 0) are ignored because the horizontal part must be
// strictly larger.
void ShowroomViewPanelManagerBase::OnSwipe(SwipeEventMessage& message) {
    const QVector2D delta = message.SwipeDelta;
    if (std::abs(delta.x()) <= std::abs(delta.y())) {
        return;
    }
    Publish(delta.x() < 0.0F ? Rules().next : Rules().prev);
}

// Limits pinches that step between views to one per interval, as a single finger movement can
// report many. It is a test with a side effect: a true result restarts the interval, a false one
// leaves it running. Exactly 0.5 after the last accepted pinch is still too early.
bool ShowroomViewPanelManagerBase::PinchAllowed() {
    if (Now() - _timeLastPinch <= 0.5) {
        return false;
    }
    _timeLastPinch = Now();
    return true;
}

// PinchAllowed() stands last in each condition so that only a pinch of the right direction in the
// right view uses up the interval. A refused pinch falls through the remaining branches and
// publishes nothing, since the main and close views do not drive the camera.
void ShowroomViewPanelManagerBase::OnPinch(PinchEventMessage& message) {
    const ShowroomViewRules& rules = Rules();
    if (rules.picks && message.PinchScale > 1.0F && PinchAllowed()) {
        PublishTarget(Nav::NAVIGATE_MAIN_VIEW_NEAREST, message.FingersCenter);
    } else if (rules.stepsBackByScrollAndPinch && message.PinchScale < 1.0F && PinchAllowed()) {
        Publish(Nav::NAVIGATE_CLOSE_VIEW_BACKWARD);
    } else if (rules.drivesExploreCamera) {
        // Zoom is not held back by the interval, so the camera follows each pinch message.
        // Subtracting 1 turns the scale into a signed delta like that of a scroll: 1.2 gives about
        // 0.2, 0.8 gives about -0.2, and an unchanged scale gives 0.
        _navigationEventManager->Publish(
            Nav::NAVIGATE_EXPLORE_VIEW_ZOOM,
            ShowroomNavigationZoomEventMessage::GetPooled(message.PinchScale - 1.0F));
    }
}

const ShowroomViewRules& ShowroomMainViewPanelManager::Rules() const {
    return kMainView;
}

void ShowroomMainViewPanelManager::onEnabled() {
    // The framework hides the panel; the showroom opens in the main view.
    ShowroomViewPanelManagerBase::onEnabled();
    // Comes after the base has subscribed, and also turns navigation on, so the main view takes
    // input without waiting for an open event.
    ShowPanel();
}

const ShowroomViewRules& ShowroomCloseViewPanelManager::Rules() const {
    return kCloseView;
}

// The handlers belong to the base class, so the object is cast to that class, and the
// unsubscribing below uses the same cast. These clicks are tied to the enabled state of the
// manager, not to that of navigation.
void ShowroomCloseViewPanelManager::SubscribeViewEvents() {
    UIEvents()->Subscribe(UIEventType::CLICK_SHOWROOM_CLOSE_VIEW_PREV_BUTTON,
                          static_cast<ShowroomViewPanelManagerBase*>(this),
                          &ShowroomViewPanelManagerBase::NavigatePrev);
    UIEvents()->Subscribe(UIEventType::CLICK_SHOWROOM_CLOSE_VIEW_NEXT_BUTTON,
                          static_cast<ShowroomViewPanelManagerBase*>(this),
                          &ShowroomViewPanelManagerBase::NavigateNext);
}

void ShowroomCloseViewPanelManager::UnsubscribeViewEvents() {
    UIEvents()->Unsubscribe(UIEventType::CLICK_SHOWROOM_CLOSE_VIEW_PREV_BUTTON,
                            static_cast<ShowroomViewPanelManagerBase*>(this),
                            &ShowroomViewPanelManagerBase::NavigatePrev);
    UIEvents()->Unsubscribe(UIEventType::CLICK_SHOWROOM_CLOSE_VIEW_NEXT_BUTTON,
                            static_cast<ShowroomViewPanelManagerBase*>(this),
                            &ShowroomViewPanelManagerBase::NavigateNext);
}

// Removes the button from display instead of greying it out; without a panel the call has no
// effect.
void ShowroomCloseViewPanelManager::SetPrevButtonActive(bool enabled) {
    setDisplayed(Panel() != nullptr ? Panel()->prevButton() : nullptr, enabled);
}

void ShowroomCloseViewPanelManager::SetNextButtonActive(bool enabled) {
    setDisplayed(Panel() != nullptr ? Panel()->nextButton() : nullptr, enabled);
}

const ShowroomViewRules& ShowroomExploreViewPanelManager::Rules() const {
    return kExploreView;
}

// Cancel publishes the view's initial event, not its backward event, so it can lead elsewhere than
// the back button does.
void ShowroomExploreViewPanelManager::SubscribeViewEvents() {
    auto* self = static_cast<ShowroomViewPanelManagerBase*>(this);
    UIEvents()->Subscribe(UIEventType::CLICK_SHOWROOM_EXPLORE_VIEW_CANCEL_BUTTON, self,
                          &ShowroomViewPanelManagerBase::NavigateInitial);
    UIEvents()->Subscribe(UIEventType::CLICK_SHOWROOM_EXPLORE_VIEW_PREV_BUTTON, self,
                          &ShowroomViewPanelManagerBase::NavigatePrev);
    UIEvents()->Subscribe(UIEventType::CLICK_SHOWROOM_EXPLORE_VIEW_NEXT_BUTTON, self,
                          &ShowroomViewPanelManagerBase::NavigateNext);
}

void ShowroomExploreViewPanelManager::UnsubscribeViewEvents() {
    auto* self = static_cast<ShowroomViewPanelManagerBase*>(this);
    UIEvents()->Unsubscribe(UIEventType::CLICK_SHOWROOM_EXPLORE_VIEW_CANCEL_BUTTON, self,
                            &ShowroomViewPanelManagerBase::NavigateInitial);
    UIEvents()->Unsubscribe(UIEventType::CLICK_SHOWROOM_EXPLORE_VIEW_PREV_BUTTON, self,
                            &ShowroomViewPanelManagerBase::NavigatePrev);
    UIEvents()->Unsubscribe(UIEventType::CLICK_SHOWROOM_EXPLORE_VIEW_NEXT_BUTTON, self,
                            &ShowroomViewPanelManagerBase::NavigateNext);
}

void ShowroomExploreViewPanelManager::SetPrevButtonActive(bool enabled) {
    setDisplayed(Panel() != nullptr ? Panel()->prevButton() : nullptr, enabled);
}

void ShowroomExploreViewPanelManager::SetNextButtonActive(bool enabled) {
    setDisplayed(Panel() != nullptr ? Panel()->nextButton() : nullptr, enabled);
}

// Unlike the previous and next buttons, this one stays displayed when it is off and only changes
// its look.
void ShowroomExploreViewPanelManager::SetSimulatorButtonState(bool enabled) {
    setSelectedOrDisabled(Panel() != nullptr ? Panel()->simulatorButton() : nullptr, enabled);
}

// A panel without a training button is left as it is.
void ShowroomExploreViewPanelManager::SetTrainingButtonState(bool enabled) {
    if (Panel() != nullptr && Panel()->trainingButton() != nullptr) {
        setSelectedOrDisabled(Panel()->trainingButton(), enabled);
    }
}

} // namespace pneumora
