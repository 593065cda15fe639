/*
 * Builds the training menu from the data asset and leads the user through one module's tasks while
 * a tutorial plays. Clicks on the tiles arrive with a module id, which is an index into both the
 * data and the tiles. Once the clinical case is started, the tutorial's stage events drive
 * everything: playing a stage arms its masks and value check, and leaving it counts one action
 * done, moves the task and action indices on and redraws the overlays. The module picked in the
 * menu and the module of the running tutorial are kept apart, so browsing does not disturb the
 * run.
 */
#include "mdlTrainingManager.h"

#include "ContentLoader.h"
#include "DIManager.h"
#include "Injector.h"
#include "Lifecycle.h"
#include "LocalizationModel.h"
#include "NavigationChannel.h"
#include "NavigationDrawer.h"
#include "NavigationView.h"
#include "SceneManager.h"
#include "SceneObject.h"
#include "SceneTree.h"
#include "SimulatorManager.h"
#include "VentilationModeController.h"
#include "VentilatorModel.h"
#include "mdlCircleButton.h"
#include "mdlTrainingAction.h"
#include "mdlTrainingMiniModuleOverlay.h"
#include "mdlTrainingModule.h"
#include "mdlTrainingModuleTask.h"
#include "mdlTrainingTutorial.h"
#include "mdlUITrainingMask.h"
#include "mdlVideoManager.h"

#include <QImageReader>
#include <QLoggingCategory>
#include <QUrl>
#include <algorithm>

