/*
 * Keeps lines of text in a file that stays open and locked between calls, appending batches and
 * handing them back by reading everything and then emptying the file. OpenFileForReadAndWrite has
 * to succeed first: it sets _initialized, and until then an enqueue writes nothing and a dequeue
 * yields an empty list. Either way a given callback runs before the call returns, so a caller
 * waiting on it goes on. CloseFile undoes the opening and also cleans up after a failed one.
 */
#include "FileBufferStorageService.h"

#include "AnalyticsLog.h"

#include <QDir>
#include <QFileInfo>

namespace pneumora {

FileBufferStorageService::FileBufferStorageService(QString storagePath)
    : _storagePath(std::move(storagePath)) {}

FileBufferStorageService::~FileBufferStorageService() {
    CloseFile();
}

// The steps build on one another. The lock file lies in the same folder as the data file, so the
// folder has to exist first, and the data file is not opened until the lock is held.
void FileBufferStorageService::OpenFileForReadAndWrite() {
    const auto fail = [this](const QString& error) {
        qCCritical(analyticsLog).noquote()
            << QStringLiteral("Failed to initialize file storage at %1: %2").arg(_storagePath, error);
        CloseFile();
    };
    if (!QDir().mkpath(QFileInfo(_storagePath).absolutePath())) {
        fail(QStringLiteral("the folder cannot be made"));
        return;
    }
    _lock = std::make_unique<QLockFile>(_storagePath + QStringLiteral(".lock"));
    // The lock is held as long as the file is open, which can be far longer than the 30 seconds
    // after which QLockFile by default takes a lock for stale. Zero switches that age limit off.
    _lock->setStaleLockTime(0);
    if (!_lock->tryLock(0)) {
        fail(QStringLiteral("the file is in use by another instance"));
        return;
    }
    _fileStream = std::make_unique<QFile>(_storagePath);
    if (!_fileStream->open(QIODevice::ReadWrite)) {
        fail(_fileStream->errorString());
        return;
    }
    _initialized = true;
}

void FileBufferStorageService::EnqueueLinesAsync(const QStringList& lines, Done done) {
    if (_initialized) {
        QByteArray text;
        // A line cut short by a crash is ended first, so that it stays one (unreadable) line of its own.
        if (_fileStream->size() > 0 && _fileStream->seek(_fileStream->size() - 1) &&
            _fileStream->read(1) != "\n") {
            text += '\n';
        }
        for (const QString& line : lines) {
            text += line.toUtf8() + '\n';
        }
        // Reading and appending share one file position, so it is moved to the end before the
        // write. A short write counts as a failure.
        if (_fileStream->seek(_fileStream->size()) && _fileStream->write(text) == text.size() &&
            _fileStream->flush()) {
            qCInfo(analyticsLog).noquote()
                << QStringLiteral("DEBUG - FileBufferStorageService: SAVED %1 lines to %2")
                       .arg(lines.size())
                       .arg(_storagePath);
        } else {
            qCCritical(analyticsLog).noquote()
                << QStringLiteral("Failed to persist analytics events: ") + _fileStream->errorString();
        }
    }
    if (done) {
        done();
    }
}

void FileBufferStorageService::DequeueLinesAsync(LinesDone done) {
    QStringList lines;
    if (_initialized) {
        if (!_fileStream->seek(0)) {
            qCCritical(analyticsLog).noquote()
                << QStringLiteral("Failed to load persisted analytics events: ") + _fileStream->errorString();
        } else {
            const QByteArray content = _fileStream->readAll();
            // The newline that ends the last line leaves an empty piece after the split: "a\nb\n"
            // gives "a", "b" and "", and the last is dropped.
            for (const QByteArray& line : content.split('\n')) {
                if (!line.trimmed().isEmpty()) {
                    lines.append(QString::fromUtf8(line));
                }
            }
            if (!content.isEmpty() && !(_fileStream->resize(0) && _fileStream->flush())) {
                qCCritical(analyticsLog).noquote()
                    << QStringLiteral("Failed to load persisted analytics events: ") +
                           _fileStream->errorString();
            }
        }
    }
    done(std::move(lines));
}

void FileBufferStorageService::CloseFile() {
    // The file is closed before the lock is released, so no other instance can get the lock while
    // this one still has the file open.
    _fileStream.reset();
    _lock.reset();
    // A flush that ends after the close must find the file closed, not a dropped stream.
    _initialized = false;
}

QString FileBufferStorageService::GetFileContent() {
    if (!_fileStream) {
        return {};
    }
    const qint64 position = _fileStream->pos();
    if (!_fileStream->seek(0)) {
        qCCritical(analyticsLog).noquote()
            << QStringLiteral("Failed to read file content: %1").arg(_fileStream->errorString());
        return {};
    }
    const QString content = QString::fromUtf8(_fileStream->readAll());
    _fileStream->seek(position);
    return content;
}

void FileBufferStorageService::ResetFilePosition() {
    if (_fileStream) {
        _fileStream->seek(0);
    }
}

} // namespace pneumora
