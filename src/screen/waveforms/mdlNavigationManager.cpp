/*
 * Keeps a remembered tab index for each menu and turns it into a show event on demand. A request
 * event heard on the channel and a direct navigateTab call both end in selectTab, which checks the
 * index against the menu table and passes the event name to send. Listening runs from onEnabled to
 * onDisabled; remembering and sending do not depend on it.
 */
#include "mdlNavigationManager.h"

#include "NavigationChannel.h"

namespace pneumora {

namespace {

struct MenuTabs {
    const char* name; // the menu's name in its events
    int tabs;
};

// The menus, in the order of mdlNavigationManager::Menu, with their number of tabs.
constexpr std::array<MenuTabs, mdlNavigationManager::MenuCount> Menus{{
    {"System", 18},
    {"Alarms", 4},
    {"Tools", 4},
    {"Standby", 3},
    {"Real", 5},
    {"Virtual", 5},
    {"Monitoring", 7},
    {"Target", 4},
    {"Graph", 4},
}};

// The enum value is the array position, unchecked, so a new menu needs its row in Menus at the
// same place and a higher MenuCount.
std::size_t slot(mdlNavigationManager::Menu menu) {
    return static_cast<std::size_t>(menu);
}

} // namespace

mdlNavigationManager::mdlNavigationManager(QObject* parent)
    : platform::Component(parent) {}

void mdlNavigationManager::onEnabled() {
    channel_ = platform::NavigationChannel::current();
    if (channel_ != nullptr) {
        listener_ =
            channel_->listenAll([this](const QString& name) { OnNavigationEventMessage(name); }, this);
    }
}

void mdlNavigationManager::onDisabled() {
    if (channel_ != nullptr) {
        channel_->stopListening(listener_);
    }
    channel_ = nullptr;
}

void mdlNavigationManager::send(const QString& name) const {
    if (sender_) {
        sender_(name);
    } else if (platform::NavigationChannel* channel = platform::NavigationChannel::current()) {
        channel->send(name);
    }
}

void mdlNavigationManager::setTabIndex(Menu menu, int index) {
    indexes_[slot(menu)] = index;
}

void mdlNavigationManager::navigateTab(Menu menu, int index) {
    setTabIndex(menu, index);
    selectTab(menu);
}

int mdlNavigationManager::tabIndex(Menu menu) const {
    return indexes_[slot(menu)];
}

// The range is checked here, not when the index is stored: Standby has 3 tabs, so 0 to 2 are sent
// and 3 is dropped.
void mdlNavigationManager::selectTab(Menu menu) {
    const MenuTabs& tabs = Menus[slot(menu)];
    const int index = indexes_[slot(menu)];
    if (index < 0 || index >= tabs.tabs) {
        return;
    }
    send(QStringLiteral("Show%1MenuTab%2").arg(QLatin1String(tabs.name)).arg(index));
}

// Show events do not match these names, so hearing its own events back starts no loop.
void mdlNavigationManager::OnNavigationEventMessage(const QString& name) {
    for (std::size_t i = 0; i < Menus.size(); ++i) {
        if (name == QStringLiteral("Select%1MenuTab").arg(QLatin1String(Menus[i].name))) {
            selectTab(static_cast<Menu>(i));
            return;
        }
    }
}

} // namespace pneumora
