/*
 * Keeps the lists of running loads and moves them on once per advance call. Starting a load only
 * records it: a refused address or an injected failure goes to the doomed list and is reported
 * from advance, which gives the caller time to add callbacks. Unloading a scene likewise only
 * moves it to a list that the next advance works off. Finished loads stay listed until they are
 * released, unloaded or dropped as unused.
 */
#include "ContentLoader.h"

#include "JsonText.h"
#include "SceneHost.h"

#include <QDebug>
#include <QFile>
#include <QQmlEngine>
#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

// Takes out the loads that are done and that no one outside the loader holds any more.
template <typename Load> void dropUnheld(std::vector<std::shared_ptr<Load>>& loads) {
    // A count of 1 means the loader's own list is the last holder. While advanceAssets or
    // advanceScenes runs, its copy of the list counts as a holder too, so a call from a callback
    // there drops none of the loads in that copy.
    std::erase_if(loads,
                  [](const std::shared_ptr<Load>& load) { return load->isDone() && load.use_count() == 1; });
}

} // namespace

ContentLoader::ContentLoader(ContentFolder folder, QQmlEngine* engine, SceneHost* host)
    : folder_(std::move(folder))
    , engine_(engine)
    , host_(host) {}

ContentLoader::~ContentLoader() {
    // Scenes still built go down with the loader, through their host, before the engine does.
    for (const std::shared_ptr<SceneLoad>& scene : scenes_) {
        if (host_ != nullptr) {
            scene->tearDown(*host_);
        }
    }
    // Scenes waiting for their unload have already left scenes_, so they need their own pass.
    // Their unloaded callbacks are not run here.
    for (Unload& unload : unloads_) {
        if (host_ != nullptr) {
            unload.scene->tearDown(*host_);
        }
    }
}

std::shared_ptr<AssetLoad> ContentLoader::loadAsset(const QString& address) {
    const std::optional<QString> file = folder_.filePath(address);
    auto asset = std::make_shared<AssetLoad>(address, file.value_or(QString()));
    // The pointer is shared, not the handler copied, so setFailureHandler also reaches loads made
    // earlier.
    asset->failureHandler_ = failureHandler_;
    assets_.push_back(asset);
    if (!file) {
        doomed_.push_back({asset, QStringLiteral("the address is outside the content folder"),
                           ContentFailure::Kind::InvalidAddress});
    } else if (std::optional<QString> failure = injectedFailure(address)) {
        asset->lostInTransfer_ = true;
        doomed_.push_back({asset, *failure, ContentFailure::Kind::Other});
    }
    return asset;
}

std::shared_ptr<SceneLoad> ContentLoader::loadScene(const QString& address,
                                                    SceneLoad::Activation activation) {
    // Checked before anything is recorded. This is why advanceScenes and carryOutUnloads may use
    // host_ unchecked: without a host no scene ever enters their lists.
    if (engine_ == nullptr || host_ == nullptr) {
        throw std::logic_error("ContentLoader::loadScene needs a QML engine and a scene host");
    }
    const std::optional<QString> file = folder_.filePath(address);
    auto scene = std::make_shared<SceneLoad>(
        address, file ? QUrl::fromLocalFile(*file) : QUrl(QStringLiteral("file:///nowhere")), *engine_,
        activation);
    scene->failureHandler_ = failureHandler_;
    scenes_.push_back(scene);
    if (!file) {
        doomed_.push_back({scene, QStringLiteral("the address is outside the content folder"),
                           ContentFailure::Kind::InvalidAddress});
    } else if (!QFile::exists(*file)) {
        // A missing scene file is found here and takes precedence over an injected failure. For
        // assets it is the other way round: the injected failure is looked up here, the file only
        // in AssetLoad::advance.
        doomed_.push_back(
            {scene, QStringLiteral("no such file %1").arg(*file), ContentFailure::Kind::InvalidAddress});
    } else if (std::optional<QString> failure = injectedFailure(address)) {
        scene->lostInTransfer_ = true;
        doomed_.push_back({scene, *failure, ContentFailure::Kind::Other});
    }
    return scene;
}

