#pragma once

// Step-by-step tutorials: a tutorial is an ordered list of stages; a stage is entered, its enabled
// highlight entries are placed over their targets, it plays, and it waits for its trigger (a click on a
// given button, a named notification, or nothing: then only `TutorialManager::completeStage` ends it).
// When the trigger fires the stage's highlights go, it exits, and the next stage is entered; the
// tutorial's end follows the last stage's exit.

#include "Event.h"
#include "HighlightModule.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

namespace platform {

struct TutorialTrigger {
    enum class Kind { None, Button, Notification };
    Kind kind = Kind::None;
    QPointer<QObject> button; // any object with a clicked() signal
    QString notification;

    static TutorialTrigger onButton(QObject* button) { return {Kind::Button, button, {}}; }
    static TutorialTrigger onNotification(const QString& name) { return {Kind::Notification, {}, name}; }
};

struct HighlightEntry {
    QPointer<HighlightModule> module;
    bool enabled = true;
    QPointer<QObject> target;
    QString text;

    bool hasModule() const { return !module.isNull(); }
    bool isInUse() const { return module && module->isInUse(); }
    void activate(const QString& withText);
    void deactivate();
};

class TutorialStage {
public:
    explicit TutorialStage(QString name)
        : name_(std::move(name)) {}

    const QString& name() const { return name_; }
    TutorialTrigger trigger;
    std::vector<HighlightEntry> highlights;

    Event<> entered;
    Event<> played;
    Event<> exited;

private:
    QString name_;
};

class Tutorial {
public:
    explicit Tutorial(QString name)
        : name_(std::move(name)) {}

    const QString& name() const { return name_; }
    TutorialStage& addStage(const QString& name);
    int stageCount() const { return static_cast<int>(stages_.size()); }
    TutorialStage& stage(int index) { return *stages_.at(static_cast<std::size_t>(index)); }

    Event<> entered;
    Event<> ended;

private:
    QString name_;
    std::vector<std::unique_ptr<TutorialStage>> stages_;
};

} // namespace platform
