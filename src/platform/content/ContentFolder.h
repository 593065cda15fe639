#pragma once

#include <QString>
#include <optional>

namespace platform {

// The packaged content folder: scenes, data assets, translations, sounds and pictures, addressed by
// their path relative to the folder ("scenes/First.qml", "configs/runtime-config.prod.json").
//
// The build links build/content to the source's content/ folder, so the application finds it at
// <folder of the executable>/../content, and content edits need no rebuild.
class ContentFolder {
public:
    // The content folder beside the running executable.
    static QString defaultPath();

    explicit ContentFolder(const QString& root = defaultPath());

    const QString& root() const { return root_; }

    // The file of an address. Addresses come from data files, so one that is absolute or climbs out of
    // the folder ("../secrets", "/etc/passwd") resolves to nothing rather than to a file elsewhere; so
    // does one that a symbolic link inside the folder leads out of it.
    std::optional<QString> filePath(const QString& address) const;

private:
    bool isInside(const QString& resolvedPath) const;

    QString root_;
};

} // namespace platform
