#pragma once

#include "Component.h"
#include "SimulatorEventType.h"
#include "SpirexCurve.h"
#include "VentModeID.h"
#include "VentilatorManeuver.h"
#include "VentilatorParameterType.h"
#include "mdlSavedSpirexRun.h"

#include <QPointer>
#include <QVariantList>
#include <array>
#include <vector>

namespace platform {
class FrameLoop;
class Input;
class NavigationChannel;
class NavigationView;
} // namespace platform

namespace pneumora {

class mdlSimulatorConnector;
class mdlSpirexCurveDisplay;

// The pressure-volume maneuver screen: it starts and stops the maneuver through the connector, follows the
// maneuver's notifications, records every executed maneuver as a run, lets the trainee browse the runs,
// mark a reference, choose the plotted pair of curves and read the run with two cursors, and shows the
// results. Its texts and button looks are properties that the screen's controls bind to.
class mdlSpirexManager : public platform::Component {
    Q_OBJECT
    Q_MOC_INCLUDE("mdlSpirexCurveDisplay.h")
    QML_NAMED_ELEMENT(SpirexManager)
    // The scene\'s connector; without one the connector of the loaded scenes.
    Q_PROPERTY(QObject* connector MEMBER sceneConnector_ NOTIFY referencesChanged)
    Q_PROPERTY(
        mdlSpirexCurveDisplay* curveDisplay READ curveDisplay WRITE setCurveDisplay NOTIFY referencesChanged)
    Q_PROPERTY(QObject* userMessageManager MEMBER UserMessageManager NOTIFY referencesChanged)
    Q_PROPERTY(QVariantList displayViews MEMBER SpirexDisplayViews NOTIFY referencesChanged)
    Q_PROPERTY(QObject* menuButton MEMBER SpirexMenuButton NOTIFY referencesChanged)
    // The waveforms' curve manager: while it is frozen for the cursor the live curve is not sampled.
    Q_PROPERTY(QObject* curveManager MEMBER CurveManager NOTIFY referencesChanged)
    Q_PROPERTY(int curveType READ curveTypeValue WRITE setCurveTypeValue NOTIFY changed)
    // Button looks (SpirexButtonLook) and the click blockers.
    Q_PROPERTY(int lastLook READ lastLook NOTIFY changed)
    Q_PROPERTY(int nextLook READ nextLook NOTIFY changed)
    Q_PROPERTY(int referenceLook READ referenceLook NOTIFY changed)
    Q_PROPERTY(int cursor1Look READ cursor1Look NOTIFY changed)
    Q_PROPERTY(int cursor2Look READ cursor2Look NOTIFY changed)
    Q_PROPERTY(int maneuverLook READ maneuverLook NOTIFY changed)
    Q_PROPERTY(int settingsLook READ settingsLook NOTIFY changed)
    Q_PROPERTY(bool cursorBlockerShown READ cursorBlockerShown NOTIFY changed)
    Q_PROPERTY(bool curveTypeBlockerShown READ curveTypeBlockerShown NOTIFY changed)
    Q_PROPERTY(bool setPeepBlockerShown READ setPeepBlockerShown NOTIFY changed)
    Q_PROPERTY(bool settingsBlockerShown READ settingsBlockerShown NOTIFY changed)
    Q_PROPERTY(bool startStopBlockerShown READ startStopBlockerShown NOTIFY changed)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    Q_PROPERTY(bool running READ isRunning NOTIFY changed)
    Q_PROPERTY(int selectedCursor READ selectedCursor NOTIFY changed)
    Q_PROPERTY(int cursor1Index READ cursor1Index NOTIFY changed)
    Q_PROPERTY(int cursor2Index READ cursor2Index NOTIFY changed)
    Q_PROPERTY(int runCount READ runCount NOTIFY changed)
    Q_PROPERTY(bool updatePeepAtEnd READ updatePeepAtEnd NOTIFY changed)
    Q_PROPERTY(int settingsRevision READ settingsRevision NOTIFY changed) // the maneuver settings changed
    // Texts.
    Q_PROPERTY(QString maneuverTimeText READ maneuverTimeText NOTIFY changed)
    Q_PROPERTY(QString currentPeepText READ currentPeepText NOTIFY changed)
    Q_PROPERTY(QString newPeepText READ newPeepText NOTIFY changed)
    // The end PEEP offered would leave no PEEP at all: the confirmation then leads to keeping the PEEP.
    Q_PROPERTY(bool newPeepIsZero READ newPeepIsZero NOTIFY changed)
    Q_PROPERTY(QString refNumberText READ refNumberText NOTIFY changed)
    Q_PROPERTY(QStringList curveDate READ curveDate NOTIFY changed) // date, time, number; empty when hidden
    Q_PROPERTY(QStringList refCurveDate READ refCurveDate NOTIFY changed) // the same for the reference
    Q_PROPERTY(
        QStringList readouts READ readouts NOTIFY changed) // hor1 hor2 inf1 inf2 def1 def2 dv1 dv2 c1 c2
    Q_PROPERTY(QString horizontalCaption READ horizontalCaption NOTIFY changed)
    Q_PROPERTY(QString limbUnit READ limbUnit NOTIFY changed)
    Q_PROPERTY(bool compliancesShown READ compliancesShown NOTIFY changed)
    Q_PROPERTY(bool dvValuesShown READ dvValuesShown NOTIFY changed)
    Q_PROPERTY(QStringList results READ results NOTIFY changed) // LIP UIP PDR Vpeep
    Q_PROPERTY(bool inflectionResultsShown READ inflectionResultsShown NOTIFY changed)
    Q_PROPERTY(bool vpeepShown READ vpeepShown NOTIFY changed)

public:
    static constexpr float INVALID_VALUE = -10000.0F;
    using CursorLimits = std::pair<int, int>;

