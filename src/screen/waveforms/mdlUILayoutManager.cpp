/*
 * Keeps the index of the active layout and publishes it, together with the highlighted box and
 * whether the layout may change, as properties the scene can bind to. A choice passes through
 * SetActiveLayout, which also refreshes the panel manager, and then through SelectLayoutNode,
 * which sends the navigation event. The lock follows the connector's mode event while the
 * component is enabled.
 */
#include "mdlUILayoutManager.h"

#include "NavigationChannel.h"
#include "mdlPanelManager.h"
#include "mdlSimulatorConnector.h"

namespace pneumora {

mdlUILayoutManager::mdlUILayoutManager(QObject* parent)
    : platform::Component(parent) {}

void mdlUILayoutManager::onEnabled() {
    mdlSimulatorConnector* connector = connector_ != nullptr ? connector_ : mdlSimulatorConnector::Instance();
    if (connector == nullptr) {
        return;
    }
    connector->Init();
    connector->OnVentilatorModeChangeEvent->subscribe(this, &mdlUILayoutManager::OnVentilatorModeChange);
    // Remembered apart from connector_, so that onDisabled unsubscribes from the same object even
    // if the property has changed since; the QPointer turns null if that object is destroyed
    // first.
    subscribed_ = connector;
}

void mdlUILayoutManager::onDisabled() {
    if (subscribed_ != nullptr) {
        subscribed_->OnVentilatorModeChangeEvent->unsubscribe(this,
                                                              &mdlUILayoutManager::OnVentilatorModeChange);
        subscribed_ = nullptr;
    }
}

void mdlUILayoutManager::onStarted() {
    // Re-applies the initial index to announce it and refresh the panel types, without a
    // navigation event.
    SetActiveLayout(ActiveLayout);
}

void mdlUILayoutManager::SetActiveLayout(int index) {
    ActiveLayout = index;
    Q_EMIT activeLayoutChanged();
    if (panelManager_ != nullptr) {
        panelManager_->RefreshPanelTypes();
    }
}

void mdlUILayoutManager::SelectLayout(int index) {
    SetActiveLayout(index);
    SelectLayoutNode();
}

void mdlUILayoutManager::SelectLayoutNode() {
    if (ActiveLayout < 0 || ActiveLayout >= LayoutCount) {
        return;
    }
    if (platform::NavigationChannel* channel = platform::NavigationChannel::current()) {
        // The index counts from 0 and the event names from 1, so layout 0 sends "SelectLayout1".
        channel->send(QStringLiteral("SelectLayout%1").arg(ActiveLayout + 1));
    }
}

void mdlUILayoutManager::HighlightBox(int index, int subIndex) {
    // -1 stands for the whole box, 0 for its upper and 1 for its lower half; another value leaves
    // the previous highlight in place.
    if (subIndex < -1 || subIndex > 1) {
        return;
    }
    highlightIndex_ = index;
    highlightSubIndex_ = subIndex;
    Q_EMIT highlightChanged();
}

void mdlUILayoutManager::OnVentilatorModeChange(VentModeID mode) {
    const bool changeable = mode != VentModeID::AKRL;
    if (changeable != changeable_) {
        changeable_ = changeable;
        Q_EMIT layoutChangeableChanged();
    }
}

} // namespace pneumora
