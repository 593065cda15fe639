#include "ContentFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {

QString ContentFolder::defaultPath() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../content"));
}

ContentFolder::ContentFolder(const QString& root)
    : root_(QDir(root).absolutePath()) {}

std::optional<QString> ContentFolder::filePath(const QString& address) const {
    if (address.isEmpty() || QDir::isAbsolutePath(address) || address.startsWith(QLatin1Char('/'))) {
        return std::nullopt;
    }
    const QString cleaned = QDir::cleanPath(address);
    if (cleaned == QStringLiteral("..") || cleaned.startsWith(QStringLiteral("../"))) {
        return std::nullopt;
    }
    return root_ + QLatin1Char('/') + cleaned;
}

} // namespace platform
