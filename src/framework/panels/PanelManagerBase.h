#pragma once

#include "Component.h"
#include "EventManager.h"
#include "IPanelContextResolver.h"
#include "LocalizationType.h"
#include "PanelBase.h"
#include "UIButtonAction.h"
#include "UIEventType.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QScreen>
#include <memory>
#include <utility>

namespace pneumora {

// Wires named buttons of a panel to what their actions do, and forgets the wiring again.
class ButtonActionWiring {
public:
    ButtonActionWiring() = default;
    ButtonActionWiring(const ButtonActionWiring&) = delete;
    ButtonActionWiring& operator=(const ButtonActionWiring&) = delete;
    ~ButtonActionWiring() { Unwire(); }

    // For each action in order: the first element of its name inside root takes a click callback that
    // invokes the trigger or publishes the event; actions without element or effect are skipped.
    void Wire(QQuickItem* root, const QList<UIButtonAction*>& actions, EventManager<UIEventType>* bus);
    void Unwire();
    int Count() const { return static_cast<int>(_clickEventCallbacks.size()); }

private:
    QList<std::pair<QPointer<UIButtonAction>, QMetaObject::Connection>> _clickEventCallbacks;
};

// A scene component that finds its panel in its UI document, hides it when enabled, wires the
// document's buttons to their actions, shows and hides the panel, and reports each step to the panel's
// context so that its texts are localized at the right moments. The panel type is chosen by the
// derived manager (PanelManagerBase<T>).
class PanelManager : public platform::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* uiDocument READ uiDocument WRITE setUiDocument NOTIFY uiDocumentChanged)
    Q_PROPERTY(pneumora::PanelLocalization::LocalizationType localizationType MEMBER localizationType NOTIFY
                   localizationTypeChanged)
    Q_PROPERTY(QQmlListProperty<pneumora::UIButtonAction> buttonActions READ buttonActionList)
    Q_PROPERTY(bool panelDisplayed READ IsPanelDisplayed NOTIFY panelDisplayedChanged)

public:
    explicit PanelManager(QObject* parent = nullptr);
    ~PanelManager() override;

    QQuickItem* uiDocument() const { return m_uiDocument; }
    void setUiDocument(QQuickItem* document);

    PanelBase* BasePanel();
    bool IsPanelDisplayed();

    Q_INVOKABLE virtual void ShowPanel() { ShowPanel(false); }
    Q_INVOKABLE virtual void HidePanel() { HidePanel(false); }
    void ShowPanel(bool instantAnimation);
    void HidePanel(bool instantAnimation);
    void UpdateLocalizedTextElement(QQuickItem* textElement, const QString& key);

    PanelContext* Context() const { return _panelContext.get(); }
    EventManager<UIEventType>* UIEvents() const { return _UIEventManager; }
    QList<UIButtonAction*> ButtonActions() const;
    int WiredActionCount() const { return _clickEventCallbacks.Count(); }

    LocalizationType localizationType = LocalizationType::Normal;

Q_SIGNALS:
    void uiDocumentChanged();
    void localizationTypeChanged();
    void panelDisplayedChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;

    // The first panel of the derived manager's type under the document, depth first.
    virtual PanelBase* FindPanel(QQuickItem* root) const = 0;

private:
    QQmlListProperty<UIButtonAction> buttonActionList();

    QPointer<QQuickItem> m_uiDocument;
    QList<QPointer<UIButtonAction>> m_buttonActions;
    EventManager<UIEventType>* _UIEventManager = nullptr;
    IPanelContextResolver* _contextResolver = nullptr;
    std::shared_ptr<PanelContext> _panelContext;
    ButtonActionWiring _clickEventCallbacks;
    QPointer<PanelBase> m_Panel;
};

// A panel manager that also watches the screen orientation: on the frame a change is seen, the panel
// gets one geometry-change notification so that its insets and layout recompute.
class SafeAreaPanelManagerObject : public PanelManager {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using PanelManager::PanelManager;

    bool ScreenOrientationChanged() const { return _screenOrientationChanged; }

protected:
    void onUpdate(double seconds) override;

private:
    // Undetermined until the first frame, which therefore always sends one notification.
    Qt::ScreenOrientation _screenOrientation = Qt::PrimaryOrientation;
    bool _screenOrientationChanged = false;
};

// The typed forms: T is the panel element type the manager looks for.
template <typename T, typename Base = PanelManager> class PanelManagerBase : public Base {
public:
    using Base::Base;
    T* Panel() { return static_cast<T*>(this->BasePanel()); }

protected:
    PanelBase* FindPanel(QQuickItem* root) const override { return findPanelOf<T>(root); }

    template <typename Panel> static Panel* findPanelOf(QQuickItem* root) {
        if (root == nullptr) {
            return nullptr;
        }
        if (auto* panel = qobject_cast<Panel*>(root)) {
            return panel;
        }
        const QList<QQuickItem*> children = root->childItems();
        for (QQuickItem* child : children) {
            if (Panel* found = findPanelOf<Panel>(child)) {
                return found;
            }
        }
        return nullptr;
    }
};

template <typename T> using SafeAreaPanelManager = PanelManagerBase<T, SafeAreaPanelManagerObject>;

} // namespace pneumora
