/*
 * Turns lifecycle hooks into "label:hook" lines in one process-wide journal, then hands each hook
 * to the reaction a test has set.
 */
#include "Recorder.h"

#include <QtQml/qqml.h>

namespace {

Recorder::Reaction& reaction() {
    static Recorder::Reaction current;
    return current;
}

} // namespace

Recorder::Recorder(QObject* parent)
    : platform::Component(parent) {}

std::vector<std::string>& Recorder::journal() {
    static std::vector<std::string> entries;
    return entries;
}

void Recorder::setReaction(Reaction newReaction) {
    reaction() = std::move(newReaction);
}

void Recorder::registerType() {
    // A function-local static runs its initialiser once, so repeated calls register the type a
    // single time.
    static const bool registered = [] {
        qmlRegisterType<Recorder>("Pneumora.Test", 1, 0, "Recorder");
        return true;
    }();
    Q_UNUSED(registered)
}

void Recorder::inject(platform::Injector&) {
    record("injected");
}

void Recorder::onFixedUpdate(double) {
    if (recordFrames_) {
        record("fixedUpdate");
    }
}

void Recorder::onUpdate(double) {
    if (recordFrames_) {
        record("update");
    }
}

void Recorder::onLateUpdate(double) {
    if (recordFrames_) {
        record("lateUpdate");
    }
}

void Recorder::record(const std::string& hook) {
    // The entry goes in before the reaction runs, so hooks the reaction sets off are journalled
    // after it.
    journal().push_back(label_.toStdString() + ":" + hook);
    if (reaction()) {
        reaction()(*this, hook);
    }
}
