#pragma once

#include "Component.h"
#include "VentModeID.h"
#include "mdlPanelManager.h"
#include "mdlSimulatorConnector.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The four layouts of the screen's panel slots. Choosing one shows its slots (the scene binds each
// layout's visibility to `activeLayout`), makes its button the one that cannot be tapped, lets the panel
// manager re-apply the mode's graphics, and sends "SelectLayout1" to "SelectLayout4". The screen starts
// in the second layout without sending. In the closed-loop mode the layout cannot be changed.
class mdlUILayoutManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(UILayoutManager)
    Q_PROPERTY(int activeLayout READ activeLayout NOTIFY activeLayoutChanged)
    Q_PROPERTY(int initialLayout MEMBER ActiveLayout)
    Q_PROPERTY(bool layoutChangeable READ layoutChangeable NOTIFY layoutChangeableChanged)
    Q_PROPERTY(mdlPanelManager* panelManager MEMBER panelManager_)
    Q_PROPERTY(mdlSimulatorConnector* connector MEMBER connector_)
    // The highlighted box of the panel menu (see mdlPanelManager::UpdateBoxes).
    Q_PROPERTY(int highlightIndex READ highlightIndex NOTIFY highlightChanged)
    Q_PROPERTY(int highlightSubIndex READ highlightSubIndex NOTIFY highlightChanged)

public:
    static constexpr int LayoutCount = 4;

    explicit mdlUILayoutManager(QObject* parent = nullptr);

    int activeLayout() const { return ActiveLayout; }
    bool layoutChangeable() const { return changeable_; }
    int highlightIndex() const { return highlightIndex_; }
    int highlightSubIndex() const { return highlightSubIndex_; }

    Q_INVOKABLE void SelectLayout(int index);
    Q_INVOKABLE void SetActiveLayout(int index);
    Q_INVOKABLE void SelectLayoutNode();
    Q_INVOKABLE void HighlightBox(int index, int subIndex);
    void OnVentilatorModeChange(VentModeID mode);

    int ActiveLayout = 1;

Q_SIGNALS:
    void activeLayoutChanged();
    void layoutChangeableChanged();
    void highlightChanged();

protected:
    void onEnabled() override;
    void onStarted() override;
    void onDisabled() override;

private:
    mdlPanelManager* panelManager_ = nullptr;
    mdlSimulatorConnector* connector_ = nullptr;
    QPointer<mdlSimulatorConnector> subscribed_;
    bool changeable_ = true;
    int highlightIndex_ = -1;
    int highlightSubIndex_ = -1;
};

} // namespace pneumora
