#pragma once

#include "Component.h"
#include "PanelTypes.h"
#include "SimulatorEventType.h"
#include "VentModeID.h"
#include "mdlSimulatorConnector.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <vector>

namespace pneumora {

class mdlPanelContainer;
class mdlUILayoutManager;

// The menu of the selected panel slot: which kinds and curves it offers, the choice of the two curves
// of a square slot in turn (the upper half of the slot's box highlighted, then the lower), and the
// exchange of the closed-loop graph and the ventilation status when the mode changes. The menus are
// views that the named events "ShowPanel...Menu" open; "CurvesSelected" follows a finished choice.
class mdlPanelManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(PanelManager)
    Q_PROPERTY(mdlSimulatorConnector* connector MEMBER connector_)
    Q_PROPERTY(QObject* layoutManager READ layoutManager WRITE setLayoutManager)
    Q_PROPERTY(bool manageKrlGraphButton MEMBER ManageKRLGraphButton)
    Q_PROPERTY(QObject* currentPanelContainer READ currentPanelObject NOTIFY menuChanged)
    Q_PROPERTY(int targetPanelType READ targetPanelType WRITE SetTargetPanelType NOTIFY menuChanged)
    Q_PROPERTY(bool requestCurve1 READ requestCurve1 NOTIFY menuChanged)
    Q_PROPERTY(bool firstCurveEntriesShown READ firstCurveEntriesShown NOTIFY menuChanged)
    Q_PROPERTY(bool secondCurveEntriesShown READ secondCurveEntriesShown NOTIFY menuChanged)
    Q_PROPERTY(bool kindButtonsShown READ kindButtonsShown NOTIFY menuChanged)
    Q_PROPERTY(bool krlGraphButtonShown READ krlGraphButtonShown NOTIFY menuChanged)
    // The highlighted box of the active layout: its index, and -1 (whole), 0 (upper) or 1 (lower).
    Q_PROPERTY(int highlightIndex READ highlightIndex NOTIFY menuChanged)
    Q_PROPERTY(int highlightSubIndex READ highlightSubIndex NOTIFY menuChanged)
    // Whether the panel menu is open, set by the menu's window; the highlight shows only then.
    Q_PROPERTY(bool menuOpen MEMBER menuOpen_ NOTIFY menuOpenChanged)

public:
    explicit mdlPanelManager(QObject* parent = nullptr);

    // Sends a named navigation event; the run's channel unless replaced (tests).
    using Sender = std::function<void(const QString&)>;
    void setSender(Sender sender) { sender_ = std::move(sender); }

    Q_INVOKABLE void ShowPanelMenu();
    Q_INVOKABLE void UpdateBoxes();
    Q_INVOKABLE void ShowCurvePanel(int curve);
    Q_INVOKABLE void ShowPanelWaveformsUpperMenu();
    Q_INVOKABLE void ShowGraphicsPanel(int type);
    Q_INVOKABLE void ShowLoopPanel(int type);
    Q_INVOKABLE int GetCurrentVentCurveID(int index) const;
    Q_INVOKABLE void SetTargetPanelType(int type);
    void SetCurrentContainer(mdlPanelContainer* container);
    Q_INVOKABLE void RefreshPanelTypes();
    void OnVentilatorModeChange(VentModeID mode);
    void OnSimulatorEvent(mdlSimulatorEventType event);
    // Whether a curve entry may be chosen: not the curve the slot already shows in that place.
    Q_INVOKABLE bool curveEntryInteractable(int curveIndex, int curve) const;

    // The sensor switching of the screen: a sensor that goes off replaces what depends on it, and only
    // that (0 the CO2 sensor: CO2 curves and volume-CO2 loops; 1 the SpO2 sensor: the pulse wave); one
    // that comes on rebuilds those slots from their own choice.
    enum class Sensor { CO2 = 0, SpO2 = 1 };
    Q_ENUM(Sensor)
    Q_INVOKABLE void RebuildSlotsForSensor(pneumora::mdlPanelManager::Sensor sensor, bool on);

    // The slots of the scene, for those that rebuild them (sensor switching, the closed-loop screen).
    const std::vector<mdlPanelContainer*>& containers() const { return containers_; }
    void registerContainer(mdlPanelContainer* container);
    void unregisterContainer(mdlPanelContainer* container);
    bool activeModeIsAdaptive() const;

    mdlPanelContainer* currentPanelContainer() const { return CurrentPanelContainer; }
    QObject* currentPanelObject() const;
    QObject* layoutManager() const;
    void setLayoutManager(QObject* manager);
    int targetPanelType() const { return TargetPanelType; }
    bool requestCurve1() const { return RequestCurve1; }
    bool firstCurveEntriesShown() const { return firstEntries_; }
    bool secondCurveEntriesShown() const { return secondEntries_; }
    bool kindButtonsShown() const { return kindButtons_; }
    bool krlGraphButtonShown() const { return krlButton_; }
    int highlightIndex() const { return highlightIndex_; }
    int highlightSubIndex() const { return highlightSubIndex_; }

    mdlPanelContainer* CurrentPanelContainer = nullptr; // cleared when the slot goes
    mdlUILayoutManager* UiLayoutManager = nullptr;
    bool ManageKRLGraphButton = true;
    bool RequestCurve1 = false;
    bool RequestCurve2 = false;
    int Curve1Type = NoCurve;
    int Curve2Type = NoCurve;
    int TargetPanelType = static_cast<int>(mdlPanelType::Graphics);

Q_SIGNALS:
    void menuChanged();
    void menuOpenChanged();

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    void send(const QString& name) const;
    VentModeID activeMode() const;

    mdlSimulatorConnector* connector_ = nullptr;
    QPointer<mdlSimulatorConnector> subscribed_;
    std::vector<mdlPanelContainer*> containers_;
    Sender sender_;
    bool menuOpen_ = false;
    bool firstEntries_ = true;
    bool secondEntries_ = false;
    bool kindButtons_ = true;
    bool krlButton_ = false;
    int highlightIndex_ = -1;
    int highlightSubIndex_ = -1;
};

} // namespace pneumora
