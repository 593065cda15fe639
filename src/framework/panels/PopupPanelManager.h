#pragma once

#include "NavigationChannel.h"
#include "PanelManagerBase.h"
#include "PopupEventMessage.h"
#include "PopupPanel.h"
#include "Routine.h"
#include "UIPopupData.h"

#include <QPointer>
#include <QStringList>

namespace pneumora {

// Shows the popup that a request names: OPEN_POPUP_PANEL with a PopupEventMessage fills the one popup
// from the kind's settings entry (size, header, title, body, labels, footer, wiring) and shows it;
// CLOSE_POPUP_PANEL, CLICK_POPUP_OK_BUTTON and CLICK_POPUP_CANCEL_BUTTON hide it. With
// listenGameEventMessages it also turns the named navigation events of the not-available messages into
// popups.
//
// A request while a popup is still open first ends the open one as CLOSE_POPUP_PANEL would, so its
// requester stops listening before the new popup takes the panel, and the old popup's wiring is
// removed before the new one's is made.
class PopupPanelManager : public SafeAreaPanelManager<PopupPanel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(pneumora::mdlPopupSettings* popupSettings MEMBER popupSettings NOTIFY settingsChanged)
    Q_PROPERTY(bool listenGameEventMessages MEMBER listenGameEventMessages NOTIFY settingsChanged)
    Q_PROPERTY(int shownPopupType READ shownPopupTypeValue NOTIFY shownPopupChanged)

public:
    explicit PopupPanelManager(QObject* parent = nullptr);

    mdlPopupSettings* popupSettings = nullptr;
    bool listenGameEventMessages = false;

    void ShowPanel(PopupEventMessage& message);
    // `detail` goes to the body's element named "PopupDetail", when it has one.
    void ShowPanel(UIPopupData& popupData, const QString& detail = {});
    using SafeAreaPanelManager<PopupPanel>::ShowPanel;
    using SafeAreaPanelManager<PopupPanel>::HidePanel;
    Q_INVOKABLE void HidePanel() override;
    void OnGameEventMessage(const QString& name);

    // The kind of the popup open now (None when hidden or hiding).
    PopupType ShownPopupType() const { return m_shownPopupType; }
    bool IsAutoHideRunning() const { return m_autoHide.isRunning(); }

    // Which popup kind each navigation event name stands for; None for other names.
    static PopupType PopupTypeForGameEvent(const QString& name);

Q_SIGNALS:
    void settingsChanged();
    void shownPopupChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void OnOpenPopup(PopupEventMessage& message);
    void OnClosePopup();
    void fill(UIPopupData& popupData);
    void fillFooter(UIPopupData& popupData);
    void fillLabels(UIPopupData& popupData);
    void replaceContent(UIPopupData& popupData);
    void stopAutoHide();
    platform::Routine HidePanelAfter(double seconds);
    int shownPopupTypeValue() const { return static_cast<int>(m_shownPopupType); }

    QStringList _buttonTexts;
    ButtonActionWiring _popupClickEventCallbacks;
    platform::RoutineHandle m_autoHide;
    PopupType m_shownPopupType = PopupType::None;
    platform::NavigationChannel* m_navigation = nullptr;
    platform::NavigationChannel::ListenerId m_navigationListener{};
    bool m_listeningToNavigation = false;
};

} // namespace pneumora
