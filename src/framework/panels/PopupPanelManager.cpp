/*
 * Shows one popup at a time in answer to events on the UI bus and fills the panel from the
 * settings of the requested kind. Open messages run through popupSettings to fill; close, OK and
 * cancel events end in HidePanel, as does the display timer. Known navigation events become open
 * messages on the same bus, so they take the same path. m_shownPopupType holds the kind on show,
 * or None.
 */
#include "PopupPanelManager.h"

#include "ElementQuery.h"
#include "Injector.h"
#include "PneumoraButtonGroup.h"
#include "mdlServiceHelper.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace pneumora {

namespace {

struct GameEventPopup {
    const char* name;
    PopupType type;
};

constexpr GameEventPopup gameEventPopups[] = {
    {"ShowFeatureNotAvailableMessage", PopupType::FEATURE_NOT_AVAILABLE},
    {"ShowModeNotAvailableActivePatientMessage", PopupType::MODE_NOT_AVAILABLE_FOR_ACTIVE},
    {"ShowModeNotAvailablePassivePatientMessage", PopupType::MODE_NOT_AVAILABLE_FOR_PASSIVE},
    {"ShowActivePatientOnlyAvailableForModeMessage", PopupType::ACTIVE_ONLY_AVAILABLE_FOR_MODE},
    {"ShowTrainingVideoNotAvailableMessage", PopupType::TRAINING_VIDEO_NOT_AVAILABLE},
    {"ShowModeNotAvailableForSelectedScenario", PopupType::MODE_NOT_AVAILABLE_FOR_SCENARIO},
};

} // namespace

PopupPanelManager::PopupPanelManager(QObject* parent)
    : SafeAreaPanelManager<PopupPanel>(parent) {}

// Compares the whole name, case included. Other names give None, which OnGameEventMessage takes as
// nothing to show.
PopupType PopupPanelManager::PopupTypeForGameEvent(const QString& name) {
    for (const GameEventPopup& entry : gameEventPopups) {
        if (name == QLatin1String(entry.name)) {
            return entry.type;
        }
    }
    return PopupType::None;
}

void PopupPanelManager::onEnabled() {
    SafeAreaPanelManager<PopupPanel>::onEnabled();
    EventManager<UIEventType>& bus = *UIEvents();
    bus.Subscribe(UIEventType::OPEN_POPUP_PANEL, this, &PopupPanelManager::OnOpenPopup);
    bus.Subscribe(UIEventType::CLOSE_POPUP_PANEL, this, &PopupPanelManager::OnClosePopup);
    bus.Subscribe(UIEventType::CLICK_POPUP_OK_BUTTON, this, &PopupPanelManager::OnClosePopup);
    bus.Subscribe(UIEventType::CLICK_POPUP_CANCEL_BUTTON, this, &PopupPanelManager::OnClosePopup);
    if (listenGameEventMessages) {
        // The channel is there only if inject has run before and found one. Without it the manager
        // still answers the UI bus.
        if (m_navigation != nullptr) {
            m_navigationListener =
                m_navigation->listenAll([this](const QString& name) { OnGameEventMessage(name); }, this);
            // Tells onDisabled that m_navigationListener is a live registration, even if
            // listenGameEventMessages has changed since.
            m_listeningToNavigation = true;
        }
    }
}

void PopupPanelManager::inject(platform::Injector& injector) {
    SafeAreaPanelManager<PopupPanel>::inject(injector);
    // Asking first makes the channel optional. Only its address is kept, so it must outlive its
    // use here.
    if (injector.canProvide<platform::NavigationChannel>()) {
        m_navigation = &injector.get<platform::NavigationChannel>();
    }
}

