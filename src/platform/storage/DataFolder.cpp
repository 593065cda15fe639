/*
 * Makes the folder path absolute once, so later file paths do not depend on the working directory;
 * a failed creation only logs and leaves the path set.
 */
#include "DataFolder.h"

#include <QDebug>
#include <QDir>
#include <QStandardPaths>

namespace platform {

QString DataFolder::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

DataFolder::DataFolder(const QString& path)
    : path_(QDir(path).absolutePath()) {
    if (!QDir().mkpath(path_)) {
        qWarning().noquote() << "Data folder" << path_ << "cannot be created.";
    }
}

QString DataFolder::filePath(const QString& name) const {
    return QDir(path_).filePath(name);
}

} // namespace platform
