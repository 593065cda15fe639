/*
 * Carries a load from Loading to its final status and tells those who wait for it. Subclasses
 * report bytes through setBytes and end through succeed or fail; both lead to complete, which
 * ignores a load that is already done. Releasing is a separate way out that drops the waiting
 * callbacks uncalled.
 */
#include "ContentLoad.h"

#include <QDebug>
#include <utility>

namespace platform {

ContentLoad::ContentLoad(QString address)
    : address_(std::move(address)) {}

double ContentLoad::progress() const {
    if (isDone()) {
        return 1.0;
    }
    if (totalBytes_ <= 0) {
        return 0.0;
    }
    return static_cast<double>(loadedBytes_) / static_cast<double>(totalBytes_);
}

void ContentLoad::whenDone(Callback callback) {
    if (isDone()) {
        callback(*this);
        return;
    }
    callbacks_.push_back(std::move(callback));
}

void ContentLoad::setBytes(qint64 loaded, qint64 total) {
    loadedBytes_ = loaded;
    totalBytes_ = total;
}

void ContentLoad::succeed() {
    complete(Status::Succeeded);
}

void ContentLoad::LogFailure(const ContentLoad& load, const ContentFailure& failure) {
    qWarning().noquote()
        << QStringLiteral("Content '%1' failed to load: %2").arg(load.address(), failure.reason);
}

void ContentLoad::fail(const QString& reason, ContentFailure::Kind kind) {
    error_ = reason;
    const ContentFailure failure{kind, reason};
    // The handler runs before the status changes: it finds error() set and the load still Loading.
    if (failureHandler_ != nullptr && *failureHandler_) {
        (*failureHandler_)(*this, failure);
    } else {
        LogFailure(*this, failure);
    }
    complete(Status::Failed);
}

void ContentLoad::markReleased() {
    status_ = Status::Released;
    callbacks_.clear();
}

void ContentLoad::complete(Status status) {
    if (isDone()) {
        return;
    }
    // Set before the callbacks run, so a whenDone call made from one of them is answered at once
    // instead of being stored.
    status_ = status;
    // A callback may start or release other loads, or add a callback here: run a detached list.
    std::vector<Callback> callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (Callback& callback : callbacks) {
        callback(*this);
    }
}

} // namespace platform
