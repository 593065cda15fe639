/*
 * Keeps the settings in memory as one JSON object, loaded once when the store opens. The getters
 * look a key up through find and check the stored type before converting. The setters all go
 * through store, which changes the object and then saves the whole of it through the settings
 * file, unless another instance held the lock at opening.
 */
#include "SettingsStore.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <limits>
#include <utility>

namespace platform {

QString SettingsStore::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/settings.json");
}

// Members are initialised in declaration order, and that order matters: readOnly_ gets its false
// before takeLock may set it to true, and the lock is taken before the read, so no other instance
// that honours it writes between the two.
SettingsStore::SettingsStore(const QString& path)
    : file_(path)
    , lock_(takeLock(path))
    , values_(file_.read()) {}

// Defined here because unique_ptr needs the complete QLockFile, which the header only declares.
// Destroying it releases the lock.
SettingsStore::~SettingsStore() = default;

// Two instances on one file would each write their own values over the other's. The first one holds the
// lock for its whole run; a lock left by a process that died is taken over.
std::unique_ptr<QLockFile> SettingsStore::takeLock(const QString& path) {
    // The lock file lies beside the settings file, so the folder must exist before locking; on a
    // first run it may not.
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    if (lock->tryLock(0)) {
        return lock;
    }
    if (lock->error() == QLockFile::LockFailedError) {
        readOnly_ = true;
        qWarning().noquote() << "Settings file" << path
                             << "is in use by another instance: this one runs without writing its settings.";
    }
    return nullptr;
}

bool SettingsStore::has(const QString& key) const {
    return find(key) != nullptr;
}

void SettingsStore::remove(const QString& key) {
    if (values_.erase(key.toStdString()) > 0) {
        save();
    }
}

QString SettingsStore::getString(const QString& key, const QString& fallback) const {
    const nlohmann::json* value = find(key);
    if (value == nullptr || !value->is_string()) {
        return fallback;
    }
    return QString::fromStdString(value->get<std::string>());
}

int SettingsStore::getInt(const QString& key, int fallback) const {
    const nlohmann::json* value = find(key);
    if (value == nullptr || !value->is_number_integer()) {
        return fallback;
    }
    // A hand-edited file may hold a number that no int can carry.
    const auto number = value->get<std::int64_t>();
    // For example, 3000000000 is above 2147483647 and gives the fallback, where the cast would
    // yield a different number.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        return fallback;
    }
    return static_cast<int>(number);
}

double SettingsStore::getFloat(const QString& key, double fallback) const {
    const nlohmann::json* value = find(key);
    if (value == nullptr || !value->is_number()) {
        return fallback;
    }
    return value->get<double>();
}

bool SettingsStore::getBool(const QString& key, bool fallback) const {
    const nlohmann::json* value = find(key);
    if (value == nullptr || !value->is_boolean()) {
        return fallback;
    }
    return value->get<bool>();
}

void SettingsStore::setString(const QString& key, const QString& value) {
    store(key, value.toStdString());
}
void SettingsStore::setInt(const QString& key, int value) {
    store(key, value);
}
void SettingsStore::setFloat(const QString& key, double value) {
    store(key, value);
}
void SettingsStore::setBool(const QString& key, bool value) {
    store(key, value);
}

// The pointer leads into values_ and is valid only while that entry stays, so the getters use it
// at once.
const nlohmann::json* SettingsStore::find(const QString& key) const {
    const auto found = values_.find(key.toStdString());
    return found == values_.end() ? nullptr : &*found;
}

void SettingsStore::store(const QString& key, nlohmann::json value) {
    // For a new key, operator[] inserts a null. Its type differs from that of a text, number or
    // bool, so the first value of a key is saved.
    nlohmann::json& slot = values_[key.toStdString()];
    // Same value and same type: nothing to write. (json's == treats 1 and 1.0 as equal, so compare types.)
    if (slot.type() == value.type() && slot == value) {
        return;
    }
    slot = std::move(value);
    save();
}

void SettingsStore::save() {
    if (!readOnly_) {
        file_.write(values_);
    }
}

} // namespace platform