namespace pneumora {

namespace {

constexpr int kTasksPerColumn = 6;

void log(const char* what, const QString& name) {
    qInfo().noquote() << what + name;
}

} // namespace

mdlTrainingManager::mdlTrainingManager(QObject* parent)
    : platform::Component(parent) {}

// The tutorial's events hold handlers that call into this object, so they are taken off before it
// goes.
mdlTrainingManager::~mdlTrainingManager() {
    RemoveTutorialListeners();
}

// Must run before onEnabled, which uses the event managers without a test. The services fetched
// with find may be absent, and their pointers are tested where they are used.
void mdlTrainingManager::inject(platform::Injector& injector) {
    m_Injector = &injector;
    _addressableLoadingEventManager = &injector.get<EventManager<AddressableLoadingEventType>>();
    _cameraEventManager = &injector.get<EventManager<CameraEventType>>();
    m_Navigation = injector.find<platform::NavigationChannel>();
    m_Scenes = injector.find<platform::SceneManager>();
    m_Content = injector.find<platform::ContentLoader>();
}

void mdlTrainingManager::onEnabled() {
    _addressableLoadingEventManager->Subscribe(AddressableLoadingEventType::ENVIRONMENT_LOADED, this,
                                               &mdlTrainingManager::OnEnvironmentLoaded);
}

void mdlTrainingManager::onDisabled() {
    _addressableLoadingEventManager->Unsubscribe(AddressableLoadingEventType::ENVIRONMENT_LOADED, this,
                                                 &mdlTrainingManager::OnEnvironmentLoaded);
}

void mdlTrainingManager::onCreated() {
    QString language = QStringLiteral("en");
    if (auto* root = m_Injector == nullptr ? nullptr : m_Injector->find<DIManager>()) {
        language = root->LocalizationAppModel().GetCurrentLocaleInfoCode();
    }
    // Each visit reads the asset afresh, so the progress of one never reaches the next.
    const auto json = m_Content == nullptr ? std::nullopt : m_Content->readJsonNow(m_TrainingDataAddress);
    if (json) {
        TrainingData = readTrainingData(*json, language);
    } else {
        qWarning().noquote() << "The training data" << m_TrainingDataAddress << "could not be read";
    }
    // Also runs after a failed read: the menu is then built from empty data and has no tiles,
    // instead of keeping whatever the containers held.
    PopulateTrainingData();
    // The mask stays on until StartModule lifts it for a running tutorial; StopModule puts it
    // back.
    SetMaskActive(true);
    // The circle buttons' slider view of the ventilator's screen, unless the scene names another.
    if (!VentilatorHotButtonView && m_Tutorial) {
        VentilatorHotButtonView = platform::SceneTree::find<platform::NavigationView>(
            m_Tutorial->FindItem(QStringLiteral("HotButtonView")), platform::Inactive::Include);
    }
    if (VentilatorHotButtonView) {
        m_HotButtonConnection =
            connect(VentilatorHotButtonView.data(), &platform::NavigationView::visibilityChanged, this,
                    &mdlTrainingManager::OnHotButtonVisibility);
    }
}

// --- the menu ------------------------------------------------------------------------------------------

QObject* mdlTrainingManager::Instantiate(QQmlComponent* component, QQuickItem* parent) {
    // A missing template, container or scene manager gives null rather than an error, so a scene
    // may leave out optional pieces. Callers look for their component in the result and test that.
    if (component == nullptr || parent == nullptr || m_Scenes == nullptr) {
        return nullptr;
    }
    return m_Scenes->instantiate(*component, parent);
}

void mdlTrainingManager::DestroyChildren(QQuickItem* container) {
    if (container == nullptr) {
        return;
    }
    // childItems returns a list of its own, so destroying a child does not upset the loop. A
    // visual child whose parent in the scene tree is something else is left alone.
    for (QQuickItem* child : container->childItems()) {
        if (platform::SceneTree::parentOf(child) == container) {
            platform::Lifecycle::destroy(child);
        }
    }
}

// Rebuilds the whole menu from TrainingData. The tiles' list gets exactly one entry for each
// module, in the same order, which is what lets Tile(id) and Module(id) speak of the same module.
void mdlTrainingManager::PopulateTrainingData() {
    const ClinicalCaseData& clinical = TrainingData.ClinicalCase;
    if (TrainingModuleInstructions) {
        TrainingModuleInstructions->set({}, TrainingData.Instructions);
    }
    if (ClinicalCase) {
        const ClinicalPatientData& patient = clinical.PatientData;
        ClinicalCase->Pictures = clinical.XRayPictures + clinical.CTScanPictures;
        ClinicalCase->set({}, clinical.Description,
                          {patient.Gender, patient.Age, patient.Height, patient.Weight, patient.BMI,
                           patient.Activity, clinical.XRayDiagnosis, clinical.CTScanDiagnosis});
    }
    // The reader leaves Id at 0. Numbering by position makes the id usable as an index, and it
    // must be done before the tiles capture it.
    for (int index = 0; index < static_cast<int>(TrainingData.Modules.size()); ++index) {
        TrainingData.Modules[static_cast<std::size_t>(index)].Id = index;
    }
    DestroyChildren(Content);
    DestroyChildren(VideoSelectorContainer);
    m_TrainingModules.clear();
    // An empty address stands for no picture: no file named, no content loader, no such file, or a
    // file that is not a readable image. With the folder "clips" and the file "a.png" the path
    // asked for is "clips/a.png".
    const auto pictureOf = [this](const QString& file) -> QUrl {
        if (file.isEmpty() || m_Content == nullptr) {
            return {};
        }
        const auto path = m_Content->folder().filePath(TrainingData.VideoFolder + QLatin1Char('/') + file);
        if (!path || !QImageReader(*path).canRead()) {
            return {};
        }
        return QUrl::fromLocalFile(*path);
    };
    for (mdlTrainingModuleData& module : TrainingData.Modules) {
        QObject* tileObject = Instantiate(TrainingModuleTemplate, Content);
        if (tileObject != nullptr) {
            tileObject->setObjectName(QStringLiteral("TrainingModuleTile%1").arg(module.Id));
        }
        auto* tile = platform::SceneTree::find<mdlTrainingModule>(tileObject, platform::Inactive::Include);
        if (tile == nullptr) {
            qWarning() << "The training module template has no module tile";
            // The empty entry keeps the later tiles at their modules' indices; without it each
            // following id would reach its neighbour's tile.
            m_TrainingModules.emplace_back();
            continue;
        }
        tile->Name = module.Name;
        tile->Description = module.Description;
        tile->CompletedTasks = module.CompletedTasks;
        tile->NumberOfTasks = static_cast<int>(module.Tasks.size());
        tile->ShowContent = false;
        tile->ShowVideo = module.HasVideo;
        tile->ShowTimeHint = module.HasTimeHint;
        tile->ShowButtons = module.HasButtons;
        tile->ShowTaskProgress = module.HasTaskProgress;
        tile->TimeHint = module.HasTimeHint ? module.TimeHint : QString();
        // The click handlers below capture this copy, not the loop's reference, and look the
        // module up again when they run.
        const int id = module.Id;
        if (module.HasVideo) {
            auto* selectorPreview = platform::SceneTree::find<mdlTrainingModuleVideoPreview>(
                Instantiate(TrainingModuleVideoPreviewTemplate, VideoSelectorContainer),
                platform::Inactive::Include);
            tile->VideoSelectorPreview = selectorPreview;
            const QUrl picture = pictureOf(module.VideoPreviewFile);
            // A module with a video has two previews, one inside its tile and one in the video
            // selector. Both get the same picture and the same click, and either may be missing
            // from its template.
            for (mdlTrainingModuleVideoPreview* preview : {tile->VideoPreview.data(), selectorPreview}) {
                if (preview == nullptr) {
                    continue;
                }
                preview->Picture = picture;
                connect(preview, &mdlTrainingModuleVideoPreview::playClicked, this,
                        [this, id] { OnClickPlayVideo(id); });
            }
            if (tile->VideoPreview) {
                tile->VideoPreview->ShowTitle = false;
                Q_EMIT tile->VideoPreview->changed();
            }
            if (selectorPreview != nullptr) {
                const QString task = module.Tasks.empty() ? QString() : module.Tasks.front().Name;
                // Module 0 with a first task "Setup" gives "1. Setup". The task's text is put in
                // last, so a percent sign followed by a digit in it is not taken for a
                // placeholder.
                selectorPreview->Title = QStringLiteral("%1. %2").arg(id + 1).arg(task);
                selectorPreview->ShowTitle = true;
                Q_EMIT selectorPreview->changed();
            }
        }
        // The connections end with the tile, so destroying the tiles on the next rebuild leaves no
        // old handler behind.
        connect(tile, &mdlTrainingModule::expandClicked, this, [this, id] { OnClickExpand(id); });
        connect(tile, &mdlTrainingModule::contentClicked, this, [this, id] { OnClickContent(id); });
        connect(tile, &mdlTrainingModule::startNewClicked, this, [this, id] { OnClickStartNew(id); });
        connect(tile, &mdlTrainingModule::resumeClicked, this, [this, id] { OnClickResume(id); });
        Q_EMIT tile->changed();
        tile->Refresh();
        m_TrainingModules.emplace_back(tile);
        // Separators go between tiles only: three modules get two.
        if (id + 1 < static_cast<int>(TrainingData.Modules.size())) {
            Instantiate(TrainingModuleSeparatorTemplate, Content);
        }
    }
    Q_EMIT stateChanged();
}

// Null means either an id out of range, such as the -1 that stands for no module, or a module
// whose tile could not be made. Callers need the test in both cases.
mdlTrainingModule* mdlTrainingManager::Tile(int id) const {
    return id >= 0 && id < static_cast<int>(m_TrainingModules.size())
               ? m_TrainingModules[static_cast<std::size_t>(id)].data()
               : nullptr;
}

// Points into TrainingData.Modules, so the result holds only as long as that list is not replaced
// or resized.
mdlTrainingModuleData* mdlTrainingManager::Module(int id) {
    return id >= 0 && id < static_cast<int>(TrainingData.Modules.size())
               ? &TrainingData.Modules[static_cast<std::size_t>(id)]
               : nullptr;
}

void mdlTrainingManager::OnEnvironmentLoaded() {
    // The mode the case starts from; a case started anew goes back to it, or its mode steps could not
    // be taken again.
    if (VentilatorModel && VentilatorModel->modeController() != nullptr) {
        // The selected mode comes first and the backup mode second, the order in which
        // OnClickClinicalCaseStart hands them back. If there is no mode controller yet, nothing is
        // stored and that restart leaves the mode alone.
        m_CaseModes = {VentilatorModel->modeController()->selectedMode,
                       VentilatorModel->modeController()->backupMode};
    }
    _cameraEventManager->Publish(CameraEventType::ANIMATE_TO_VENTILATOR);
    Send(QStringLiteral("ShowSidebar"));
}

void mdlTrainingManager::Send(const QString& name) {
    if (m_Navigation != nullptr) {
        m_Navigation->send(name);
    }
}

void mdlTrainingManager::SetMaskActive(bool active) {
    if (NoUserInteractionMask) {
        platform::SceneObject::setActive(NoUserInteractionMask, active);
    }
}

// The clicked tile toggles, so a click on the open one can leave all of them closed. The others
// are only ever closed, and only when one open module at a time is asked for.
void mdlTrainingManager::OnClickExpand(int id) {
    for (int index = 0; index < static_cast<int>(m_TrainingModules.size()); ++index) {
        mdlTrainingModule* tile = Tile(index);
        if (tile == nullptr) {
            continue;
        }
        if (index == id) {
            tile->ToggleContent();
        } else if (OneModuleExpandedAtATime && tile->ShowContent) {
            tile->ShowContent = false;
            Q_EMIT tile->changed();
        }
    }
}

void mdlTrainingManager::OnClickContent(int id) {
    mdlTrainingModuleData* module = Module(id);
    if (module == nullptr) {
        return;
    }
    // Only the menu's choice changes here. A running tutorial goes by m_TutorialModuleId, and its
    // progress is not touched by looking at another module's contents.
    m_CurrentTrainingModuleDataId = id;
    DestroyChildren(TasksContentLeft);
    DestroyChildren(TasksContentRight);
    if (TrainingContent) {
        TrainingContent->set(module->Name, module->Description);
    }
    // Two columns of six; tasks beyond the twelfth are not listed.
    for (int index = 0; index < static_cast<int>(module->Tasks.size()) && index < 2 * kTasksPerColumn;
         ++index) {
        QQuickItem* column = index < kTasksPerColumn ? TasksContentLeft.data() : TasksContentRight.data();
        auto* row = platform::SceneTree::find<mdlTrainingModuleTask>(
            Instantiate(TrainingModuleTaskTemplate, column), platform::Inactive::Include);
        if (row != nullptr) {
            row->TaskNumber = QString::number(index + 1);
            row->Name = module->Tasks[static_cast<std::size_t>(index)].Name;
            // Tasks are finished in order, so the count alone tells which are done: with two
            // completed, rows 1 and 2 are ticked and row 3 is not.
            row->Completed = index + 1 <= module->CompletedTasks;
            Q_EMIT row->changed();
        }
    }
    if (TrainingContent) {
        // The start button is offered only while no tutorial plays; a scene without a tutorial
        // offers it too.
        TrainingContent->showStart(!(m_Tutorial && m_Tutorial->manager().isPlaying()));
    }
    if (TrainingContentView) {
        TrainingContentView->show();
    }
    Q_EMIT stateChanged();
}

void mdlTrainingManager::HideTrainingContentView() {
    if (TrainingContentView) {
        TrainingContentView->hide();
    }
}

void mdlTrainingManager::OnClickStartNew(int id) {
    // Whatever still runs is ended first, even if the id turns out to be invalid, so that its
    // stage events cannot advance the counters that are cleared below.
    OnClickQuitModule();
    mdlTrainingModuleData* module = Module(id);
    if (module == nullptr) {
        return;
    }
    m_CurrentTrainingModuleDataId = id;
    module->CompletedTasks = 0;
    mdlTrainingModule* tile = Tile(id);
    if (tile != nullptr) {
        tile->setCompletedTasks(0);
        tile->Refresh();
    }
    // Clearing CompletedTasks is not enough: OnStageExit works out the current action from each
    // task's own count, and a leftover count would end that task too early.
    for (Task& task : module->Tasks) {
        task.CompletedActions = 0;
    }
    m_CurrentTrainingTaskDataId = 0;
    m_CurrentTrainingActionDataId = 0;
    Q_EMIT stateChanged();
    // This only opens the clinical case with its start button; the tutorial itself begins in
    // OnClickClinicalCaseStart, which uses the module id and indices set above.
    if (tile != nullptr && tile->ShowContent && module->ShowClinicalCase) {
        if (ClinicalCase) {
            ClinicalCase->showStart(true);
        }
        Send(QStringLiteral("ShowClinicalCase"));
    }
}

// Has no effect while a tutorial plays. Otherwise the module begins again at its first task with
// its counters cleared.
void mdlTrainingManager::OnClickResume(int id) {
    if (!m_Tutorial || !m_Tutorial->manager().isPlaying()) {
        OnClickStartNew(id);
    }
}

void mdlTrainingManager::OnClickClinicalCaseStart() {
    if (!m_Tutorial || m_Tutorial->manager().tutorialCount() == 0) {
        return;
    }
    // The listeners must be in place before start is called further down, or the first tutorial
    // and stage events would be missed.
    ListenToTutorials();
    // Real standby, not only a stopped breath cycle: settings then apply at once and nothing stays queued.
    if (Simulator) {
        Simulator->OnEnableStandby();
        // The recorded mode is put back only if the user has moved away from it, and after standby
        // has been entered, so that it applies at once.
        if (m_CaseModes && VentilatorModel && VentilatorModel->modeController() != nullptr &&
            VentilatorModel->modeController()->selectedMode != m_CaseModes->first) {
            Simulator->SetVentilatorMode(m_CaseModes->first, m_CaseModes->second);
        }
    }
    if (ClinicalCase) {
        ClinicalCase->showStart(false);
    }
    if (TrainingModuleOverlayView) {
        TrainingModuleOverlayView->show();
    }
    // From here the run has its own module id. The menu's id may change while it plays, through a
    // look at another module or a video.
    m_TutorialModuleId = m_CurrentTrainingModuleDataId;
    m_CurrentTrainingTaskDataId = 0;
    m_CurrentTrainingActionDataId = 0;
    // Starting comes last because OnTutorialEnter draws the overlays from the module id and the
    // two indices just set.
    m_Tutorial->manager().start(0);
}

void mdlTrainingManager::ListenToTutorials() {
    // Starting a second time must not leave two sets of handlers, as each stage left would then
    // count as two actions.
    RemoveTutorialListeners();
    if (!m_Tutorial) {
        return;
    }
    platform::TutorialManager& manager = m_Tutorial->manager();
    // Each subscription is noted with its event, since an id can only be given back to the event
    // that issued it. One tutorial with three stages makes 2 + 3 * 3 = 11 entries.
    const auto listen = [this](platform::Event<>& event, void (mdlTrainingManager::*handler)()) {
        m_TutorialSubscriptions.emplace_back(&event,
                                             event.subscribe([this, handler] { (this->*handler)(); }, this));
    };
    for (int index = 0; index < manager.tutorialCount(); ++index) {
        platform::Tutorial& tutorial = manager.tutorial(index);
        listen(tutorial.entered, &mdlTrainingManager::OnTutorialEnter);
        listen(tutorial.ended, &mdlTrainingManager::OnTutorialEnd);
        for (int stage = 0; stage < tutorial.stageCount(); ++stage) {
            listen(tutorial.stage(stage).entered, &mdlTrainingManager::OnStageEnter);
            listen(tutorial.stage(stage).played, &mdlTrainingManager::OnStagePlay);
            listen(tutorial.stage(stage).exited, &mdlTrainingManager::OnStageExit);
        }
    }
}

// The noted events belong to the tutorial manager, so their pointers are followed only while the
// tutorial object exists; otherwise the list is just dropped.
void mdlTrainingManager::RemoveTutorialListeners() {
    for (const auto& [event, id] : m_TutorialSubscriptions) {
        if (m_Tutorial) {
            event->unsubscribe(id);
        }
    }
    m_TutorialSubscriptions.clear();
}

// The order matters: with the listeners gone first, events raised by stopping the tutorial cannot
// count a stage as done or announce the module as completed. The module's counters are kept;
// OnClickStartNew clears them.
void mdlTrainingManager::OnClickQuitModule() {
    RemoveTutorialListeners();
    StopModule();
    if (m_Tutorial) {
        m_Tutorial->manager().stop();
    }
    m_TutorialModuleId = -1;
    m_FailedActionCount = 0;
    Q_EMIT stateChanged();
}

// --- the tutorial --------------------------------------------------------------------------------------

void mdlTrainingManager::OnTutorialEnter() {
    log("OnTutorialEnter: ", m_Tutorial->manager().playing()->name());
    StartModule();
}

// Called when the tutorial is entered; the module id and indices must be set by then. StopModule
// is its counterpart for the hints and the mask, but does not open the drawer again.
void mdlTrainingManager::StartModule() {
    UpdateModuleOverlays();
    if (TrainingMiniModuleOverlay) {
        TrainingMiniModuleOverlay->Reset();
    }
    DisableAllTutorialHints();
    if (TrainingMenuDrawer) {
        TrainingMenuDrawer->closeDrawer();
    }
    SetMaskActive(false);
}

void mdlTrainingManager::StopModule() {
    DisableAllTutorialHints();
    SetMaskActive(true);
}

void mdlTrainingManager::OnTutorialEnd() {
    log("OnTutorialEnd: ", m_Tutorial ? m_Tutorial->manager().tutorial(0).name() : QString());
    // Runs inside the ended event's own notification, so the event has to allow a handler to be
    // removed while it is notifying.
    RemoveTutorialListeners();
    StopModule();
    // Clears only the run. The completed counts stay in the data and on the tile, so the menu goes
    // on showing the progress made.
    m_TutorialModuleId = -1;
    Send(QStringLiteral("TrainingModuleCompleted"));
    Q_EMIT stateChanged();
}

void mdlTrainingManager::OnStageEnter() {
    log("OnStageEnter: ", m_Tutorial->manager().activeStage()->name());
}

// The position of a highlight in its stage decides its role here: entry 0 is the background mask,
// entry 1 the hint, and entries from 2 on are blockers. The widget is found by comparing the
// entry's module with the one each mask carries; null if there is no active stage, no such entry
// or no mask with that module.
mdlUITrainingMask* mdlTrainingManager::EntryMask(int entry) const {
    platform::TutorialStage* stage = m_Tutorial ? m_Tutorial->manager().activeStage() : nullptr;
    if (stage == nullptr || entry >= static_cast<int>(stage->highlights.size())) {
        return nullptr;
    }
    const platform::HighlightModule* module = stage->highlights[static_cast<std::size_t>(entry)].module;
    if (module == nullptr) {
        return nullptr;
    }
    // A copy, so that putting the main mask in front for the search does not change the tutorial's
    // own list of blockers.
    QList<QObject*> masks = m_Tutorial->Blockers;
    masks.prepend(m_Tutorial->Mask);
    for (QObject* object : masks) {
        auto* mask = qobject_cast<mdlUITrainingMask*>(object);
        if (mask != nullptr && mask->m_TutorialModule == module) {
            return mask;
        }
    }
    return nullptr;
}

void mdlTrainingManager::OnStagePlay() {
    platform::TutorialStage* stage = m_Tutorial->manager().activeStage();
    log("OnStagePlay: ", stage->name());
    const mdlTrainingModuleData* module = Module(m_TutorialModuleId);
    // Stays null when the indices point past the module's tasks or the task's actions, which
    // happens if the tutorial has more stages than the data has actions. The stage then plays
    // without a value check.
    const Action* action = nullptr;
    if (module != nullptr && m_CurrentTrainingTaskDataId < static_cast<int>(module->Tasks.size())) {
        const Task& task = module->Tasks[static_cast<std::size_t>(m_CurrentTrainingTaskDataId)];
        if (m_CurrentTrainingActionDataId < static_cast<int>(task.Actions.size())) {
            action = &task.Actions[static_cast<std::size_t>(m_CurrentTrainingActionDataId)];
        }
    }
    if (stage->highlights.size() > 1) {
        AttachMaskHandler(EntryMask(0), false);
        if (action != nullptr && action->UseExactCircleButtonValue) {
            AttachExactValueCheck(stage->highlights.front().target);
        }
    }
    // Blockers are shown at once and any tap on them counts as wrong, unlike entry 0, whose taps
    // may also close the hint.
    for (int entry = 2; entry < static_cast<int>(stage->highlights.size()); ++entry) {
        if (mdlUITrainingMask* blocker = EntryMask(entry)) {
            blocker->setVisible(true);
            AttachMaskHandler(blocker, true);
        }
    }
    m_FailedActionCount = 0;
    Q_EMIT stateChanged();
}

// Stages can share a mask, and each mask is connected only once; a second connection would count
// one tap twice. The first call also settles how the mask behaves, since a later call with another
// countsOnly is ignored.
void mdlTrainingManager::AttachMaskHandler(mdlUITrainingMask* mask, bool countsOnly) {
    if (mask == nullptr || m_MasksWithHandler.contains(mask)) {
        return;
    }
    m_MasksWithHandler.append(mask);
    if (countsOnly) {
        connect(mask, &mdlUITrainingMask::clicked, this, [this] { CountFailedAction(); });
    } else {
        connect(mask, &mdlUITrainingMask::clicked, this, &mdlTrainingManager::OnMaskBackgroundClicked);
    }
}

// The background mask is visible while the hint is open, and a tap then closes the hint. With the
// hint closed the same tap is a wrong one.
void mdlTrainingManager::OnMaskBackgroundClicked(mdlUITrainingMask* mask) {
    if (mask->isVisible()) {
        DisableCurrentActionHint();
    } else {
        CountFailedAction();
    }
}

// One stage stands for one action. With two tasks of two actions, the first exit selects action 1
// of task 0; the second completes task 0 and selects action 0 of task 1. An index never runs past
// the end: after the last task CompletedTasks is 2, while the task index is held at 1.
void mdlTrainingManager::OnStageExit() {
    log("OnStageExit: ", m_Tutorial->manager().activeStage()->name());
    mdlTrainingModuleData* module = Module(m_TutorialModuleId);
    if (module == nullptr || module->Tasks.empty()) {
        return;
    }
    const int tasks = static_cast<int>(module->Tasks.size());
    Task& task =
        module->Tasks[static_cast<std::size_t>(std::clamp(m_CurrentTrainingTaskDataId, 0, tasks - 1))];
    const int actions = static_cast<int>(task.Actions.size());
    task.CompletedActions += 1;
    // Wrong taps count towards the hint of one action: the next starts afresh, without the last offer.
    m_FailedActionCount = 0;
    if (TrainingNeedHintView) {
        TrainingNeedHintView->hide();
    }
    // The inner max covers a task without actions: the upper bound would be -1, below the lower
    // one, which std::clamp does not allow. Such a task is completed by the first stage exit.
    m_CurrentTrainingActionDataId = std::clamp(task.CompletedActions, 0, std::max(actions - 1, 0));
    if (task.CompletedActions < actions) {
        if (TrainingMiniModuleOverlay) {
            TrainingMiniModuleOverlay->PlayActionCompletedAnimation();
        }
    } else {
        module->CompletedTasks += 1;
        if (mdlTrainingModule* tile = Tile(m_TutorialModuleId)) {
            tile->setCompletedTasks(module->CompletedTasks);
            tile->Refresh();
        }
        m_CurrentTrainingTaskDataId = std::clamp(module->CompletedTasks, 0, tasks - 1);
        m_CurrentTrainingActionDataId = 0;
        if (TrainingMiniModuleOverlay) {
            TrainingMiniModuleOverlay->PlayTaskCompletedAnimation();
        }
    }
    // Only now, after both indices have moved, do the overlays show the next step.
    UpdateModuleOverlays();
    Q_EMIT stateChanged();
}

// Rebuilds the action rows from scratch and sets the two lines of text. It only reads the
// progress, so callers must have updated the indices first.
void mdlTrainingManager::UpdateModuleOverlays() {
    const mdlTrainingModuleData* module = Module(m_TutorialModuleId);
    if (module == nullptr || module->Tasks.empty()) {
        return;
    }
    const int tasks = static_cast<int>(module->Tasks.size());
    const Task& task =
        module->Tasks[static_cast<std::size_t>(std::clamp(m_CurrentTrainingTaskDataId, 0, tasks - 1))];
    // The first of four tasks, named "Setup", reads "1/4 - Setup". The name is inserted last, so a
    // placeholder-like text in it stays as it is.
    const QString taskLine = QStringLiteral("%1/%2 - %3")
                                 .arg(m_CurrentTrainingTaskDataId + 1)
                                 .arg(tasks)
                                 .arg(task.Name.isEmpty() ? QStringLiteral("Missing task name") : task.Name);
    DestroyChildren(ModuleOverlayContent);
    for (int index = 0; index < static_cast<int>(task.Actions.size()); ++index) {
        Instantiate(TrainingActionSeparatorTemplate, ModuleOverlayContent);
        auto* row = platform::SceneTree::find<mdlTrainingAction>(
            Instantiate(TrainingActionTemplate, ModuleOverlayContent), platform::Inactive::Include);
        if (row == nullptr) {
            continue;
        }
        const Action& action = task.Actions[static_cast<std::size_t>(index)];
        row->Name = action.Name;
        // With the current action at 1 of three, row 0 is complete, row 1 selected and row 2
        // neither. Only the selected row passes its confirm click on, so connecting every row that
        // has the button is enough.
        row->Complete = index < m_CurrentTrainingActionDataId;
        row->Selected = index == m_CurrentTrainingActionDataId;
        row->ShowButtons = action.HasConfirmButton;
        // The fields are written directly, which raises no signal; without this one the QML
        // bindings would keep their old values.
        Q_EMIT row->changed();
        if (action.HasConfirmButton) {
            connect(row, &mdlTrainingAction::confirmClicked, this, &mdlTrainingManager::confirmButtonClicked);
        }
    }
    // The empty case is split off because the clamp's upper bound would otherwise be -1.
    const QString actionLine =
        task.Actions.empty()
            ? QString()
            : task.Actions[static_cast<std::size_t>(std::clamp(m_CurrentTrainingActionDataId, 0,
                                                               static_cast<int>(task.Actions.size()) - 1))]
                  .Name;
    if (TrainingMiniModuleOverlay) {
        TrainingMiniModuleOverlay->SetNextLines(taskLine, actionLine);
    }
    if (TrainingModuleOverlay) {
        TrainingModuleOverlay->set(taskLine, actionLine);
    }
}

void mdlTrainingManager::CountFailedAction() {
    m_FailedActionCount += 1;
    if (TrainingMiniModuleOverlay) {
        TrainingMiniModuleOverlay->PlayActionFailedAnimation();
    }
    // The third wrong tap offers the hint and the count starts again, so the offer returns after
    // three more. Closing the hint or moving to another stage also clears the count.
    if (m_FailedActionCount > 2) {
        if (TrainingNeedHintView) {
            TrainingNeedHintView->show();
        }
        m_FailedActionCount = 0;
    }
    Q_EMIT stateChanged();
}

QString mdlTrainingManager::hintText() const {
    return m_Tutorial ? m_Tutorial->ActiveHintText() : QString();
}

void mdlTrainingManager::EnableCurrentActionHint() {
    platform::TutorialStage* stage = m_Tutorial ? m_Tutorial->manager().activeStage() : nullptr;
    if (stage == nullptr) {
        return;
    }
    if (mdlUITrainingMask* mask = EntryMask(0)) {
        mask->setVisible(true);
    }
    if (stage->highlights.size() > 1) {
        platform::HighlightEntry& hint = stage->highlights[1];
        // A hint already open is not activated a second time. Enabling comes before activating,
        // and DisableCurrentActionHint undoes the two in reverse.
        if (!hint.isInUse()) {
            hint.enabled = true;
            hint.activate({});
        }
    }
    Q_EMIT stateChanged();
}

void mdlTrainingManager::DisableCurrentActionHint() {
    platform::TutorialStage* stage = m_Tutorial ? m_Tutorial->manager().activeStage() : nullptr;
    if (stage == nullptr) {
        return;
    }
    if (mdlUITrainingMask* mask = EntryMask(0)) {
        mask->setVisible(false);
    }
    if (stage->highlights.size() > 1 && stage->highlights[1].isInUse()) {
        stage->highlights[1].deactivate();
        stage->highlights[1].enabled = false;
    }
    // After reading the hint the user gets three new tries before it is offered again.
    m_FailedActionCount = 0;
    Q_EMIT stateChanged();
}

void mdlTrainingManager::DisableAllTutorialHints() {
    if (!m_Tutorial) {
        return;
    }
    // Goes through every stage, not only the active one, as it also runs before the first stage
    // and after the last. Hints then stay off until EnableCurrentActionHint switches one on.
    platform::TutorialManager& manager = m_Tutorial->manager();
    for (int index = 0; index < manager.tutorialCount(); ++index) {
        platform::Tutorial& tutorial = manager.tutorial(index);
        for (int stage = 0; stage < tutorial.stageCount(); ++stage) {
            auto& highlights = tutorial.stage(stage).highlights;
            if (highlights.size() >= 2) {
                if (highlights[1].isInUse()) {
                    highlights[1].deactivate();
                }
                highlights[1].enabled = false;
            }
        }
    }
}

// --- exact values --------------------------------------------------------------------------------------

void mdlTrainingManager::AttachExactValueCheck(QObject* target) {
    // The button is searched for from the highlighted object, inactive ones included. If there is
    // none, the check from an earlier stage stays where it was.
    auto* button = target == nullptr
                       ? nullptr
                       : platform::SceneTree::find<mdlCircleButton>(target, platform::Inactive::Include);
    if (button == nullptr) {
        return;
    }
    // The button carries the check once; it stays attached after its stage.
    if (m_ExactValueButton) {
        m_ExactValueButton->OnApplyValues.unsubscribe(m_ExactValueSubscription);
    }
    m_ExactValueButton = button;
    // Judged at the end of the frame: some buttons (the alarm limits) write the settings model after
    // their apply notification has run.
    m_ExactValueSubscription = button->OnApplyValues.subscribe(
        [this](float value) {
            // The lambda captures nothing and takes its values as parameters, because a coroutine
            // copies its parameters into its frame. Captures would live in this temporary lambda,
            // which is gone by the time the routine resumes after the frame.
            startRoutine([](mdlTrainingManager* self, float applied) -> platform::Routine {
                co_await platform::endOfFrame();
                self->CheckExactCircleButtonValue(applied);
            }(this, value));
        },
        this);
}

void mdlTrainingManager::CheckExactCircleButtonValue(float) {
    // Only an exact-value action of the running tutorial is judged: the check stays on its button after
    // its stage, and must not pass or fail what later actions do with it.
    const mdlTrainingModuleData* module = Module(m_TutorialModuleId);
    if (module == nullptr || !m_Tutorial || !m_Tutorial->manager().isPlaying() ||
        m_CurrentTrainingTaskDataId >= static_cast<int>(module->Tasks.size())) {
        return;
    }
    const Task& task = module->Tasks[static_cast<std::size_t>(m_CurrentTrainingTaskDataId)];
    if (m_CurrentTrainingActionDataId >= static_cast<int>(task.Actions.size())) {
        return;
    }
    const Action& action = task.Actions[static_cast<std::size_t>(m_CurrentTrainingActionDataId)];
    if (!action.UseExactCircleButtonValue || !VentilatorModel) {
        return;
    }
    // The value is taken from the model, not from the button's notification, whose argument is
    // unused. The comparison is exact: with 5 expected, 5.0 passes and 5.1 counts as a failed
    // action.
    if (VentilatorModel->GetVentilatorParameterCurrentValue(action.VentilatorParameterType) ==
        action.ExpectedValue) {
        Q_EMIT circleButtonValueApplied();
    } else {
        CountFailedAction();
    }
}

// --- the slider's hole ---------------------------------------------------------------------------------

void mdlTrainingManager::OnHotButtonVisibility(double visibility) {
    // The hole belongs to the active stage's background mask, so without a stage or that mask
    // there is nothing to open.
    platform::TutorialStage* stage = m_Tutorial ? m_Tutorial->manager().activeStage() : nullptr;
    if (stage == nullptr || stage->highlights.empty()) {
        return;
    }
    mdlUITrainingMask* mask = EntryMask(0);
    if (mask == nullptr || mask->item() == nullptr) {
        return;
    }
    // Only the two ends of the transition matter. Values in between are ignored, so the hole is
    // measured once the slider view is fully shown and closed once it is fully hidden.
    if (visibility == 1.0) {
        auto* view = qobject_cast<QQuickItem*>(VentilatorHotButtonView->parent());
        if (view == nullptr) {
            return;
        }
        qInfo() << "Enable hole in mask for circle buttons slider";
        // The mask works in its own coordinates. An unscaled view of 200 by 100 whose corner lies
        // at (30, 40) inside the mask gives the rectangle (30, 40, 200, 100).
        mask->OpenSliderHole(view->mapRectToItem(mask->item(), QRectF(0, 0, view->width(), view->height())));
    } else if (visibility == 0.0) {
        qInfo() << "Disable hole in mask for circle buttons slider";
        mask->CloseSliderHole();
    }
}

// --- videos --------------------------------------------------------------------------------------------

void mdlTrainingManager::OnClickPlayVideo(int id) {
    const mdlTrainingModuleData* module = Module(id);
    if (module == nullptr) {
        return;
    }
    m_CurrentTrainingModuleDataId = id;
    // A running tutorial uses the same task index, so it goes back to 0 only when none runs, that
    // is, when the tutorial's module id is -1.
    m_CurrentTrainingTaskDataId = m_TutorialModuleId >= 0 ? m_CurrentTrainingTaskDataId : 0;
    if (TrainingVideoSelectorView) {
        TrainingVideoSelectorView->hide();
    }
    if (TrainingVideoPlayerView) {
        TrainingVideoPlayerView->show();
    }
    if (videoManager) {
        videoManager->PlayVideo(TrainingData.VideoFolder, module->VideoFile, id);
    }
    Q_EMIT stateChanged();
}

// Looks only past the current module and does not wrap around. With videos in modules 0 and 2, it
// gives 2 from module 0 and -1 from module 2.
int mdlTrainingManager::FindNextVideoModule() const {
    for (int id = m_CurrentTrainingModuleDataId + 1; id < static_cast<int>(TrainingData.Modules.size());
         ++id) {
        if (TrainingData.Modules[static_cast<std::size_t>(id)].HasVideo) {
            return id;
        }
    }
    return -1;
}

void mdlTrainingManager::OnClickPlayNextVideo() {
    const int next = FindNextVideoModule();
    // Without a later video the click leaves the views and the current module as they are.
    if (next < 0) {
        return;
    }
    const QString file = TrainingData.Modules[static_cast<std::size_t>(next)].VideoFile;
    m_CurrentTrainingModuleDataId += 1;
    if (TrainingVideoSelectorView) {
        TrainingVideoSelectorView->hide();
    }
    if (TrainingVideoPlayerView) {
        TrainingVideoPlayerView->show();
    }
    if (videoManager) {
        videoManager->PlayVideo(TrainingData.VideoFolder, file, m_CurrentTrainingModuleDataId);
    }
    Q_EMIT stateChanged();
}

void mdlTrainingManager::OnAllVideoWatched() {
    if (videoManager) {
        videoManager->OnClickPause();
    }
    // Decides whether a next video can be offered, seen from the module whose video has just
    // ended.
    m_WatchNextEnabled = FindNextVideoModule() >= 0;
    if (TrainingVideoSelectorView) {
        TrainingVideoSelectorView->show();
    }
    if (mdlTrainingModuleData* module = Module(m_CurrentTrainingModuleDataId)) {
        // A watched video counts as one completed task, in the same counter the tutorial uses. The
        // clamp stops repeated viewing from passing the number of tasks: 3 of 3 stays 3, and a
        // module without tasks stays at 0.
        module->CompletedTasks =
            std::clamp(module->CompletedTasks + 1, 0, static_cast<int>(module->Tasks.size()));
        if (mdlTrainingModule* tile = Tile(m_CurrentTrainingModuleDataId)) {
            tile->setCompletedTasks(module->CompletedTasks);
            tile->Refresh();
        }
    }
    Q_EMIT stateChanged();
}

} // namespace pneumora
