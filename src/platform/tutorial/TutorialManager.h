#pragma once

// Plays at most one tutorial at a time. Starting one while another plays stops the other first.
// Stopping ends the playing tutorial where it is: the active stage's highlights go, and neither its exit
// nor the tutorial's end is announced. A listener may start, stop or notify from inside a notification;
// the sequence that raised it then goes no further.

#include "Tutorial.h"

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

namespace platform {

class TutorialManager : public QObject {
    Q_OBJECT

public:
    explicit TutorialManager(QObject* parent = nullptr);
    ~TutorialManager() override;

    Tutorial& addTutorial(const QString& name);
    int tutorialCount() const { return static_cast<int>(tutorials_.size()); }
    Tutorial& tutorial(int index) { return *tutorials_.at(static_cast<std::size_t>(index)); }

    bool isPlaying() const { return playing_ != nullptr; }
    Tutorial* playing() const { return playing_; }
    int activeStageIndex() const { return playing_ ? stageIndex_ : -1; }
    TutorialStage* activeStage() const;

    void start(int index);
    void stop();
    // Ends the active stage when its trigger waits for this notification.
    void notify(const QString& name);
    // Ends the active stage whatever its trigger.
    void completeStage();
    // Places the active stage's enabled highlights, arms its trigger and announces it played again, for
    // a target or trigger button that was set on the stage after it was entered.
    void refreshActiveStage();

private:
    void enterStage(int index);
    void arm(TutorialStage& stage);
    void disarm();

private Q_SLOTS:
    void onTriggerButtonClicked();

private:
    std::vector<std::unique_ptr<Tutorial>> tutorials_;
    Tutorial* playing_ = nullptr;
    int stageIndex_ = -1;
    // Counts every change of stage or tutorial, so a sequence sees that a listener moved on.
    quint64 generation_ = 0;
    QMetaObject::Connection buttonConnection_;
};

} // namespace platform
