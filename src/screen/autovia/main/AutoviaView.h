/*
 * Joins a presenter to the QML scene of the closed-loop main screen. The scene hands in its layout
 * manager, panel slots and tab strip through writable properties. The presenter calls the
 * overrides, which store plain state in the private fields, and grouped change signals make QML
 * read the getters again. Getters hold no logic beyond replacing an inactive sensor's value with
 * dashes.
 */
#pragma once

#include "AutoviaPresenter.h"
#include "AutoviaViewTab.h"
#include "Component.h"
#include "Routine.h"
#include "mdlPanelContainer.h"
#include "mdlUILayoutManager.h"

#include <QColor>
#include <QPointer>
#include <QQmlListProperty>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace pneumora {

class SpontModel;

// The closed-loop main screen: the measured SpO2 and PetCO2, the frame of corner marks and fills round
// the automatic buttons, three pages with a "1/3" counter, and the panel layout of closed-loop
// ventilation. It stays enabled in every mode and shows or hides its own overlays; QML binds to its
// properties.
class AutoviaView : public platform::Component, public IAutoviaView, public ILineRenderersSource {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(pneumora::mdlUILayoutManager* layoutManager MEMBER layoutManager_)
    Q_PROPERTY(pneumora::mdlPanelContainer* mainPanelContainer MEMBER mainPanelContainer_)
    Q_PROPERTY(pneumora::mdlPanelContainer* lobrelPanelContainer MEMBER lobrelPanelContainer_)
    Q_PROPERTY(QQmlListProperty<pneumora::mdlPanelContainer> pCO2PanelContainers READ pCO2PanelContainers)
    Q_PROPERTY(
        QQmlListProperty<pneumora::mdlPanelContainer> plethysPanelContainers READ plethysPanelContainers)
    Q_PROPERTY(pneumora::AutoviaTabSelectorView* tabSelector MEMBER tabSelector_)
    Q_PROPERTY(bool controlsOverlayShown READ controlsOverlayShown NOTIFY overlaysChanged)
    Q_PROPERTY(bool ventilationOverlayShown READ ventilationOverlayShown NOTIFY overlaysChanged)
    Q_PROPERTY(bool viewsContentEnabled READ viewsContentEnabled NOTIFY overlaysChanged)
    Q_PROPERTY(QVariantList corners READ corners NOTIFY buttonGraphicsChanged)
    Q_PROPERTY(bool topFill READ topFill NOTIFY buttonGraphicsChanged)
    Q_PROPERTY(bool bottomFill READ bottomFill NOTIFY buttonGraphicsChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY countTextChanged)
    Q_PROPERTY(int pageIndex READ pageIndex NOTIFY countTextChanged)
    Q_PROPERTY(QString spO2Text READ spO2Text NOTIFY readingsChanged)
    Q_PROPERTY(QString petCO2Text READ petCO2Text NOTIFY readingsChanged)
    Q_PROPERTY(bool spO2Active READ spO2Active NOTIFY readingsChanged)
    Q_PROPERTY(bool co2Active READ co2Active NOTIFY readingsChanged)
    Q_PROPERTY(QColor spO2Color READ spO2Color NOTIFY readingsChanged)
    Q_PROPERTY(QColor petCO2Color READ petCO2Color NOTIFY readingsChanged)
    Q_PROPERTY(bool petCO2InKPa READ petCO2InKPa NOTIFY readingsChanged)
    Q_PROPERTY(bool lineRenderersShown READ lineRenderersShown NOTIFY lineRenderersChanged)
    Q_PROPERTY(QColor normalTextColor MEMBER normalTextColor_)

public:
    explicit AutoviaView(QObject* parent = nullptr);
    ~AutoviaView() override;

    // Called from QML; the page change itself is decided by the presenter, which reports the new
    // page through UpdateCountText.
    Q_INVOKABLE void NextViewButtonPressed();
    Q_INVOKABLE void PrevViewButtonPressed();

    void ShowControlsOverlay() override;
    void ShowControlsVentilationOverlay() override;
    void HideControlsOverlay() override;
    void HideVentilationOverlay() override;
    void EnableViewsContent() override;
    void DisableViewsContent() override;
    void UpdateBlueCornersVisibility(const std::array<bool, 6>& corners) override;
    void UpdateAutoButtonBlackFillsVisibility(bool top, bool bottom) override;
    void UpdateCountText(int tabIndex) override;
    // Returns at once; the layout changes after a short delay, unless another layout request comes
    // first and replaces it.
    void PrepareLayoutForAutoviaExternalCall(bool isLobrelEnabled) override;
    void PrepareLayoutForNonAutoviaExternalCall() override;
    void UpdateParameters(const Readings& readings) override;
    void ShowLineRenderers() override;
    void HideLineRenderers() override;
    void ShowLobrelVentStatus() override;
    void HideLobrelVentStatus() override;
    void RefreshGraphPanelContainers() override;

