#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class ContentLoad;

// Why a load failed, as the content system reports it to its failure handler: an address that names no
// content (outside the content folder, or no such file), or any other failure (unreadable, malformed,
// a scene that does not compile, a lost download).
struct ContentFailure {
    enum class Kind { InvalidAddress, Other };
    Kind kind = Kind::Other;
    QString reason;
};

// The content system's handler of failures. Without one installed, every failure is logged as a warning.
using ContentFailureHandler = std::function<void(const ContentLoad& load, const ContentFailure& failure)>;

// One piece of content being loaded by address: its status, its progress and, when it failed, why.
// Loads advance only on frames (ContentLoader::advance), so a routine that waits frame by frame sees
// the same sequence in a test as in a run.
class ContentLoad {
public:
    // The warning a failure gives when no other handler is installed.
    static void LogFailure(const ContentLoad& load, const ContentFailure& failure);

    enum class Status { Loading, Succeeded, Failed, Released };
    using Callback = std::function<void(ContentLoad&)>;

    explicit ContentLoad(QString address);
    virtual ~ContentLoad() = default;
    ContentLoad(const ContentLoad&) = delete;
    ContentLoad& operator=(const ContentLoad&) = delete;

    const QString& address() const { return address_; }
    Status status() const { return status_; }
    bool isDone() const { return status_ != Status::Loading; }
    bool succeeded() const { return status_ == Status::Succeeded; }
    // The reason of a failure, as logged.
    const QString& error() const { return error_; }
    // The failure was a lost transfer (what a download can suffer), not a fault of the content itself.
    bool lostInTransfer() const { return lostInTransfer_; }

    // 0 to 1; 1 once done.
    double progress() const;
    qint64 totalBytes() const { return totalBytes_; }
    qint64 loadedBytes() const { return loadedBytes_; }

    // Called once when the load succeeds or fails, in the order added; at once when it is already done.
    void whenDone(Callback callback);

protected:
    void setBytes(qint64 loaded, qint64 total);
    void succeed();
    // Reports the failure to the loader's failure handler (by default: a warning with the address), then
    // completes.
    void fail(const QString& reason, ContentFailure::Kind kind = ContentFailure::Kind::Other);
    // Drops what was loaded; a released load neither succeeds nor fails any more.
    void markReleased();

private:
    friend class ContentLoader;
    void complete(Status status);

    // Shared with the loader that made this load, so that a handler installed later still applies.
    std::shared_ptr<ContentFailureHandler> failureHandler_;

    QString address_;
    Status status_ = Status::Loading;
    QString error_;
    bool lostInTransfer_ = false;
    qint64 loadedBytes_ = 0;
    qint64 totalBytes_ = 0;
    std::vector<Callback> callbacks_;
};

} // namespace platform
