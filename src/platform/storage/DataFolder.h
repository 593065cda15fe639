#pragma once

#include <QString>

namespace platform {

// The folder where the application keeps the files it writes itself (buffers, logs, saved runs),
// apart from the settings. Tests give each run a private one.
class DataFolder {
public:
    // The data folder of a normal run, in the user's data location.
    static QString defaultPath();

    // Creates the folder when it is missing; a folder that cannot be created is logged.
    explicit DataFolder(const QString& path = defaultPath());

    const QString& path() const { return path_; }

    // The path of `name` inside the folder.
    QString filePath(const QString& name) const;

private:
    QString path_;
};

} // namespace platform
