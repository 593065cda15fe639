/*
 * Joins the QML scene to the training data: the scene hands its views, item templates and data
 * address to one controller object, and reads titles, hints and progress back from it. Input
 * arrives as invokable calls from QML, as integer ids passed to the click handlers, and as
 * argument-free tutorial events. These paths share a small set of position and counter fields, so
 * what a handler acts on depends on what was selected or started before it. One change signal
 * carries the result back to the bindings.
 */
#pragma once

#include "AddressableLoadingEventType.h"
#include "CameraEventType.h"
#include "Component.h"
#include "EventManager.h"
#include "NavigationDrawer.h"
#include "NavigationView.h"
#include "SimulatorManager.h"
#include "TrainingData.h"
#include "VentilatorModel.h"
#include "mdlTrainingMiniModuleOverlay.h"
#include "mdlTrainingModule.h"
#include "mdlTrainingTexts.h"
#include "mdlTrainingTutorial.h"
#include "mdlUITrainingMask.h"
#include "mdlVideoManager.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace platform {
// These types and the circle button can stay incomplete because they appear here only as pointers
// and in no Q_PROPERTY. A type exposed as a pointer property needs its full header, as Qt's
// meta-type code requires a complete class.
class NavigationChannel;
class SceneManager;
class ContentLoader;
} // namespace platform

namespace pneumora {

class mdlCircleButton;

// The controller of the trainer scene. It fills the training menu with a tile per module of the
// device's training data, shows a module's tasks, starts and quits modules, and drives the tutorial of
// the clinical case: each stage darkens the screen around the control its action needs, wrong clicks
// and wrong values are counted and every third offers the hint, exact values applied with a circle
// button are checked against the settings model, and the tasks and actions done are counted. Video
// modules play their clip and count a task when it has been watched to its end. Progress lives in the
// scene's own copy of the data: nothing is stored.
class mdlTrainingManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(TrainingManager)
    Q_PROPERTY(QString trainingData READ trainingDataAddress WRITE setTrainingDataAddress)
    Q_PROPERTY(pneumora::mdlTrainingTutorial* tutorialManager MEMBER m_Tutorial)
    Q_PROPERTY(QQmlComponent* trainingModuleTemplate MEMBER TrainingModuleTemplate)
    Q_PROPERTY(QQmlComponent* trainingModuleVideoPreviewTemplate MEMBER TrainingModuleVideoPreviewTemplate)
    Q_PROPERTY(QQmlComponent* trainingModuleSeparatorTemplate MEMBER TrainingModuleSeparatorTemplate)
    Q_PROPERTY(QQmlComponent* trainingModuleTaskTemplate MEMBER TrainingModuleTaskTemplate)
    Q_PROPERTY(QQmlComponent* trainingActionTemplate MEMBER TrainingActionTemplate)
    Q_PROPERTY(QQmlComponent* trainingActionSeparatorTemplate MEMBER TrainingActionSeparatorTemplate)
    Q_PROPERTY(platform::NavigationDrawer* trainingMenuDrawer MEMBER TrainingMenuDrawer)
    Q_PROPERTY(platform::NavigationView* trainingContentView MEMBER TrainingContentView)
    Q_PROPERTY(platform::NavigationView* trainingModuleOverlayView MEMBER TrainingModuleOverlayView)
    Q_PROPERTY(platform::NavigationView* trainingNeedHintView MEMBER TrainingNeedHintView)
    Q_PROPERTY(platform::NavigationView* trainingVideoPlayerView MEMBER TrainingVideoPlayerView)
    Q_PROPERTY(platform::NavigationView* trainingVideoSelectorView MEMBER TrainingVideoSelectorView)
    Q_PROPERTY(platform::NavigationView* ventilatorHotButtonView MEMBER VentilatorHotButtonView)
    Q_PROPERTY(QQuickItem* tutorialMaskCanvas MEMBER tutorialMaskCanvas)
    Q_PROPERTY(pneumora::mdlTrainingTexts* trainingContent MEMBER TrainingContent)
    Q_PROPERTY(QQuickItem* tasksContentLeft MEMBER TasksContentLeft)
    Q_PROPERTY(QQuickItem* tasksContentRight MEMBER TasksContentRight)
    Q_PROPERTY(
        pneumora::mdlTrainingMiniModuleOverlay* trainingMiniModuleOverlay MEMBER TrainingMiniModuleOverlay)
    Q_PROPERTY(pneumora::mdlTrainingTexts* trainingModuleOverlay MEMBER TrainingModuleOverlay)
    Q_PROPERTY(QQuickItem* moduleOverlayContent MEMBER ModuleOverlayContent)
    Q_PROPERTY(pneumora::mdlTrainingTexts* trainingModuleInstructions MEMBER TrainingModuleInstructions)
    Q_PROPERTY(pneumora::mdlTrainingTexts* clinicalCase MEMBER ClinicalCase)
    Q_PROPERTY(pneumora::mdlVideoManager* videoManager MEMBER videoManager)
    Q_PROPERTY(QQuickItem* videoSelectorContainer MEMBER VideoSelectorContainer)
    Q_PROPERTY(QQuickItem* content MEMBER Content)
    Q_PROPERTY(QQuickItem* noUserInteractionMask MEMBER NoUserInteractionMask)
    Q_PROPERTY(bool oneModuleExpandedAtATime MEMBER OneModuleExpandedAtATime)
    Q_PROPERTY(pneumora::mdlSimulatorManager* simulator MEMBER Simulator)
    Q_PROPERTY(pneumora::mdlVentilatorModel* ventilatorModel MEMBER VentilatorModel)
    // For the views and for tests.
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(QString hintText READ hintText NOTIFY stateChanged)
    Q_PROPERTY(bool watchNextEnabled READ watchNextEnabled NOTIFY stateChanged)
    Q_PROPERTY(int failedActionCount READ failedActionCount NOTIFY stateChanged)
    Q_PROPERTY(int currentModule READ currentModule NOTIFY stateChanged)
    Q_PROPERTY(int currentTask READ currentTask NOTIFY stateChanged)
    Q_PROPERTY(int currentAction READ currentAction NOTIFY stateChanged)

public:
    explicit mdlTrainingManager(QObject* parent = nullptr);
    ~mdlTrainingManager() override;

