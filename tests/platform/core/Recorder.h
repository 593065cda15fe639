#pragma once

// A component that writes each hook it receives into a shared journal as "label:hook", and lets a test
// react inside a hook (to deactivate, destroy or start something from there).

#include "Component.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <string>
#include <vector>

class Recorder : public platform::Component {
    Q_OBJECT
    Q_PROPERTY(QString label MEMBER label_)
    Q_PROPERTY(bool recordFrames MEMBER recordFrames_)

public:
    using Reaction = std::function<void(Recorder& recorder, const std::string& hook)>;

    explicit Recorder(QObject* parent = nullptr);

    static std::vector<std::string>& journal();
    static void setReaction(Reaction reaction);
    static void registerType();

    QString label() const { return label_; }
    void setLabel(const QString& label) { label_ = label; }
    void setRecordFrames(bool record) { recordFrames_ = record; }

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override { record("created"); }
    void onEnabled() override { record("enabled"); }
    void onStarted() override { record("started"); }
    void onFixedUpdate(double seconds) override;
    void onUpdate(double seconds) override;
    void onLateUpdate(double seconds) override;
    void onDisabled() override { record("disabled"); }
    void onDestroyed() override { record("destroyed"); }

private:
    void record(const std::string& hook);

    QString label_;
    bool recordFrames_ = false;
};
