#pragma once

#include "SettingsFile.h"

#include <QString>
#include <memory>
#include <nlohmann/json.hpp>

class QLockFile;

namespace platform {

// The application's key-value settings store: texts, ints, floats and bools under case-sensitive keys.
// Every change is written to the settings file at once (atomically), so what one part of the
// application stores survives a crash and is seen at once by every other part.
//
// A read of an absent key, or of a key that holds another type, gives the caller's fallback; an int
// reads as a float too, but a float never reads as an int.
//
// The store locks its file ("<path>.lock") for its lifetime. A second store on a file locked by another
// process says so once and keeps its changes in memory only, so neither run destroys the other's values.
class SettingsStore {
public:
    // The settings file of a normal run, in the user's configuration folder.
    static QString defaultPath();

    // Opens the store kept in the file at `path`; tests pass a private one.
    explicit SettingsStore(const QString& path = defaultPath());
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    const QString& path() const { return file_.path(); }
    // Another instance holds the file: changes are not written.
    bool isReadOnly() const { return readOnly_; }

    bool has(const QString& key) const;
    void remove(const QString& key);

    QString getString(const QString& key, const QString& fallback = {}) const;
    int getInt(const QString& key, int fallback = 0) const;
    double getFloat(const QString& key, double fallback = 0.0) const;
    bool getBool(const QString& key, bool fallback = false) const;

    void setString(const QString& key, const QString& value);
    void setInt(const QString& key, int value);
    void setFloat(const QString& key, double value);
    void setBool(const QString& key, bool value);

private:
    const nlohmann::json* find(const QString& key) const;
    void store(const QString& key, nlohmann::json value);
    void save();
    std::unique_ptr<QLockFile> takeLock(const QString& path);

    SettingsFile file_;
    bool readOnly_ = false;
    std::unique_ptr<QLockFile> lock_;
    nlohmann::json values_;
};

} // namespace platform
