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
        return;
    }
    m_Data = readTutorialData(*json, language);
    platform::Tutorial& tutorial = m_Manager.addTutorial(m_Data.Name);
    for (const TutorialStageData& data : m_Data.Stages) {
        platform::TutorialStage& stage = tutorial.addStage(data.Name);
        if (!data.TriggerButton.isEmpty()) {
            stage.trigger = platform::TutorialTrigger::onButton(FindItem(data.TriggerButton));
        } else if (!data.TriggerNotification.isEmpty()) {
            stage.trigger = platform::TutorialTrigger::onNotification(data.TriggerNotification);
        }
        QQuickItem* target = FindItem(data.Target);
        if (target == nullptr) {
            qWarning().noquote() << "Training stage" << data.Name << "has no target" << data.Target;
        }
        stage.highlights.push_back({Mask ? Mask->m_TutorialModule : nullptr, true, target, {}});
        stage.highlights.push_back({Hint, false, target, data.HintText});
        for (qsizetype index = 0; index < data.Blockers.size() && index < Blockers.size(); ++index) {
            auto* blocker = qobject_cast<mdlUITrainingMask*>(Blockers[index]);
            stage.highlights.push_back(
                {blocker ? blocker->m_TutorialModule : nullptr, true, FindItem(data.Blockers[index]), {}});
        }
    }
}

} // namespace pneumora
