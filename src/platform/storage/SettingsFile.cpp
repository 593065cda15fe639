/*
 * Reads and writes settings as one flat JSON object. Reading answers every handled failure with an
 * empty object: a file that cannot be opened stays in place, while one that is too large,
 * malformed or nested is first renamed aside, if possible, so that the next write does not replace
 * it. Writing goes to a temporary file that takes the old one's place only on commit.
 */
#include "SettingsFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <utility>

namespace platform {

namespace {

// The store holds a flat object of texts, numbers and bools; anything nested was not written by it.
bool isFlatObject(const nlohmann::json& values) {
    if (!values.is_object()) {
        return false;
    }
    // An empty object passes, as does {"a": 1}; {"a": [1]} and {"a": null} do not.
    for (const auto& [key, value] : values.items()) {
        if (!value.is_primitive() || value.is_null()) {
            return false;
        }
    }
    return true;
}

} // namespace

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
    // Checked before readAll, so an oversized file is never loaded into memory. The file is closed
    // before refuse because Windows can deny renaming an open file.
    if (file.size() > kMaximumBytes) {
        file.close();
        refuse(QStringLiteral("is larger than 1 MB"));
        return nlohmann::json::object();
    }
    const QByteArray bytes = file.readAll();
    file.close();
    // The last argument turns exceptions off, so malformed text, an empty file included, gives a
    // discarded value. Valid JSON such as [1, 2] parses and is caught by the object test.
    nlohmann::json values = nlohmann::json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (values.is_discarded() || !values.is_object()) {
        refuse(QStringLiteral("is not a JSON object"));
        return nlohmann::json::object();
    }
    // Only the top level is looked at: the parser and the destructor do not recurse, but writing a deeply
    // nested value back out would.
    if (!isFlatObject(values)) {
        refuse(QStringLiteral("nests values deeper than a flat list of settings"));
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
    // The values must be flat: nothing is checked here, and the next read would set a nested file
    // aside.
    const std::string text = values.dump() + '\n';
    file.write(text.data(), static_cast<qint64>(text.size()));
    // Commit also fails when the write before it failed, so that result needs no test of its own;
    // the old file then stays.
    if (!file.commit()) {
        qWarning().noquote() << "Settings file" << path_ << "cannot be written:" << file.errorString();
        return false;
    }
    return true;
}

void SettingsFile::refuse(const QString& why) const {
    const QString aside = freeAsidePath();
    qWarning().noquote() << "Settings file" << path_ << why
                         << QStringLiteral(": default settings are used and the file is kept as") << aside;
    if (!QFile::rename(path_, aside)) {
        qWarning().noquote() << "Settings file" << path_ << "cannot be moved aside to" << aside;
    }
}

// "<path>.corrupt", then "<path>.corrupt.2", ".3" ...: an earlier copy is never overwritten.
QString SettingsFile::freeAsidePath() const {
    const QString first = path_ + QStringLiteral(".corrupt");
    QString aside = first;
    // With ".corrupt" and ".corrupt.2" present, the loop tries 2, finds it taken, and ends with
    // ".corrupt.3".
    for (int number = 2; QFileInfo::exists(aside); ++number) {
        aside = first + QLatin1Char('.') + QString::number(number);
    }
    return aside;
}

} // namespace platform