    bool controlsOverlayShown() const { return controlsOverlay_; }
    bool ventilationOverlayShown() const { return ventilationOverlay_; }
    bool viewsContentEnabled() const { return viewsContent_; }
    QVariantList corners() const;
    bool topFill() const { return topFill_; }
    bool bottomFill() const { return bottomFill_; }
    QString countText() const { return countText_; }
    int pageIndex() const { return pageIndex_; }
    // Dashes replace the number whenever the sensor is inactive, even if a reading is stored: spO2
    // "97" with spO2Active false still gives "---".
    QString spO2Text() const { return readings_.spO2Active ? readings_.spO2 : QStringLiteral("---"); }
    QString petCO2Text() const { return readings_.co2Active ? readings_.etCO2 : QStringLiteral("---"); }
    bool spO2Active() const { return readings_.spO2Active; }
    bool co2Active() const { return readings_.co2Active; }
    QColor spO2Color() const { return spO2Color_; }
    QColor petCO2Color() const { return petCO2Color_; }
    bool lineRenderersShown() const { return lineRenderers_; }
    // The unit is asked from the model on each read and not stored here, so this view has no copy
    // that must be kept in step.
    static bool petCO2InKPa();
    // The user's layout before the closed-loop one, restored when the mode is left; -1 before.
    int previousActiveLayout() const { return previousActiveLayout_; }
    // Null until inject has built the presenter, and it stays null if the model or the store
    // cannot be provided. The view keeps ownership.
    AutoviaPresenter* Presenter() const { return presenter_.get(); }
    // The same object as Presenter(), seen through the narrower interface, and null under the same
    // conditions.
    ILineRenderersHost* LineRenderersHost() override { return presenter_.get(); }

Q_SIGNALS:
    // Each signal serves a group of properties that change together, so a setter must store all
    // its fields before emitting.
    void overlaysChanged();
    void buttonGraphicsChanged();
    void countTextChanged();
    void readingsChanged();
    void lineRenderersChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onEnabled() override;
    void onStarted() override;
    void onDisabled() override;
    void onUpdate(double seconds) override;

private:
    // Wraps the member list itself, so containers declared in QML are added straight to
    // pCO2Containers_. No change signal exists; the list is read when a layout is applied or the
    // graphs are refreshed.
    QQmlListProperty<mdlPanelContainer> pCO2PanelContainers() { return {this, &pCO2Containers_}; }
    QQmlListProperty<mdlPanelContainer> plethysPanelContainers() { return {this, &plethysContainers_}; }
    // The one place that writes the three overlay flags and emits overlaysChanged.
    void SetOverlays(bool controls, bool ventilation, bool content);
    void ConnectModels();
    // Runs from the delayed routine, not directly from the presenter's call.
    void ApplyAutoviaLayout(bool isLobrelEnabled);
    platform::Routine AfterLayoutDelay(std::function<void()> action);

    // The objects belong to the QML scene. A QPointer turns null when its object is destroyed, so
    // the null checks in the methods cover both a property never set and an object already gone.
    QPointer<mdlUILayoutManager> layoutManager_;
    QPointer<mdlPanelContainer> mainPanelContainer_;
    QPointer<mdlPanelContainer> lobrelPanelContainer_;
    // Filled through the list property; the view does not own the entries, and an entry may be
    // null.
    QList<mdlPanelContainer*> pCO2Containers_;
    QList<mdlPanelContainer*> plethysContainers_;
    QPointer<AutoviaTabSelectorView> tabSelector_;
    // Shared with the tab selector, which is given this pointer in onCreated. Declared before
    // presenter_ so that it is destroyed after it.
    std::shared_ptr<TabSelectorPresenter<AutoviaViewTab>> tabPresenter_;
    std::unique_ptr<AutoviaPresenter> presenter_;
    AutoviaModel* model_ = nullptr;
    SpontModel* spont_ = nullptr;
    bool controlsOverlay_ = false;
    bool ventilationOverlay_ = false;
    bool viewsContent_ = false;
    std::array<bool, 6> corners_{};
    bool topFill_ = false;
    bool bottomFill_ = false;
    // Matches pageIndex_ 0, as UpdateCountText(0) would set it. Change both initial values
    // together.
    QString countText_ = QStringLiteral("1/3");
    int pageIndex_ = 0;
    // The last values accepted by UpdateParameters, kept to detect whether a new call changes
    // anything.
    Readings readings_;
    // Set from QML. A new value reaches the two reading colours at the next UpdateParameters call.
    QColor normalTextColor_ = Qt::white;
    QColor spO2Color_ = Qt::white;
    QColor petCO2Color_ = Qt::white;
    // Starts as shown, so a first ShowLineRenderers call changes nothing and emits nothing.
    bool lineRenderers_ = true;
    int previousActiveLayout_ = -1;
    // True from the moment the closed-loop layout is applied until the restore routine runs; while
    // true, previousActiveLayout_ must not be overwritten.
    bool inClosedLoopLayout_ = false;
    // The single waiting layout change. Both Prepare methods stop it before they store a new one,
    // so an entry and a restore cannot both be pending.
    platform::RoutineHandle pendingLayout_;
};

} // namespace pneumora
