/*
 * Drives the showroom's three tooltips, which differ in the event that opens them and in what they
 * fill in. An open event is copied and its filling is put off through the tooltip's scheduler; the
 * fill then applies the look, swaps the content, sets texts and buttons, places the tooltip and
 * shows it. A generation counter shared by opening, hiding and disabling makes sure that just the
 * latest request is carried out. While the panel is displayed, camera moves place it again.
 */
#include "ShowroomTooltipManagers.h"

#include "ElementQuery.h"
#include "Injector.h"
#include "PneumoraButton.h"
#include "SceneManager.h"
#include "ShowroomSpace.h"
#include "ShowroomTooltipMessages.h"
#include "UITooltipData.h"
#include "mdlCameraController.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace pneumora {

namespace {

void setText(QQuickItem* label, const QString& text) {
    // Setting an undeclared property would quietly create a dynamic one, so items without a text
    // property are left alone.
    if (label != nullptr && label->metaObject()->indexOfProperty("text") >= 0) {
        label->setProperty("text", text);
    }
}

void setDisplayed(QQuickItem* item, bool displayed) {
    // Elements of the UI library are switched through their display mode; other items fall back to
    // plain visibility.
    if (auto* element = qobject_cast<platform::UIElement*>(item)) {
        element->setDisplay(displayed ? platform::UIElement::Display::Flex
                                      : platform::UIElement::Display::None);
    } else if (item != nullptr) {
        item->setVisible(displayed);
    }
}

} // namespace

ShowroomTooltipManagerBase::~ShowroomTooltipManagerBase() = default;

PanelBase* ShowroomTooltipManagerBase::FindPanel(QQuickItem* root) const {
    return platform::findFirst<PneumoraTooltip>(root);
}

PneumoraTooltip* ShowroomTooltipManagerBase::Tooltip() {
    return qobject_cast<PneumoraTooltip*>(BasePanel());
}

void ShowroomTooltipManagerBase::inject(platform::Injector& injector) {
    SafeAreaPanelManagerObject::inject(injector);
    if (auto* scenes = injector.find<platform::SceneManager>()) {
        // Inactive objects are searched too, so a camera controller that is switched off at this
        // point is still found.
        m_Camera = scenes->find<mdlCameraController>(platform::Inactive::Include);
    }
}

void ShowroomTooltipManagerBase::onEnabled() {
    SafeAreaPanelManagerObject::onEnabled();
    if (m_Camera != nullptr) {
        m_Camera->cameraMoved.subscribe(this, &ShowroomTooltipManagerBase::Follow);
    }
}

void ShowroomTooltipManagerBase::onDisabled() {
    SafeAreaPanelManagerObject::onDisabled();
    if (m_Camera != nullptr) {
        m_Camera->cameraMoved.unsubscribe(this, &ShowroomTooltipManagerBase::Follow);
    }
    _clickEventCallbacks.Unwire();
    // Makes fills that are still waiting stale, so none of them opens the panel after disabling.
    ++m_Generation;
}

// Runs the fill at the tooltip's scheduled time, and just if nothing newer has happened. If an
// open takes generation 5 and a hide raises the counter to 6 before it runs, the fill is dropped.
// The settings are tested at that time as well, which is why the helpers called from a fill use
// them and the tooltip without a check.
void ShowroomTooltipManagerBase::ScheduleDisplay(std::function<void()> fill) {
    PneumoraTooltip* tooltip = Tooltip();
    if (tooltip == nullptr) {
        return;
    }
    const int generation = ++m_Generation;
    tooltip->schedule([this, generation, fill = std::move(fill)] {
        if (generation == m_Generation && tooltipData != nullptr) {
            fill();
        }
    });
}

void ShowroomTooltipManagerBase::ApplyLook(bool withPivot) {
    PneumoraTooltip* tooltip = Tooltip();
    tooltip->setBoardWidth(tooltipData->BoardWidth);
    tooltip->setArrowWidth(tooltipData->ArrowWidth);
    tooltip->setArrowHeight(tooltipData->ArrowHeight);
    // The explore tooltip passes false and takes its pivot from the event instead of the settings.
    if (withPivot) {
        tooltip->setPivotPosition(tooltipData->PivotPosition);
        tooltip->setPivotOffset(tooltipData->PivotOffset);
    }
    tooltip->setTooltipScale(tooltipData->Scale);
    tooltip->setPositionOffset(tooltipData->PositionOffset);
}

