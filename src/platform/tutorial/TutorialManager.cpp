/*
 * Plays a tutorial as a chain of calls: start raises its entered event and enters stage 0,
 * enterStage places the highlights and arms the trigger, and completeStage, reached from a click,
 * notify or a direct call, clears them and enters the next stage or ends the tutorial. Listeners
 * may call back in, so after raising an entered or exited event the chain compares generation_
 * with the value it kept and returns if it moved.
 */
#include "TutorialManager.h"

namespace platform {

TutorialManager::TutorialManager(QObject* parent)
    : QObject(parent) {}

TutorialManager::~TutorialManager() {
    disarm();
}

Tutorial& TutorialManager::addTutorial(const QString& name) {
    tutorials_.push_back(std::make_unique<Tutorial>(name));
    return *tutorials_.back();
}

TutorialStage* TutorialManager::activeStage() const {
    if (!playing_ || stageIndex_ < 0 || stageIndex_ >= playing_->stageCount())
        return nullptr;
    return &playing_->stage(stageIndex_);
}

void TutorialManager::start(int index) {
    if (index < 0 || index >= tutorialCount())
        return;
    stop();
    playing_ = &tutorial(index);
    // No stage is active while the tutorial's entered event runs, so completeStage and notify do
    // nothing there.
    stageIndex_ = -1;
    const quint64 run = ++generation_;
    playing_->entered.raise();
    if (run != generation_)
        return;
    if (playing_->stageCount() == 0) {
        Tutorial* ended = playing_;
        playing_ = nullptr;
        ++generation_;
        ended->ended.raise();
        return;
    }
    enterStage(0);
}

void TutorialManager::stop() {
    if (!playing_)
        return;
    disarm();
    // activeStage needs playing_ and stageIndex_, so the highlights are cleared before those are
    // reset.
    if (TutorialStage* stage = activeStage())
        for (HighlightEntry& entry : stage->highlights)
            entry.deactivate();
    playing_ = nullptr;
    stageIndex_ = -1;
    ++generation_;
}

void TutorialManager::enterStage(int index) {
    stageIndex_ = index;
    const quint64 run = ++generation_;
    TutorialStage& stage = playing_->stage(index);
    stage.entered.raise();
    // On a fresh manager, start makes generation 1 and stage 0 makes 2. If an entered listener
    // then completes the stage, its exit makes 3 and stage 1 makes 4; 2 differs from 4, so stage 0
    // places no highlights.
    if (run != generation_)
        return;
    for (HighlightEntry& entry : stage.highlights)
        if (entry.enabled)
            entry.activate(entry.text);
    // Armed before played is raised: a listener may complete the stage there, and arming
    // afterwards would connect the button of a stage already left.
    arm(stage);
    stage.played.raise();
}

void TutorialManager::completeStage() {
    TutorialStage* stage = activeStage();
    if (!stage)
        return;
    disarm();
    for (HighlightEntry& entry : stage->highlights)
        entry.deactivate();
    const quint64 run = ++generation_;
    stage->exited.raise();
    if (run != generation_)
        return;
    if (stageIndex_ + 1 < playing_->stageCount()) {
        enterStage(stageIndex_ + 1);
        return;
    }
    Tutorial* ended = playing_;
    // Cleared before ended is raised, so a listener finds nothing playing and can start another
    // tutorial.
    playing_ = nullptr;
    stageIndex_ = -1;
    ++generation_;
    ended->ended.raise();
}

void TutorialManager::refreshActiveStage() {
    TutorialStage* stage = activeStage();
    if (!stage)
        return;
    for (HighlightEntry& entry : stage->highlights)
        if (entry.enabled)
            entry.activate(entry.text);
    arm(*stage);
    stage->played.raise();
}

void TutorialManager::notify(const QString& name) {
    TutorialStage* stage = activeStage();
    if (stage && stage->trigger.kind == TutorialTrigger::Kind::Notification &&
        stage->trigger.notification == name)
        completeStage();
}

void TutorialManager::arm(TutorialStage& stage) {
    // A refresh arms a stage that may be armed already. The old connection would otherwise outlive
    // its stage, and a later click would end a different one.
    disarm();
    if (stage.trigger.kind != TutorialTrigger::Kind::Button || !stage.trigger.button)
        return;
    buttonConnection_ =
        connect(stage.trigger.button.data(), SIGNAL(clicked()), this, SLOT(onTriggerButtonClicked()));
}

void TutorialManager::disarm() {
    if (buttonConnection_)
        disconnect(buttonConnection_);
    buttonConnection_ = {};
}

void TutorialManager::onTriggerButtonClicked() {
    completeStage();
}

} // namespace platform