    // The scene fills these through MEMBER properties, which assign directly and run no code here,
    // so assigning one triggers no setup. A QPointer does not own its target and turns null when
    // the target is destroyed, so test it before each use, also after startup.
    QPointer<QQmlComponent> TrainingModuleTemplate, TrainingModuleVideoPreviewTemplate,
        TrainingModuleSeparatorTemplate, TrainingModuleTaskTemplate, TrainingActionTemplate,
        TrainingActionSeparatorTemplate;
    QPointer<platform::NavigationDrawer> TrainingMenuDrawer;
    QPointer<platform::NavigationView> TrainingContentView, TrainingModuleOverlayView, TrainingNeedHintView,
        TrainingVideoPlayerView, TrainingVideoSelectorView, VentilatorHotButtonView;
    QPointer<QQuickItem> tutorialMaskCanvas;
    QPointer<mdlTrainingTexts> TrainingContent, TrainingModuleOverlay, TrainingModuleInstructions,
        ClinicalCase;
    QPointer<QQuickItem> TasksContentLeft, TasksContentRight, ModuleOverlayContent, VideoSelectorContainer,
        Content, NoUserInteractionMask;
    QPointer<mdlTrainingMiniModuleOverlay> TrainingMiniModuleOverlay;
    QPointer<mdlVideoManager> videoManager;
    // A default that the scene may override through the property of the same name.
    bool OneModuleExpandedAtATime = true;
    QPointer<mdlSimulatorManager> Simulator;
    QPointer<mdlVentilatorModel> VentilatorModel;

    // The scene's copy of the training data.
    mdlVentilatorTrainingData TrainingData;

    QString trainingDataAddress() const { return m_TrainingDataAddress; }
    // Stores the string and nothing more: no load starts and no signal is emitted. The address
    // therefore has to be in place before the data is fetched.
    void setTrainingDataAddress(const QString& address) { m_TrainingDataAddress = address; }
    QString title() const { return TrainingData.Name; }
    QString hintText() const;
    // This getter and its neighbours return stored state without computing anything. A binding
    // re-reads them only after stateChanged, so code that changes a backing field has to emit it
    // or the view keeps the old value.
    bool watchNextEnabled() const { return m_WatchNextEnabled; }
    int failedActionCount() const { return m_FailedActionCount; }
    int currentModule() const { return m_CurrentTrainingModuleDataId; }
    int currentTask() const { return m_CurrentTrainingTaskDataId; }
    int currentAction() const { return m_CurrentTrainingActionDataId; }
    // The result is a borrowed pointer. Tiles are held as QPointers, so one whose item has been
    // destroyed reads as null while its slot in the list remains.
    mdlTrainingModule* Tile(int id) const;

    // Bound by the scene.
    Q_INVOKABLE void OnAllVideoWatched();
    Q_INVOKABLE void OnClickPlayNextVideo();
    Q_INVOKABLE void HideTrainingContentView();
    // The two overloads without arguments are the ones QML can call, since the int versions are
    // not invokable. They forward the current module id, so a module has to be selected first: on
    // a fresh manager, where that id is 0, the call becomes OnClickStartNew(0).
    Q_INVOKABLE void OnClickStartNew() { OnClickStartNew(m_CurrentTrainingModuleDataId); }
    Q_INVOKABLE void OnClickResume() { OnClickResume(m_CurrentTrainingModuleDataId); }
    Q_INVOKABLE void EnableCurrentActionHint();
    Q_INVOKABLE void OnClickQuitModule();

