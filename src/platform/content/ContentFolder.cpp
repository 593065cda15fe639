/*
 * Turns a content address into a path under one root folder, or into nothing when the address
 * leads out of it. The address is first judged as cleaned text, then by where its links really
 * end.
 */
#include "ContentFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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
    const QString path = root_ + QLatin1Char('/') + cleaned;
    // The check above is lexical; a link inside the folder may still lead out of it.
    const QString resolved = QFileInfo(path).canonicalFilePath();
    // A missing file has no canonical path, so its path is still returned and the caller reports
    // it.
    if (!resolved.isEmpty() && !isInside(resolved)) {
        return std::nullopt;
    }
    return path;
}

bool ContentFolder::isInside(const QString& resolvedPath) const {
    const QString root = QFileInfo(root_).canonicalFilePath();
    // The slash keeps siblings out: /a/content2/x does not match the root /a/content. The root is
    // resolved too, as it may itself be a link.
    return !root.isEmpty() && resolvedPath.startsWith(root + QLatin1Char('/'));
}

} // namespace platform