    explicit mdlSpirexManager(QObject* parent = nullptr);
    ~mdlSpirexManager() override;

    mdlSpirexCurveDisplay* curveDisplay() const { return SpirexCurveDisplay; }
    void setCurveDisplay(mdlSpirexCurveDisplay* display);

    // Handlers of the screen's controls.
    Q_INVOKABLE void OnManeuverButtonClick();
    Q_INVOKABLE void OnSpirexConfirmButtonClick();
    Q_INVOKABLE void CheckPeep();
    Q_INVOKABLE void UpdatePeep();
    Q_INVOKABLE void KeepPeep();
    Q_INVOKABLE void SelectCurveType();
    Q_INVOKABLE void SetCurveType(int index);
    void SetCurveType(mdlSpirexCurveType type);
    Q_INVOKABLE void OnCursor1ButtonClick();
    Q_INVOKABLE void OnCursor2ButtonClick();
    Q_INVOKABLE void OnNextArrowButtonClick();
    Q_INVOKABLE void OnLastArrowButtonClick();
    Q_INVOKABLE void OnReferenceButtonClick();

    // Cursors and readouts.
    Q_INVOKABLE void MoveCursor(int cursor, int increment);
    Q_INVOKABLE void MoveCursorTo(int cursor, int newIndex);
    Q_INVOKABLE void MoveCursorToValue(float xValue);
    // The maneuver settings as the settings view edits them: the shown text, and one step up or down
    // within the setting's range.
    Q_INVOKABLE QString settingText(const QString& name) const;
    Q_INVOKABLE void stepSetting(const QString& name, int direction);
    void ResetCursors();
    void RefreshLimbValues(int inf1, int def1, int inf2, int def2, int dv1, int dv2, bool reset);
    void RefreshLIP_UIP_PDR(bool reset);
    void RefreshVPeep(bool reset);
    void RefreshLabels(bool reset);
    mdlSpirexCurveType GetCurrentCurveType() const;

    // Runs.
    void TakeSpirexSnapshot();
    void GetSavedCurves(SpirexCurve& horizontal, SpirexCurve& vertical, SpirexCurve& dv,
                        mdlSavedCurveStats& stats) const;
    void UpdateRefNumberText();
    void RefreshCurveDates();
    void ChangeCurveIndex(int value);
    int GetEpochInt() const;
    static QDateTime GetDateFromEpochInt(int epoch);

    // The rest of the screen.
    void UpdateButtonState();
    void UpdateManeuverTime();
    void AbortManeuver();
    void StartManeuver();
    void Set_Interactable_Settings_Manuever_Button_Status(bool active);
    void UpdateConfirmPeepPanel(float currentPeep, float newPeep);
    void SetMidPoint();

    // Connector handlers.
    void OnVentilatorManeuver(mdlVentilatorManeuver maneuver, bool data);
    void OnSimulatorEvent(mdlSimulatorEventType event);
    void OnVentilatorParameterChange(mdlVentilatorParameterType type);
    void OnSpirexParameterChange(mdlSpirexParameter parameter);
    void OnVentilatorModeChange(VentModeID mode);
    void OnUIViewMessage(platform::NavigationView* view, bool shown);

    // What the graph reads.
    mdlSpirexCurveType curveType() const { return CurveType; }
    const SpirexCurve& liveCurve(VentCurveID channel) const;
    const std::vector<mdlSavedSpirexRun>& runs() const { return SavedSpirexRunList; }
    int selectedRunIndex() const { return _selectedCurveIndex; }
    int referenceRunIndex() const { return _referenceCurveIndex; }
    const mdlSavedSpirexRun* selectedRun() const;
    float setting(mdlVentilatorParameterType type) const;
    QString text(int languageId) const;
    // The graph's own frame step reads the pointer in the graph's coordinates.
    void handleInput();