    // Wired by the manager itself.
    void OnClickExpand(int id);
    void OnClickContent(int id);
    void OnClickStartNew(int id);
    void OnClickResume(int id);
    void OnClickPlayVideo(int id);
    // Unlike the other handlers in this group, this one can also be called from QML.
    Q_INVOKABLE void OnClickClinicalCaseStart();
    void CountFailedAction();
    void DisableCurrentActionHint();
    // The applied number is available here, as the float of the button's event.
    // circleButtonValueApplied has no argument, so its receivers cannot check the value
    // themselves.
    void CheckExactCircleButtonValue(float value);

Q_SIGNALS:
    // Serves as the notifier of seven properties, so one emission refreshes the title, hint text,
    // watch-next flag, failure count and all three position ids together. Change related fields
    // first and emit once afterwards, or bindings may see a half-updated position.
    void stateChanged();
    // The scene connects both to the tutorial, whose stages advance on them.
    void confirmButtonClicked();
    void circleButtonValueApplied();

protected:
    // The one hook that receives the injector, so services have to be taken from it here or the
    // injector kept for later, as m_Injector allows.
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void PopulateTrainingData();
    // Returns a plain QObject, so callers need a cast to reach the concrete type, such as a module
    // tile.
    QObject* Instantiate(QQmlComponent* component, QQuickItem* parent);
    static void DestroyChildren(QQuickItem* container);
    void OnEnvironmentLoaded();
    void ListenToTutorials();
    void RemoveTutorialListeners();
    // The tutorial and stage handlers receive no arguments, so the module, task and action
    // concerned have to come from the member fields or the tutorial itself.
    void OnTutorialEnter();
    void OnTutorialEnd();
    void OnStageEnter();
    void OnStagePlay();
    void OnStageExit();
    void StartModule();
    void StopModule();
    void UpdateModuleOverlays();
    void DisableAllTutorialHints();
    void OnMaskBackgroundClicked(mdlUITrainingMask* mask);
    void AttachMaskHandler(mdlUITrainingMask* mask, bool countsOnly);
    void AttachExactValueCheck(QObject* target);
    void OnHotButtonVisibility(double visibility);
    int FindNextVideoModule() const;
    void SetMaskActive(bool active);
    void Send(const QString& name);
    // Hands out a mutable pointer, so progress can be changed in place, which is why this lookup
    // is not const while Tile and EntryMask are.
    mdlTrainingModuleData* Module(int id);
    mdlUITrainingMask* EntryMask(int entry) const;

    QString m_TrainingDataAddress;
    // Private, yet assigned by the scene through tutorialManager. That write does not move
    // subscriptions: listeners attached to an earlier tutorial stay there until removed.
    QPointer<mdlTrainingTutorial> m_Tutorial;
    std::vector<QPointer<mdlTrainingModule>> m_TrainingModules;
    // Follows browsing, not the running tutorial. If the tutorial runs in module 2 and the user
    // opens module 5, this becomes 5 while m_TutorialModuleId stays 2, so progress has to be
    // credited through the latter.
    int m_CurrentTrainingModuleDataId = 0;
    int m_CurrentTrainingTaskDataId = 0;
    int m_CurrentTrainingActionDataId = 0;
    int m_FailedActionCount = 0;
    // The module and task that the running tutorial credits: browsing other modules leaves them alone.
    int m_TutorialModuleId = -1;
    bool m_WatchNextEnabled = false;
    // Empty means that no pair of modes is set, which no special mode value could express as
    // clearly.
    std::optional<std::pair<VentModeID, VentModeID>> m_CaseModes;
    bool m_Listening = false;
    // Each id is valid only for the event stored beside it. The event pointers are raw and do not
    // clear themselves, so unsubscribe while the events' owners still exist.
    std::vector<std::pair<platform::Event<>*, platform::Event<>::SubscriptionId>> m_TutorialSubscriptions;
    QList<QPointer<mdlUITrainingMask>> m_MasksWithHandler;
    QPointer<mdlCircleButton> m_ExactValueButton;
    // Belongs to the event of m_ExactValueButton and means nothing without it, so change the two
    // together.
    platform::Event<float>::SubscriptionId m_ExactValueSubscription = 0;
    bool m_ExactValueArmed = false;
    // Kept so that this one connection can be cut without touching others. A default-constructed
    // handle refers to no connection, and disconnecting it does nothing.
    QMetaObject::Connection m_HotButtonConnection;
    // The raw pointers from here on start null and, unlike the QPointers, do not notice when their
    // target is destroyed.
    EventManager<AddressableLoadingEventType>* _addressableLoadingEventManager = nullptr;
    EventManager<CameraEventType>* _cameraEventManager = nullptr;
    platform::NavigationChannel* m_Navigation = nullptr;
    platform::SceneManager* m_Scenes = nullptr;
    platform::ContentLoader* m_Content = nullptr;
    platform::Injector* m_Injector = nullptr;
};

} // namespace pneumora
