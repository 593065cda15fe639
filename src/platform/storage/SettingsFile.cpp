#include "SettingsFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <utility>

namespace platform {

SettingsFile::SettingsFile(QString path)
    : path_(std::move(path)) {}

nlohmann::json SettingsFile::read() const {
    QFile file(path_);
    if (!file.exists()) {
        return nlohmann::json::object();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Settings file" << path_ << "cannot be read (" << file.errorString()
                             << "): default settings are used.";
        return nlohmann::json::object();
    }
    const QByteArray bytes = file.readAll();
    file.close();
    nlohmann::json values = nlohmann::json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (values.is_discarded() || !values.is_object()) {
        qWarning().noquote() << "Settings file" << path_
                             << "is not a JSON object: default settings are used and the file is kept as"
                             << path_ + QStringLiteral(".corrupt");
        moveAside();
        return nlohmann::json::object();
    }
    return values;
}

bool SettingsFile::write(const nlohmann::json& values) const {
    const QFileInfo info(path_);
    if (!QDir().mkpath(info.absolutePath())) {
        qWarning().noquote() << "Settings folder" << info.absolutePath() << "cannot be created.";
        return false;
    }
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning().noquote() << "Settings file" << path_ << "cannot be written:" << file.errorString();
        return false;
    }
    const std::string text = values.dump(2) + '\n';
    file.write(text.data(), static_cast<qint64>(text.size()));
    if (!file.commit()) {
        qWarning().noquote() << "Settings file" << path_ << "cannot be written:" << file.errorString();
        return false;
    }
    return true;
}

void SettingsFile::moveAside() const {
    const QString aside = path_ + QStringLiteral(".corrupt");
    QFile::remove(aside);
    if (!QFile::rename(path_, aside)) {
        qWarning().noquote() << "Settings file" << path_ << "cannot be moved aside to" << aside;
    }
}

} // namespace platform
