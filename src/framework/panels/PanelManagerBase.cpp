/*
 * Drives a panel through its life in the scene: injection supplies the event bus and the context
 * resolver, creation resolves the context, and enabling hides the panel and connects its buttons.
 * Showing, hiding, enabling and disabling are each reported to the context, which loads or
 * releases the translated texts. The panel is looked up on first use and then remembered. The
 * safe-area variant adds a per-frame check of the screen orientation.
 */
#include "PanelManagerBase.h"

#include "ElementQuery.h"
#include "Injector.h"
#include "UIElement.h"
#include "UIEvent.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace pneumora {

namespace {

// A trigger object takes precedence over an event type, so an action with both only invokes the
// trigger. An action with neither, or with an event but no bus, yields an empty function, which
// Wire takes as nothing to connect. The bus is captured as a plain pointer and must outlive the
// connection.
std::function<void()> callbackFor(const UIButtonAction& action, EventManager<UIEventType>* bus) {
    if (QObject* trigger = action.triggerEvent) {
        // The guarded pointer turns a click into a no-op once the trigger has been destroyed.
        return [trigger = QPointer<QObject>(trigger)] {
            if (trigger) {
                QMetaObject::invokeMethod(trigger.data(), "Invoke", Qt::DirectConnection);
            }
        };
    }
    if (action.UIEventType != UIEventType::None && bus != nullptr) {
        return [bus, type = action.UIEventType] { bus->Publish(type); };
    }
    return {};
}

} // namespace

void ButtonActionWiring::Wire(QQuickItem* root, const QList<UIButtonAction*>& actions,
                              EventManager<UIEventType>* bus) {
    for (UIButtonAction* action : actions) {
        if (action == nullptr) {
            continue;
        }
        std::function<void()> callback = callbackFor(*action, bus);
        auto* button = platform::findFirst<platform::UIElement>(root, action->ButtonName);
        // An action without a name is skipped whatever the lookup returned, so it never attaches
        // to an arbitrary element.
        if (!callback || button == nullptr || action->ButtonName.isEmpty()) {
            continue;
        }
        // The button is also the connection's context, so the callback goes away with it. Two
        // actions naming the same button make two connections, and one click runs both in list
        // order.
        const QMetaObject::Connection connection =
            QObject::connect(button, &platform::UIElement::clicked, button,
                             [callback = std::move(callback)](platform::UIEvent*) { callback(); });
        _clickEventCallbacks.append({action, connection});
    }
}

// Buttons may have been destroyed since the wiring; disconnecting a connection that is already
// gone does nothing.
void ButtonActionWiring::Unwire() {
    for (const auto& [action, connection] : std::as_const(_clickEventCallbacks)) {
        QObject::disconnect(connection);
    }
    _clickEventCallbacks.clear();
}

PanelManager::PanelManager(QObject* parent)
    : Component(parent) {}

// Remaining button connections are cut by the destructor of the wiring member.
PanelManager::~PanelManager() = default;

void PanelManager::setUiDocument(QQuickItem* document) {
    if (m_uiDocument == document) {
        return;
    }
    m_uiDocument = document;
    Q_EMIT uiDocumentChanged();
}

QList<UIButtonAction*> PanelManager::ButtonActions() const {
    QList<UIButtonAction*> actions;
    for (const QPointer<UIButtonAction>& action : m_buttonActions) {
        if (action) {
            actions.append(action.data());
        }
    }
    return actions;
}

// QQmlListProperty takes plain function pointers, so the lambdas capture nothing and reach the
// manager through list->object. They work on the unfiltered list, destroyed actions included, so
// that count and index agree; ButtonActions drops the destroyed ones.
QQmlListProperty<UIButtonAction> PanelManager::buttonActionList() {
    const auto append = [](QQmlListProperty<UIButtonAction>* list, UIButtonAction* action) {
        static_cast<PanelManager*>(list->object)->m_buttonActions.append(action);
    };
    const auto count = [](QQmlListProperty<UIButtonAction>* list) -> qsizetype {
        return static_cast<PanelManager*>(list->object)->m_buttonActions.size();
    };
    const auto at = [](QQmlListProperty<UIButtonAction>* list, qsizetype index) -> UIButtonAction* {
        return static_cast<PanelManager*>(list->object)->m_buttonActions.at(index);
    };
    const auto clear = [](QQmlListProperty<UIButtonAction>* list) {
        static_cast<PanelManager*>(list->object)->m_buttonActions.clear();
    };
    return {this, nullptr, append, count, at, clear};
}

