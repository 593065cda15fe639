#pragma once

#include "Component.h"
#include "NavigationChannel.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <functional>

namespace pneumora {

// Remembers the tab last chosen in each of the screen's tabbed menus and answers a menu's request
// event ("SelectGraphMenuTab") with the show event of that tab ("ShowGraphMenuTab2"). An index outside
// the menu's tabs sends nothing.
class mdlNavigationManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(NavigationManager)

public:
    enum class Menu { System, Alarms, Tools, Standby, Real, Virtual, Monitoring, Target, Graph };
    Q_ENUM(Menu)
    static constexpr int MenuCount = 9;

    explicit mdlNavigationManager(QObject* parent = nullptr);

    using Sender = std::function<void(const QString&)>;
    void setSender(Sender sender) { sender_ = std::move(sender); }

    // Remembers only; remembers and sends; sends the remembered tab.
    Q_INVOKABLE void setTabIndex(pneumora::mdlNavigationManager::Menu menu, int index);
    Q_INVOKABLE void navigateTab(pneumora::mdlNavigationManager::Menu menu, int index);
    Q_INVOKABLE void selectTab(pneumora::mdlNavigationManager::Menu menu);
    Q_INVOKABLE int tabIndex(pneumora::mdlNavigationManager::Menu menu) const;
    // A named event of the channel: a request event selects its menu's remembered tab.
    void OnNavigationEventMessage(const QString& name);

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    void send(const QString& name) const;

    std::array<int, MenuCount> indexes_{};
    Sender sender_;
    QPointer<platform::NavigationChannel> channel_;
    platform::NavigationChannel::ListenerId listener_{};
};

} // namespace pneumora
