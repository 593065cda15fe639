#pragma once

#include <QString>
#include <nlohmann/json.hpp>

namespace platform {

// Reads and writes the settings file: one JSON object whose members are the keys. A JSON integer is an
// int, a number with a fraction a float, true/false a bool and a string a text, so a value comes back
// with the type it was stored with. Writes go through QSaveFile: a crash or a full disk leaves the
// previous file whole.
class SettingsFile {
public:
    explicit SettingsFile(QString path);

    const QString& path() const { return path_; }

    // The largest settings file read; the store's own files stay far below it.
    static constexpr qint64 kMaximumBytes = 1024 * 1024;

    // The stored values, or an empty object when the file is absent. A file that cannot be parsed, is
    // not a flat object of texts, numbers and bools, or is larger than kMaximumBytes is logged with its
    // name and moved aside to "<path>.corrupt" (".corrupt.2", ".3" ... when that exists), so the next
    // write destroys nothing someone may still want to recover.
    nlohmann::json read() const;

    // Replaces the file with the given values, written compactly; false (and a log line) when it could
    // not be written.
    bool write(const nlohmann::json& values) const;

private:
    void refuse(const QString& why) const;
    QString freeAsidePath() const;

    QString path_;
};

} // namespace platform