// Works outside the load lists: failures are logged directly, without the failure handler, and
// failures set by failLoadsOf have no effect.
std::optional<nlohmann::ordered_json> ContentLoader::readJsonNow(const QString& address) const {
    const std::optional<QString> path = folder_.filePath(address);
    QFile file(path.value_or(QString()));
    if (!path || !file.open(QIODevice::ReadOnly)) {
        qWarning().noquote()
            << QStringLiteral("Content '%1' cannot be read from %2").arg(address, folder_.root());
        return std::nullopt;
    }
    QString error;
    std::optional<nlohmann::ordered_json> document = parseJsonText(file.readAll(), error);
    if (!document) {
        qWarning().noquote() << QStringLiteral("Content '%1' is not valid JSON at %2").arg(address, error);
    }
    return document;
}

// Other holders keep the object but find it empty and Released. If it was doomed, advance skips it
// because it is no longer Loading.
void ContentLoader::release(const std::shared_ptr<AssetLoad>& asset) {
    asset->release();
    std::erase(assets_, asset);
}

void ContentLoader::unloadScene(const std::shared_ptr<SceneLoad>& scene, std::function<void()> unloaded) {
    // A scene that is already being unloaded, or is not in this loader's list, is ignored and its
    // callback is never called.
    if (std::find(scenes_.begin(), scenes_.end(), scene) == scenes_.end()) {
        return;
    }
    std::erase(scenes_, scene);
    unloads_.push_back({scene, std::move(unloaded)});
}

void ContentLoader::releaseUnused() {
    dropUnheld(assets_);
    dropUnheld(scenes_);
    // Trimmed after the drops, because the engine evicts only components that nothing uses any
    // more.
    if (engine_ != nullptr) {
        engine_->trimComponentCache();
    }
}

// Unloads come first, so a scene given up during the last frame is torn down before this frame
// moves other scenes on. Doomed loads fail before the asset and scene stages, which then pass over
// them.
void ContentLoader::advance() {
    // Each stage works on its own list taken out first: a callback may start, release or unload loads.
    carryOutUnloads();
    std::vector<Doomed> doomed = std::move(doomed_);
    doomed_.clear();
    for (Doomed& entry : doomed) {
        if (entry.load->status() == ContentLoad::Status::Loading) {
            entry.load->fail(entry.reason, entry.kind);
        }
    }
    advanceAssets();
    advanceScenes();
}

// Looked up when a load starts, so loads already running are unaffected. The address must match as
// written: "a/../b.json" and "b.json" are different entries. A second call for the same address
// replaces the reason.
void ContentLoader::failLoadsOf(const QString& address, const QString& reason) {
    failures_.insert(address, reason);
}

std::optional<QString> ContentLoader::injectedFailure(const QString& address) const {
    const auto found = failures_.constFind(address);
    if (found == failures_.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

void ContentLoader::advanceAssets() {
    const std::vector<std::shared_ptr<AssetLoad>> assets = assets_;
    for (const std::shared_ptr<AssetLoad>& asset : assets) {
        // The budget applies to each asset, not to the frame: three open files at the default size
        // may read 12 MiB in one frame. An asset released by an earlier callback is kept alive by
        // the copied list and returns at once as done.
        asset->advance(bytesPerFrame_);
    }
}

void ContentLoader::advanceScenes() {
    const std::vector<std::shared_ptr<SceneLoad>> scenes = scenes_;
    for (const std::shared_ptr<SceneLoad>& scene : scenes) {
        // Only failed scenes are skipped; one that has succeeded still gets its frame call.
        if (scene->status() != ContentLoad::Status::Failed) {
            scene->advance(*host_);
        }
    }
}

void ContentLoader::carryOutUnloads() {
    std::vector<Unload> unloads = std::move(unloads_);
    unloads_.clear();
    for (Unload& unload : unloads) {
        // The scene is torn down before its callback runs, so the callback can count on it being
        // gone. An unload requested from the callback lands in the emptied unloads_ and waits for
        // the next advance.
        unload.scene->tearDown(*host_);
        if (unload.unloaded) {
            unload.unloaded();
        }
    }
}

} // namespace platform