// Has to run before parts are looked up or buttons wired, since the named parts may belong to the
// new content. Without a template or a container the present content stays.
void ShowroomTooltipManagerBase::ReplaceContent() {
    auto* content =
        platform::findFirst<platform::UIElement>(Tooltip(), PneumoraTooltip::contentContainerName);
    if (tooltipData->ContentTemplate == nullptr || content == nullptr) {
        return;
    }
    const QList<QQuickItem*> children = content->childItems();
    for (QQuickItem* child : children) {
        // Deletion waits for the event loop, so detaching is what takes the old content out of the
        // tree at once and keeps it from being found by name.
        child->setParentItem(nullptr);
        child->setParent(nullptr);
        child->deleteLater();
    }
    QObject* created = tooltipData->ContentTemplate->create(qmlContext(content));
    auto* body = qobject_cast<QQuickItem*>(created);
    if (body == nullptr) {
        // Covers a template whose root is not an item as well as a failed creation, where deleting
        // null does nothing.
        delete created;
        return;
    }
    // Keeps the QML engine's garbage collector from deleting the body. The object parent then
    // governs its lifetime, and the item parent makes it visible in the container.
    QQmlEngine::setObjectOwnership(body, QQmlEngine::CppOwnership);
    body->setParent(content);
    body->setParentItem(content);
}

QQuickItem* ShowroomTooltipManagerBase::FindPart(const QString& name) {
    // An empty name finds nothing, so a label or button without a name cannot match an arbitrary
    // part.
    return name.isEmpty() ? nullptr : platform::findFirst(Tooltip(), platform::ElementQuery{name, {}, {}});
}

// Writes the fixed texts from the settings. The open handlers call it before setting event texts,
// so an event text wins where both name the same part.
void ShowroomTooltipManagerBase::FillSettingsLabels() {
    for (const PopupLabel* label : std::as_const(tooltipData->Labels)) {
        if (label != nullptr) {
            setText(FindPart(label->name), label->text);
        }
    }
}

void ShowroomTooltipManagerBase::WireButtons() {
    // Old connections go first, because a second open without a hide would otherwise leave the
    // previous wiring in place.
    _clickEventCallbacks.Unwire();
    _clickEventCallbacks.Wire(Tooltip(), tooltipData->ButtonActions, UIEvents());
}

void ShowroomTooltipManagerBase::Place() {
    if (_target != nullptr && m_View != nullptr) {
        // Hands over the target's scene position as it is now, so a later move of the target or
        // camera needs another call.
        Tooltip()->SetTarget(showroom::PositionOf(_target), m_View);
    }
}

void ShowroomTooltipManagerBase::Follow() {
    if (IsPanelDisplayed() && Tooltip() != nullptr) {
        Place();
    }
}

void ShowroomTooltipManagerBase::HidePanel() {
    // Raised before the display test, so a close also cancels an open that is still waiting and
    // not yet visible.
    ++m_Generation;
    if (!IsPanelDisplayed()) {
        return;
    }
    PanelManager::HidePanel(true);
    _clickEventCallbacks.Unwire();
}

void ShowroomMainViewTooltipManager::onEnabled() {
    ShowroomTooltipManagerBase::onEnabled();
    UIEvents()->Subscribe(UIEventType::OPEN_MAIN_VIEW_TOOLTIP, this, &ShowroomMainViewTooltipManager::OnOpen);
    // HidePanel belongs to the base class, so the receiver is cast to the base; unsubscribing has
    // to name the same receiver and method.
    UIEvents()->Subscribe(UIEventType::CLOSE_MAIN_VIEW_TOOLTIP,
                          static_cast<ShowroomTooltipManagerBase*>(this),
                          &ShowroomTooltipManagerBase::HidePanel);
}

void ShowroomMainViewTooltipManager::onDisabled() {
    ShowroomTooltipManagerBase::onDisabled();
    UIEvents()->Unsubscribe(UIEventType::OPEN_MAIN_VIEW_TOOLTIP, this,
                            &ShowroomMainViewTooltipManager::OnOpen);
    UIEvents()->Unsubscribe(UIEventType::CLOSE_MAIN_VIEW_TOOLTIP,
                            static_cast<ShowroomTooltipManagerBase*>(this),
                            &ShowroomTooltipManagerBase::HidePanel);
}

void ShowroomMainViewTooltipManager::OnOpen(ShowroomMainViewTooltipEventMessage& message) {
    if (message.TargetTransform == nullptr) {
        return;
    }
    // The message is a reference and the fill runs later, so its values are copied. The guarded
    // pointer turns null if the target is destroyed in between.
    const QString title = message.Title;
    QPointer<QObject> target = message.TargetTransform;
    ScheduleDisplay([this, title, target] {
        ApplyLook(true);
        ReplaceContent();
        FillSettingsLabels();
        setText(FindPart(titleLabel), title);
        SetTarget(target);
        Place();
        PanelManager::ShowPanel(true);
    });
}

void ShowroomCloseViewTooltipManager::onEnabled() {
    ShowroomTooltipManagerBase::onEnabled();
    UIEvents()->Subscribe(UIEventType::OPEN_CLOSE_VIEW_TOOLTIP, this,
                          &ShowroomCloseViewTooltipManager::OnOpen);
    UIEvents()->Subscribe(UIEventType::CLOSE_CLOSE_VIEW_TOOLTIP,
                          static_cast<ShowroomTooltipManagerBase*>(this),
                          &ShowroomTooltipManagerBase::HidePanel);
}

