/*
 * Builds one tutorial from a JSON asset when the component is created, with a manager stage for
 * each data stage in the same order, so one index serves both lists. FindStageItems fills in the
 * buttons and targets by objectName. What is missing is searched again when the stage is entered,
 * then on each update while m_SearchFrames is above 0, and the active stage is refreshed when that
 * search ends.
 */
#include "mdlTrainingTutorial.h"

#include "ContentLoader.h"
#include "DIManager.h"
#include "Injector.h"
#include "LocalizationModel.h"
#include "SceneTree.h"
#include "mdlUITrainingMask.h"

#include <QLoggingCategory>

namespace pneumora {

void mdlTrainingTutorial::inject(platform::Injector& injector) {
    m_Injector = &injector;
}

int mdlTrainingTutorial::stageCount() const {
    return static_cast<int>(m_Data.Stages.size());
}

QString mdlTrainingTutorial::ActiveHintText() const {
    const int index = m_Manager.activeStageIndex();
    // The index is negative while no stage is active, which gives an empty hint.
    return index < 0 || index >= static_cast<int>(m_Data.Stages.size())
               ? QString()
               : m_Data.Stages[static_cast<std::size_t>(index)].HintText;
}

QQuickItem* mdlTrainingTutorial::FindItem(const QString& objectName) const {
    if (SearchRoot.isNull() || objectName.isEmpty()) {
        return nullptr;
    }
    return qobject_cast<QQuickItem*>(
        platform::SceneTree::findByName(SearchRoot, objectName, platform::Inactive::Include));
}

void mdlTrainingTutorial::onCreated() {
    QString language = QStringLiteral("en");
    // Without an injector or a DIManager the language stays English.
    if (auto* root = m_Injector == nullptr ? nullptr : m_Injector->find<DIManager>()) {
        language = root->LocalizationAppModel().GetCurrentLocaleInfoCode();
    }
    Build(language);
}

void mdlTrainingTutorial::Build(const QString& language) {
    const auto* content = m_Injector == nullptr ? nullptr : m_Injector->find<platform::ContentLoader>();
    const auto json = content == nullptr ? std::nullopt : content->readJsonNow(Address);
    if (!json) {
        qWarning().noquote() << "The training tutorial" << Address << "could not be read";
        // The manager then holds no tutorial, so its users must check tutorialCount first.
        return;
    }
    m_Data = readTutorialData(*json, language);
    platform::Tutorial& tutorial = m_Manager.addTutorial(m_Data.Name);
    for (std::size_t index = 0; index < m_Data.Stages.size(); ++index) {
        const TutorialStageData& data = m_Data.Stages[index];
        platform::TutorialStage& stage = tutorial.addStage(data.Name);
        // A trigger button wins over a notification; FindStageItems sets the button trigger.
        if (!data.TriggerNotification.isEmpty() && data.TriggerButton.isEmpty()) {
            stage.trigger = platform::TutorialTrigger::onNotification(data.TriggerNotification);
        }
        // Entries are pushed even when their module is null, because other code addresses them by
        // position: 0 the mask, 1 the hint, 2 onwards the blockers.
        stage.highlights.push_back({Mask ? Mask->m_TutorialModule : nullptr, true, nullptr, {}});
        stage.highlights.push_back({Hint, false, nullptr, data.HintText});
        // Stops at the shorter list: three blocker names with two masks give two entries, at
        // positions 2 and 3.
        for (qsizetype blocker = 0; blocker < data.Blockers.size() && blocker < Blockers.size(); ++blocker) {
            auto* mask = qobject_cast<mdlUITrainingMask*>(Blockers[blocker]);
            stage.highlights.push_back({mask ? mask->m_TutorialModule : nullptr, true, nullptr, {}});
        }
        FindStageItems(stage, data);
        // What lies in a window whose content is made at its first opening is found once it is there:
        // at the stage's start, or in the frames after it, while the window opens.
        stage.entered.subscribe(
            [this, &stage, index] {
                m_SearchFrames = FindStageItems(stage, m_Data.Stages[index]) ? 0 : kSearchFrames;
            },
            this);
    }
}

void mdlTrainingTutorial::onUpdate(double) {
    if (m_SearchFrames <= 0) {
        return;
    }
    const int index = m_Manager.activeStageIndex();
    platform::TutorialStage* stage = m_Manager.activeStage();
    // The tutorial may have ended or moved on during the search; then there is nothing left to
    // look for.
    if (stage == nullptr || index >= static_cast<int>(m_Data.Stages.size())) {
        m_SearchFrames = 0;
        return;
    }
    const TutorialStageData& data = m_Data.Stages[static_cast<std::size_t>(index)];
    const bool found = FindStageItems(*stage, data);
    // The countdown drops only after a failed search, so the 60th failure in a row gives up.
    // Either way the stage is refreshed once, which also applies the items found so far.
    if (found || --m_SearchFrames == 0) {
        m_SearchFrames = 0;
        if (stage->highlights[0].target.isNull()) {
            qWarning().noquote() << "Training stage" << data.Name << "has no target" << data.Target;
        }
        m_Manager.refreshActiveStage();
    }
}

bool mdlTrainingTutorial::FindStageItems(platform::TutorialStage& stage,
                                         const TutorialStageData& data) const {
    bool found = true;
    const auto find = [this, &found](QPointer<QObject>& item, const QString& name) {
        // Items already found are kept, including the button and targets
        // mdlTrainingVentilatorSelector puts in, while one destroyed since is null again and
        // looked up anew. An empty name does not count as missing.
        if (item.isNull() && !name.isEmpty()) {
            item = FindItem(name);
            found = found && !item.isNull();
        }
    };
    if (!data.TriggerButton.isEmpty()) {
        // Made only once, as a new trigger would drop a button found earlier.
        if (stage.trigger.kind != platform::TutorialTrigger::Kind::Button) {
            stage.trigger = platform::TutorialTrigger::onButton(nullptr);
        }
        find(stage.trigger.button, data.TriggerButton);
    }
    find(stage.highlights[0].target, data.Target);
    find(stage.highlights[1].target, data.Target);
    for (std::size_t blocker = 2; blocker < stage.highlights.size(); ++blocker) {
        // Blocker entries start at position 2, so entry 3 takes its name from data.Blockers[1].
        find(stage.highlights[blocker].target, data.Blockers[static_cast<qsizetype>(blocker - 2)]);
    }
    return found;
}

} // namespace pneumora
