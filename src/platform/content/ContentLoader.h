#pragma once

#include "AssetLoad.h"
#include "ContentFolder.h"
#include "SceneLoad.h"

#include <QHash>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

class QQmlEngine;

namespace platform {

class SceneHost;

// Loads assets and scenes by address from the content folder. Loads move on once a frame (advance),
// report progress and end in success or a logged failure, never an exception. Unloading a scene takes
// effect on the next frame, never inside the call, so a component may unload its own scene.
//
// A test provokes a failure with failLoadsOf: the loads of that address then fail as a lost download
// would, through the same path as a missing file.
class ContentLoader {
public:
    // Scenes need an engine and a host; a loader of data assets only may go without.
    explicit ContentLoader(ContentFolder folder, QQmlEngine* engine = nullptr, SceneHost* host = nullptr);
    ~ContentLoader();
    ContentLoader(const ContentLoader&) = delete;
    ContentLoader& operator=(const ContentLoader&) = delete;

    const ContentFolder& folder() const { return folder_; }

    std::shared_ptr<AssetLoad> loadAsset(const QString& address);
    // Throws std::logic_error when the loader was made without an engine or a host.
    std::shared_ptr<SceneLoad> loadScene(const QString& address, SceneLoad::Activation activation);

    // Reads a small packaged JSON asset at once (settings assets needed before the first frame);
    // a missing or malformed one is logged and gives nothing.
    std::optional<nlohmann::ordered_json> readJsonNow(const QString& address) const;

    // Drops a loaded asset's data now. A scene is unloaded on the next frame, then `unloaded` runs.
    void release(const std::shared_ptr<AssetLoad>& asset);
    void unloadScene(const std::shared_ptr<SceneLoad>& scene, std::function<void()> unloaded = {});
    // Releases every load that only the loader still holds, and compiled scenes no one uses.
    void releaseUnused();

    // One frame of loading: each load reads its next slice, finishes, activates or is torn down.
    void advance();

    // How much of an asset one frame reads; tests make it small to watch progress.
    void setBytesPerFrame(qint64 bytes) { bytesPerFrame_ = bytes; }

    // Installs the handler that every failure of this loader's loads reaches, also of loads already made;
    // an empty handler restores the default warning.
    void setFailureHandler(ContentFailureHandler handler) { *failureHandler_ = std::move(handler); }

    // Makes every later load of `address` fail with `reason` until clearFailures.
    void failLoadsOf(const QString& address, const QString& reason);
    void clearFailures() { failures_.clear(); }

    // Loads that have neither been released nor torn down (for tests and the bench).
    std::size_t liveLoads() const { return assets_.size() + scenes_.size(); }

private:
    struct Unload {
        std::shared_ptr<SceneLoad> scene;
        std::function<void()> unloaded;
    };

    std::optional<QString> injectedFailure(const QString& address) const;
    void advanceAssets();
    void advanceScenes();
    void carryOutUnloads();

    ContentFolder folder_;
    QQmlEngine* engine_;
    SceneHost* host_;
    qint64 bytesPerFrame_ = 4 * 1024 * 1024;
    QHash<QString, QString> failures_;
    std::vector<std::shared_ptr<AssetLoad>> assets_;
    std::vector<std::shared_ptr<SceneLoad>> scenes_;
    std::vector<Unload> unloads_;
    // Loads that fail before they start (bad address, injected failure) fail on the next frame too.
    struct Doomed {
        std::shared_ptr<ContentLoad> load;
        QString reason;
        ContentFailure::Kind kind;
    };
    std::vector<Doomed> doomed_;
    std::shared_ptr<ContentFailureHandler> failureHandler_ = std::make_shared<ContentFailureHandler>();
};

} // namespace platform