void ShowroomCloseViewTooltipManager::onDisabled() {
    ShowroomTooltipManagerBase::onDisabled();
    UIEvents()->Unsubscribe(UIEventType::OPEN_CLOSE_VIEW_TOOLTIP, this,
                            &ShowroomCloseViewTooltipManager::OnOpen);
    UIEvents()->Unsubscribe(UIEventType::CLOSE_CLOSE_VIEW_TOOLTIP,
                            static_cast<ShowroomTooltipManagerBase*>(this),
                            &ShowroomTooltipManagerBase::HidePanel);
}

void ShowroomCloseViewTooltipManager::OnOpen(ShowroomCloseViewTooltipEventMessage& message) {
    if (message.TargetTransform == nullptr) {
        return;
    }
    const QString title = message.Title;
    const QString content = message.Content;
    // Indexed below by the numeric value of a button's type, so this order has to match that enum.
    const bool offers[] = {message.Explore, message.Training, message.Simulator};
    QPointer<QObject> target = message.TargetTransform;
    ScheduleDisplay([this, title, content, offers, target] {
        ApplyLook(true);
        ReplaceContent();
        FillSettingsLabels();
        for (const TooltipLabel* label : std::as_const(labels)) {
            if (label != nullptr) {
                setText(FindPart(label->name),
                        label->type == TooltipKinds::TooltipLabelType::Title ? title : content);
            }
        }
        // The buttons are wired before their states are set, and after the content swap so that
        // the new ones are reached.
        WireButtons();
        for (const TooltipButton* entry : std::as_const(buttons)) {
            auto* button = entry != nullptr ? qobject_cast<PneumoraButton*>(FindPart(entry->name)) : nullptr;
            if (button != nullptr) {
                // An offer the device lacks leaves its button in place but in the disabled state.
                button->setValue(offers[static_cast<int>(entry->type)]
                                     ? PneumoraButton::VisualState::Selected
                                     : PneumoraButton::VisualState::Disabled);
            }
        }
        SetTarget(target);
        Place();
        PanelManager::ShowPanel(true);
    });
}

void ShowroomExploreViewTooltipManager::onEnabled() {
    ShowroomTooltipManagerBase::onEnabled();
    UIEvents()->Subscribe(UIEventType::OPEN_EXPLORE_VIEW_TOOLTIP, this,
                          &ShowroomExploreViewTooltipManager::OnOpen);
    UIEvents()->Subscribe(UIEventType::CLOSE_EXPLORE_VIEW_TOOLTIP,
                          static_cast<ShowroomTooltipManagerBase*>(this),
                          &ShowroomTooltipManagerBase::HidePanel);
}

void ShowroomExploreViewTooltipManager::onDisabled() {
    ShowroomTooltipManagerBase::onDisabled();
    UIEvents()->Unsubscribe(UIEventType::OPEN_EXPLORE_VIEW_TOOLTIP, this,
                            &ShowroomExploreViewTooltipManager::OnOpen);
    UIEvents()->Unsubscribe(UIEventType::CLOSE_EXPLORE_VIEW_TOOLTIP,
                            static_cast<ShowroomTooltipManagerBase*>(this),
                            &ShowroomTooltipManagerBase::HidePanel);
}

void ShowroomExploreViewTooltipManager::OnOpen(ShowroomExploreViewTooltipEventMessage& message) {
    if (message.TargetTransform == nullptr) {
        return;
    }
    const QString title = message.Title;
    const QString content = message.Content;
    const bool more = message.MoreInformation;
    // The event carries the pivot as a plain value, which has to be a valid member of the
    // tooltip's enum.
    const auto pivot = static_cast<PneumoraTooltip::PivotPosition>(message.PivotPosition);
    const float offset = message.PivotOffset;
    QPointer<QObject> target = message.TargetTransform;
    ScheduleDisplay([this, title, content, more, pivot, offset, target] {
        ApplyLook(false);
        Tooltip()->setPivotPosition(pivot);
        Tooltip()->setPivotOffset(offset);
        ReplaceContent();
        FillSettingsLabels();
        for (const TooltipLabel* label : std::as_const(labels)) {
            QQuickItem* part = label != nullptr ? FindPart(label->name) : nullptr;
            if (part == nullptr) {
                continue;
            }
            const QString text = label->type == TooltipKinds::TooltipLabelType::Title ? title : content;
            setText(part, text);
            // A text of nothing but spaces hides its part, and a later open with real text
            // displays it again.
            setDisplayed(part, !text.trimmed().isEmpty());
        }
        WireButtons();
        // Runs on each open, so the button returns after a point that had no further information.
        setDisplayed(FindPart(moreInformationButton), more);
        SetTarget(target);
        Place();
        // Shown at the update after, once the new body has its size.
        ScheduleDisplay([this] {
            // This inner request takes a generation of its own, so a close or a newer open between
            // the two updates still prevents the showing. Placing is repeated because the first
            // placement used the size from before the new content was laid out.
            Place();
            PanelManager::ShowPanel(true);
        });
    });
}

} // namespace pneumora