// Searches again on each call until a panel is found, then keeps it until it is destroyed, when
// the guarded pointer turns null and the next call searches anew. The display signal is connected
// once per panel found. Without a document the search starts at the component's own item.
PanelBase* PanelManager::BasePanel() {
    if (m_Panel.isNull()) {
        QQuickItem* root = m_uiDocument ? m_uiDocument.data() : item();
        m_Panel = FindPanel(root);
        if (m_Panel) {
            connect(m_Panel, &platform::UIElement::displayChanged, this,
                    &PanelManager::panelDisplayedChanged);
        }
    }
    return m_Panel;
}

bool PanelManager::IsPanelDisplayed() {
    PanelBase* panel = BasePanel();
    return panel != nullptr && panel->IsDisplayed();
}

// The context hears of the appearance first, so a Dynamic panel's texts are loaded before the
// panel is shown.
void PanelManager::ShowPanel(bool instantAnimation) {
    if (_panelContext) {
        _panelContext->OnPanelWillAppear();
    }
    if (PanelBase* panel = BasePanel()) {
        panel->Show(instantAnimation);
    }
}

// The reverse order of ShowPanel: texts are released only after Hide has returned. The context is
// told even when no panel was found.
void PanelManager::HidePanel(bool instantAnimation) {
    if (PanelBase* panel = BasePanel()) {
        panel->Hide(instantAnimation);
    }
    if (_panelContext) {
        _panelContext->OnPanelDidDisappear();
    }
}

void PanelManager::UpdateLocalizedTextElement(QQuickItem* textElement, const QString& key) {
    if (_panelContext) {
        _panelContext->UpdateLocalizedTextElement(textElement, key);
    }
}

// Must run before onCreated, which makes no context while the resolver is null.
void PanelManager::inject(platform::Injector& injector) {
    Component::inject(injector);
    _UIEventManager = &injector.get<EventManager<UIEventType>>();
    _contextResolver = &injector.get<IPanelContextResolver>();
}

// Document and localization type are read once here; a later change of either does not alter the
// context.
void PanelManager::onCreated() {
    if (_contextResolver != nullptr) {
        _panelContext = _contextResolver->ResolvePanelContext(m_uiDocument ? m_uiDocument.data() : item(),
                                                              localizationType);
    }
}

void PanelManager::onEnabled() {
    PanelBase* panel = BasePanel();
    if (panel != nullptr) {
        // Hides the panel directly and not through HidePanel, so enabling does not report a
        // disappearance to the context.
        panel->Hide(true);
    }
    // Dropping old connections first keeps a repeated enable from running each action twice per
    // click.
    _clickEventCallbacks.Unwire();
    _clickEventCallbacks.Wire(panel, ButtonActions(), _UIEventManager);
    if (_panelContext) {
        _panelContext->OnPanelEnabled();
    }
}

void PanelManager::onDisabled() {
    _clickEventCallbacks.Unwire();
    if (_panelContext) {
        _panelContext->OnPanelDisabled();
    }
}

void SafeAreaPanelManagerObject::onUpdate(double seconds) {
    PanelManager::onUpdate(seconds);
    // Cleared at the start of every frame, so the flag stays up for one frame. Turning from
    // portrait to landscape raises it once; on the next frame the stored orientation matches and
    // the method returns early.
    _screenOrientationChanged = false;
    PanelBase* panel = BasePanel();
    // Prefers the screen the panel's window is on; the primary screen stands in while there is no
    // panel or window.
    QScreen* screen = panel != nullptr && panel->window() != nullptr ? panel->window()->screen()
                                                                     : QGuiApplication::primaryScreen();
    if (screen == nullptr || screen->orientation() == _screenOrientation) {
        return;
    }
    _screenOrientation = screen->orientation();
    _screenOrientationChanged = true;
    if (panel != nullptr) {
        panel->sendGeometryChanged();
    }
}

} // namespace pneumora
