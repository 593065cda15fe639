#pragma once

#include "Component.h"
#include "TrainingData.h"
#include "TutorialManager.h"
#include "mdlUITrainingMask.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The tutorial of the clinical case, built from its data asset when the scene is created: one stage per
// action, each with its highlight entries by position: 0 the mask with the hole over the stage's
// target, 1 the hint beside it (shown on request), 2 and later blockers over what must not be touched.
// A stage ends on a click of its trigger button or on its named notification ("Confirm",
// "CircleButtonValueApplied"), which the scene sends through `notify`. Targets are found by objectName
// under `searchRoot`: at the start, or, for one in a window whose content is made at its first opening,
// when its stage comes.
class mdlTrainingTutorial : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(TrainingTutorial)
    Q_PROPERTY(QString tutorial MEMBER Address)
    Q_PROPERTY(pneumora::mdlUITrainingMask* mask MEMBER Mask)
    Q_PROPERTY(platform::HighlightModule* hint MEMBER Hint)
    Q_PROPERTY(QList<QObject*> blockers MEMBER Blockers)
    Q_PROPERTY(QQuickItem* searchRoot MEMBER SearchRoot)
    Q_PROPERTY(int stageCount READ stageCount CONSTANT)

public:
    using platform::Component::Component;

    QString Address;
    QPointer<mdlUITrainingMask> Mask;
    QPointer<platform::HighlightModule> Hint;
    QList<QObject*> Blockers;
    QPointer<QQuickItem> SearchRoot;

    platform::TutorialManager& manager() { return m_Manager; }
    const TutorialData& data() const { return m_Data; }
    int stageCount() const;
    // The authored hint of the active stage, or empty.
    QString ActiveHintText() const;
    QQuickItem* FindItem(const QString& objectName) const;

    Q_INVOKABLE void notify(const QString& name) { m_Manager.notify(name); }

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onUpdate(double seconds) override;

private:
    void Build(const QString& language);
    // Finds the stage's targets, trigger button and blockers that are not found yet; whether all are.
    bool FindStageItems(platform::TutorialStage& stage, const TutorialStageData& data) const;

    // How many frames after its start a stage looks for what it misses.
    static constexpr int kSearchFrames = 60;

    platform::TutorialManager m_Manager;
    TutorialData m_Data;
    platform::Injector* m_Injector = nullptr;
    int m_SearchFrames = 0;
};

} // namespace pneumora
