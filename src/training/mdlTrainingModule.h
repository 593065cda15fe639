#pragma once

// The state of one of the trainer's menu and overlay widgets: it sits on its QML item, which binds its
// look to these fields; the training manager writes the fields and listens to the clicks.

#include "Component.h"
#include "mdlTrainingModuleVideoPreview.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// A tile of the training menu: the module's name, its task counter and progress ring, and the part that
// expands with the description, the time hint, the video preview and the start buttons.
class mdlTrainingModule : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(TrainingModule)
    Q_PROPERTY(QString name MEMBER Name NOTIFY changed)
    Q_PROPERTY(QString description MEMBER Description NOTIFY changed)
    Q_PROPERTY(QString timeHint MEMBER TimeHint NOTIFY changed)
    Q_PROPERTY(int completedTasks READ completedTasks WRITE setCompletedTasks NOTIFY changed)
    Q_PROPERTY(int numberOfTasks MEMBER NumberOfTasks NOTIFY changed)
    Q_PROPERTY(bool showContent MEMBER ShowContent NOTIFY changed)
    Q_PROPERTY(bool showVideo MEMBER ShowVideo NOTIFY changed)
    Q_PROPERTY(bool showTimeHint MEMBER ShowTimeHint NOTIFY changed)
    Q_PROPERTY(bool showButtons MEMBER ShowButtons NOTIFY changed)
    Q_PROPERTY(bool showTaskProgress MEMBER ShowTaskProgress NOTIFY changed)
    Q_PROPERTY(pneumora::mdlTrainingModuleVideoPreview* videoPreview MEMBER VideoPreview NOTIFY changed)
    // What the look shows, as refreshed.
    Q_PROPERTY(QString taskCounter READ taskCounter NOTIFY refreshed)
    Q_PROPERTY(bool completeShown READ completeShown NOTIFY refreshed)
    Q_PROPERTY(bool incompleteShown READ incompleteShown NOTIFY refreshed)
    Q_PROPERTY(double progressAngle READ progressAngle NOTIFY refreshed)

public:
    using platform::Component::Component;

    QString Name;
    QString Description;
    QString TimeHint;
    int CompletedTasks = 0;
    int NumberOfTasks = 0;
    bool ShowContent = false;
    bool ShowVideo = false;
    bool ShowTimeHint = false;
    bool ShowButtons = true;
    bool ShowTaskProgress = true;
    QPointer<mdlTrainingModuleVideoPreview> VideoPreview;
    QPointer<mdlTrainingModuleVideoPreview> VideoSelectorPreview;

    int completedTasks() const { return CompletedTasks; }
    void setCompletedTasks(int tasks);
    QString taskCounter() const { return m_TaskCounter; }
    bool completeShown() const { return m_CompleteShown; }
    bool incompleteShown() const { return m_IncompleteShown; }
    double progressAngle() const { return m_ProgressAngle; }

    Q_INVOKABLE void ToggleContent();
    // Applies the fields to what the look shows: the counter (clamping the tasks done), the ring and
    // the previews' completion.
    Q_INVOKABLE void Refresh();

    Q_INVOKABLE void clickExpand() { Q_EMIT expandClicked(); }
    Q_INVOKABLE void clickContent() { Q_EMIT contentClicked(); }
    Q_INVOKABLE void clickStartNew() { Q_EMIT startNewClicked(); }
    Q_INVOKABLE void clickResume() { Q_EMIT resumeClicked(); }

Q_SIGNALS:
    void changed();
    void refreshed();
    void expandClicked();
    void contentClicked();
    void startNewClicked();
    void resumeClicked();

protected:
    void onStarted() override { Refresh(); }
    void onUpdate(double) override { Refresh(); }

private:
    QString m_TaskCounter;
    bool m_CompleteShown = false;
    bool m_IncompleteShown = false;
    double m_ProgressAngle = 0.0;
};

} // namespace pneumora