void PopupPanelManager::onDisabled() {
    SafeAreaPanelManager<PopupPanel>::onDisabled();
    EventManager<UIEventType>& bus = *UIEvents();
    bus.Unsubscribe(UIEventType::OPEN_POPUP_PANEL, this, &PopupPanelManager::OnOpenPopup);
    bus.Unsubscribe(UIEventType::CLOSE_POPUP_PANEL, this, &PopupPanelManager::OnClosePopup);
    bus.Unsubscribe(UIEventType::CLICK_POPUP_OK_BUTTON, this, &PopupPanelManager::OnClosePopup);
    bus.Unsubscribe(UIEventType::CLICK_POPUP_CANCEL_BUTTON, this, &PopupPanelManager::OnClosePopup);
    if (m_listeningToNavigation && m_navigation != nullptr) {
        m_navigation->stopListening(m_navigationListener);
    }
    m_listeningToNavigation = false;
}

void PopupPanelManager::OnOpenPopup(PopupEventMessage& message) {
    ShowPanel(message);
}

void PopupPanelManager::OnClosePopup() {
    HidePanel();
}

void PopupPanelManager::ShowPanel(PopupEventMessage& message) {
    UIPopupData* popupData = popupSettings != nullptr ? popupSettings->Find(message.PopupType) : nullptr;
    // An unknown kind is refused before anything is touched, so a popup already open stays as it
    // is.
    if (popupData == nullptr) {
        mdlServiceHelper::Logger().LogError(QStringLiteral("Popup %1 is not assigned in popup settings...")
                                                .arg(popupTypeName(message.PopupType)));
        return;
    }
    ShowPanel(*popupData, message.Detail);
}

void PopupPanelManager::ShowPanel(UIPopupData& popupData, const QString& detail) {
    // The popup still open is answered as closed first, so that its requester stops listening before
    // this one's OK or cancel can reach it.
    if (m_shownPopupType != PopupType::None && UIEvents() != nullptr) {
        // OnClosePopup is subscribed to this event too, so it has to go out before the new popup
        // is set up; published later, it would hide the new one.
        UIEvents()->Publish(UIEventType::CLOSE_POPUP_PANEL);
    }
    fill(popupData);
    // Comes after fill, which may just have created the body holding this label. An empty detail
    // is written as well, to clear the text of an earlier popup.
    if (QQuickItem* element =
            platform::findFirst(Panel(), platform::ElementQuery{QStringLiteral("PopupDetail"), {}, {}})) {
        element->setProperty("text", detail);
    }
    SafeAreaPanelManager<PopupPanel>::ShowPanel();
    // A timer left from the previous popup would close this one too early. With a DisplayTime of 0
    // or less no new timer starts and the popup stays until it is closed.
    stopAutoHide();
    if (popupData.DisplayTime > 0) {
        m_autoHide = startRoutine(HidePanelAfter(popupData.DisplayTime));
    }
    m_shownPopupType = popupData.PopupType;
    Q_EMIT shownPopupChanged();
}

void PopupPanelManager::fill(UIPopupData& popupData) {
    PopupPanel* panel = Panel();
    if (panel == nullptr) {
        return;
    }
    panel->setBoxWidth(popupData.Width);
    panel->setBoxHeight(popupData.Height);
    panel->setFlexHeight(popupData.FlexHeight);
    if (platform::UIElement* header = panel->HeaderContainer()) {
        header->setDisplay(popupData.ShowHeader ? platform::UIElement::Display::Flex
                                                : platform::UIElement::Display::None);
    }
    if (platform::UIElement* content = panel->PopupContentContainer()) {
        content->setProperty("topPadding", content->panelUnits(popupData.ContentPaddingTop));
    }
    if (QQuickItem* title = panel->TitleLabel()) {
        title->setProperty("text", popupData.Title);
    }
    // The body comes first because fillLabels searches it by name, and fillFooter names the
    // buttons before the actions are wired to the panel.
    replaceContent(popupData);
    fillFooter(popupData);
    fillLabels(popupData);
    // Actions of the previous popup are dropped first, as the panel and its buttons may be the
    // same objects.
    _popupClickEventCallbacks.Unwire();
    _popupClickEventCallbacks.Wire(panel, popupData.ButtonActions, UIEvents());
}

