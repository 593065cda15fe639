#pragma once

#include "Component.h"
#include "ScenarioManager.h"

#include <QFileDialog>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace platform {
class Input;
}

namespace pneumora {

// Ctrl+Alt+O (either Control, either Alt) opens a file dialog for scenario files; the chosen ones are
// handed to the scenario manager, so that they join the patient panel's condition list. A file is loaded
// at most once per run.
class mdlRuntimeScenarioLoader : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(RuntimeScenarioLoader)
    Q_PROPERTY(bool active MEMBER Active)
    Q_PROPERTY(pneumora::mdlScenarioManager* scenarioManager MEMBER scenarioManager)

public:
    using platform::Component::Component;
    ~mdlRuntimeScenarioLoader() override;

    bool Active = false;
    QPointer<mdlScenarioManager> scenarioManager;
    QStringList ScenarioPathList;

    Q_INVOKABLE void OnOpenAddFilesDialog();
    // The dialog while it is open, for the ones who drive it without a person.
    QFileDialog* dialog() const { return dialog_; }
    // What the dialog's close hands on: loads the paths not loaded before.
    void OnDialogClosed(bool success, const QStringList& paths);

protected:
    void inject(platform::Injector& injector) override;
    void onStarted() override;
    void onUpdate(double seconds) override;
    void onDestroyed() override;

private:
    bool chordPressed() const;

    platform::Input* input_ = nullptr;
    QPointer<QFileDialog> dialog_;
};

} // namespace pneumora