    int lastLook() const { return static_cast<int>(looks_[0]); }
    int nextLook() const { return static_cast<int>(looks_[1]); }
    int referenceLook() const { return static_cast<int>(looks_[2]); }
    int cursor1Look() const { return static_cast<int>(looks_[3]); }
    int cursor2Look() const { return static_cast<int>(looks_[4]); }
    int maneuverLook() const { return static_cast<int>(looks_[5]); }
    int settingsLook() const { return static_cast<int>(looks_[6]); }
    bool cursorBlockerShown() const { return cursorBlocker_; }
    bool curveTypeBlockerShown() const { return curveTypeBlocker_; }
    bool setPeepBlockerShown() const { return setPeepBlocker_; }
    bool settingsBlockerShown() const { return settingsBlocker_; }
    bool startStopBlockerShown() const { return startStopBlocker_; }
    // The screen shows these two while the maneuver settings are open; standby and leaving the screen
    // hide them with the others.
    Q_INVOKABLE void ShowSettingsClickBlocker(bool shown);
    Q_INVOKABLE void ShowStartStopClickBlocker(bool shown);
    bool isBusy() const { return _requestedStart || _maneuverStarted; }
    bool isRunning() const { return _maneuverStarted; }
    int selectedCursor() const { return _selectedCursor; }
    int cursor1Index() const { return _cursor1Index; }
    int cursor2Index() const { return _cursor2Index; }
    int runCount() const { return static_cast<int>(SavedSpirexRunList.size()); }
    bool updatePeepAtEnd() const { return _updatePeepAtEndManeuver; }
    int settingsRevision() const { return settingsRevision_; }
    QString maneuverTimeText() const { return maneuverTime_; }
    QString currentPeepText() const { return currentPeep_; }
    QString newPeepText() const { return newPeep_; }
    bool newPeepIsZero() const { return newPeepIsZero_; }
    QString refNumberText() const { return refNumber_; }
    QStringList curveDate() const { return curveDate_; }
    QStringList refCurveDate() const { return refCurveDate_; }
    QStringList readouts() const { return readouts_; }
    QString horizontalCaption() const { return horizontalCaption_; }
    QString limbUnit() const { return limbUnit_; }
    bool compliancesShown() const { return compliancesShown_; }
    bool dvValuesShown() const { return dvValuesShown_; }
    QStringList results() const { return results_; }
    bool inflectionResultsShown() const { return inflectionShown_; }
    bool vpeepShown() const { return vpeepShown_; }
    int curveTypeValue() const { return static_cast<int>(CurveType); }
    void setCurveTypeValue(int value);

Q_SIGNALS:
    void referencesChanged();
    void changed();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate(double seconds) override;
    void onLateUpdate(double seconds) override;

private:
    QObject* sceneConnector_ = nullptr;
    void sampleLiveCurves();
    void clearLiveCurves();
    void setLook(int index, SpirexButtonLook look);
    void hideClickBlockers();
    CursorLimits cursorLimits(int count, const std::vector<float>& h, int midPoint) const;
    void sendNavigation(const QString& name);
    bool isDisplayView(platform::NavigationView* view) const;
    void moveSelectedCursorByKeys();

    mdlSpirexCurveDisplay* SpirexCurveDisplay = nullptr;
    QPointer<QObject> UserMessageManager;
    QVariantList SpirexDisplayViews;
    QPointer<QObject> SpirexMenuButton;
    QPointer<QObject> CurveManager;
    QPointer<mdlSimulatorConnector> connector_;
    platform::NavigationChannel* navigation_ = nullptr;
    platform::Input* input_ = nullptr;
    platform::FrameLoop* loop_ = nullptr; // the time of the saved runs
    int viewListener_ = 0;

    mdlSpirexCurveType CurveType = mdlSpirexCurveType::PAW_VOL;
    bool _requestedStart = false;
    bool _maneuverStarted = false;
    bool _updatePeepAtEndManeuver = false;
    int _selectedCursor = 0;
    int _cursor1Index = 0;
    int _cursor2Index = 0;
    std::vector<mdlSavedSpirexRun> SavedSpirexRunList;
    int _selectedCurveIndex = -1;
    int _referenceCurveIndex = -1;
    bool _referenceToggled = false;

    // The live curves of a running maneuver, one value per simulated sample.
    std::array<SpirexCurve, 6> live_;
    bool recording_ = false;
    int settingsRevision_ = 0;

    std::array<SpirexButtonLook, 7> looks_{};
    bool cursorBlocker_ = false;
    bool curveTypeBlocker_ = false;
    bool setPeepBlocker_ = false;
    bool settingsBlocker_ = false;
    bool startStopBlocker_ = false;
    QString maneuverTime_;
    QString currentPeep_;
    QString newPeep_;
    bool newPeepIsZero_ = false;
    QString refNumber_ = QStringLiteral("---");
    QStringList curveDate_;
    QStringList refCurveDate_;
    QStringList readouts_;
    QString horizontalCaption_;
    QString limbUnit_;
    bool compliancesShown_ = true;
    bool dvValuesShown_ = false;
    QStringList results_;
    bool inflectionShown_ = true;
    bool vpeepShown_ = true;
};

} // namespace pneumora