void PopupPanelManager::replaceContent(UIPopupData& popupData) {
    platform::UIElement* content = Panel()->PopupContentContainer();
    // Without a template the present body stays in place.
    if (popupData.ContentTemplate == nullptr || content == nullptr) {
        return;
    }
    const QList<QQuickItem*> children = content->childItems();
    for (QQuickItem* child : children) {
        // Out of both trees at once, so no look-up by name finds the old body before it is deleted.
        child->setParentItem(nullptr);
        child->setParent(nullptr);
        // Deletion waits for the event loop, so a handler of the old body that led to this call
        // can still return into a live object.
        child->deleteLater();
    }
    QQmlContext* context = qmlContext(content);
    QObject* created = popupData.ContentTemplate->create(context);
    auto* body = qobject_cast<QQuickItem*>(created);
    if (body == nullptr) {
        // Covers both a failed creation, where deleting null does nothing, and a template whose
        // root is not a visual item.
        delete created;
        return;
    }
    // Keeps the QML garbage collector away from the body; its QObject parent, set below, deletes
    // it instead.
    QQmlEngine::setObjectOwnership(body, QQmlEngine::CppOwnership);
    if (auto* element = qobject_cast<platform::UIElement*>(body)) {
        element->addClass(QStringLiteral("popup-content"));
    }
    body->setParent(content);
    body->setParentItem(content);
}

void PopupPanelManager::fillFooter(UIPopupData& popupData) {
    _buttonTexts.clear();
    for (const PopupButton* button : std::as_const(popupData.Buttons)) {
        // A null entry still adds an empty text, so that texts and popupData.Buttons share their
        // indexes.
        _buttonTexts.append(button != nullptr ? button->text : QString());
    }
    PneumoraButtonGroup* group = Panel()->ButtonsGroup();
    if (group == nullptr) {
        return;
    }
    group->setTexts(_buttonTexts);
    const QList<PneumoraButton*> buttons = group->Buttons();
    // The shorter list sets the end: with three entries and two buttons, only the first two are
    // applied.
    for (int index = 0; index < popupData.Buttons.size() && index < buttons.size(); ++index) {
        if (const PopupButton* button = popupData.Buttons.at(index)) {
            buttons.at(index)->setName(button->name);
            buttons.at(index)->setValue(button->visualState);
        }
    }
}

void PopupPanelManager::fillLabels(UIPopupData& popupData) {
    for (const PopupLabel* label : std::as_const(popupData.Labels)) {
        if (label == nullptr) {
            continue;
        }
        QQuickItem* element = platform::findFirst(Panel(), platform::ElementQuery{label->name, {}, {}});
        // Setting an undeclared property on a QObject would silently create a dynamic one, so
        // items without a text are skipped.
        if (element != nullptr && element->metaObject()->indexOfProperty("text") >= 0) {
            element->setProperty("text", label->text);
        }
    }
}

void PopupPanelManager::HidePanel() {
    SafeAreaPanelManager<PopupPanel>::HidePanel();
    stopAutoHide();
    _popupClickEventCallbacks.Unwire();
    // Hiding can be asked for when nothing is shown, for instance by a second close event; the
    // signal then stays silent.
    if (m_shownPopupType != PopupType::None) {
        m_shownPopupType = PopupType::None;
        Q_EMIT shownPopupChanged();
    }
}

void PopupPanelManager::stopAutoHide() {
    m_autoHide.stop();
    m_autoHide = {};
}

platform::Routine PopupPanelManager::HidePanelAfter(double seconds) {
    co_await platform::waitSeconds(seconds);
    // HidePanel calls stopAutoHide. With the handle emptied first, that call does not stop the
    // routine still running here.
    m_autoHide = {};
    HidePanel();
}

void PopupPanelManager::OnGameEventMessage(const QString& name) {
    const PopupType type = PopupTypeForGameEvent(name);
    if (type == PopupType::None || UIEvents() == nullptr) {
        return;
    }
    auto message = PopupEventMessage::GetPooled(type);
    // Published rather than shown directly, so other subscribers to OPEN_POPUP_PANEL learn of
    // these popups too.
    UIEvents()->Publish(UIEventType::OPEN_POPUP_PANEL, message);
}

} // namespace pneumora
