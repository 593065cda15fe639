#pragma once

#include "AnalyticsInterfaces.h"

#include <QFile>
#include <QLockFile>
#include <memory>

namespace pneumora {

// The buffer file of batches that could not be posted: UTF-8, one event per line, only ever appended to or
// emptied as a whole. The file is held (with a lock file beside it) from opening to closing, so no other
// instance of the application writes it meanwhile. Each operation finishes inside its call, so two flushes
// in flight never interleave their reads, cuts and appends; a batch is written with one write, so a
// process killed meanwhile leaves whole lines.
class FileBufferStorageService final : public IBufferStorageService {
public:
    explicit FileBufferStorageService(QString storagePath);
    ~FileBufferStorageService() override;

    void OpenFileForReadAndWrite();
    void EnqueueLinesAsync(const QStringList& lines, Done done = {}) override;
    void DequeueLinesAsync(LinesDone done) override;
    void CloseFile();
    void Dispose() override { CloseFile(); }

    // The whole file as text (for inspection); the position is kept.
    QString GetFileContent();
    void ResetFilePosition();
    bool IsInitialized() const { return _initialized; }

private:
    QString _storagePath;
    std::unique_ptr<QLockFile> _lock;
    std::unique_ptr<QFile> _fileStream;
    bool _initialized = false;
};

} // namespace pneumora
