/*
 * Checks how ContentLoader brings in content files: loadAsset hands out a load at once, and
 * advance(), one call per frame, carries it to success or failure. The tests write small files
 * through the fixture, build a loader on the same root and move the frames by hand, so they decide
 * exactly when a load may finish. They then look at the load's status, data and callbacks, and at
 * the warnings a LogCapture has collected. readJsonNow is the exception, as it answers without a
 * frame.
 */
#include "ContentFixture.h"
#include "ContentLoader.h"
#include "LogCapture.h"

namespace platform {
namespace {

class AssetLoadTest : public support::ContentFixture {};

TEST_F(AssetLoadTest, AJsonAssetArrivesOnTheNextFrameWithItsKeyOrder) {
    // The keys are deliberately not in alphabetical order: a JSON type that sorts them would give
    // Alpha, Mid, Zeta and fail the check below.
    addFile(QStringLiteral("ventilators/z9.json"), R"({"Zeta": 1, "Alpha": [1, 2], "Mid": "x"})");
    ContentLoader loader{ContentFolder(root())};
    auto asset = loader.loadAsset(QStringLiteral("ventilators/z9.json"));
    int calls = 0;
    asset->whenDone([&calls](ContentLoad&) { ++calls; });
    EXPECT_FALSE(asset->isDone()) << "a load completes on a frame, not inside the call";

    loader.advance();
    ASSERT_TRUE(asset->succeeded());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(asset->progress(), 1.0);
    std::vector<std::string> keys;
    for (const auto& [key, value] : asset->json().items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"Zeta", "Alpha", "Mid"}));
    // A further frame with nothing left to load would raise the count to 2 if the callback were
    // kept.
    loader.advance();
    EXPECT_EQ(calls, 1) << "done callbacks run once";
}

TEST_F(AssetLoadTest, ABigAssetReportsProgressOverSeveralFrames) {
    addFile(QStringLiteral("scenarios/long.sce"), QByteArray(35, 'x'));
    ContentLoader loader{ContentFolder(root())};
    // 35 bytes at 10 per frame need four frames: three full ones and one with the last 5 bytes.
    loader.setBytesPerFrame(10);
    auto asset = loader.loadAsset(QStringLiteral("scenarios/long.sce"));
    std::vector<double> seen;
    while (!asset->isDone()) {
        loader.advance();
        seen.push_back(asset->progress());
        // Ends the test if the load never finishes, which would otherwise loop forever.
        ASSERT_LT(seen.size(), 10u);
    }
    // The doubles are compared exactly, so the expected values are written as quotients and not as
    // rounded decimals.
    EXPECT_EQ(seen, (std::vector<double>{10.0 / 35, 20.0 / 35, 30.0 / 35, 1.0}));
    EXPECT_EQ(asset->loadedBytes(), 35);
    EXPECT_EQ(asset->totalBytes(), 35);
    EXPECT_EQ(asset->bytes(), QByteArray(35, 'x'));
}

// One row of the failure table: a label for the trace, the address to load, and the pieces of text
// the log has to contain.
struct BadAsset {
    const char* name;
    const char* address;
    QStringList logged;
};

TEST_F(AssetLoadTest, BadContentFailsWithALogLineNamingIt) {
    addFile(QStringLiteral("broken.json"), "{\n  \"Rate\": 12,\n  \"VT\" 500\n}");
    addFile(QStringLiteral("empty.json"), "");
    addFile(QStringLiteral("lost.json"), "{}");
    const std::vector<BadAsset> cases = {
        {"missing file", "ventilators/none.json", {"ventilators/none.json", "no such file"}},
        {"malformed JSON", "broken.json", {"broken.json", "not valid JSON", "line 3, column"}},
        {"empty JSON", "empty.json", {"empty.json", "not valid JSON"}},
        {"address leaving the folder", "../outside.json", {"../outside.json", "outside the content folder"}},
        {"absolute address", "/etc/hostname", {"/etc/hostname", "outside the content folder"}},
        {"injected failure", "lost.json", {"lost.json", "connection lost"}},
    };
    ContentLoader loader{ContentFolder(root())};
    // lost.json exists and is valid JSON, so only the injected failure can make it fail.
    loader.failLoadsOf(QStringLiteral("lost.json"), QStringLiteral("connection lost"));
    for (const BadAsset& bad : cases) {
        SCOPED_TRACE(bad.name);
        // A new capture for each case, so that a warning from an earlier row cannot satisfy a
        // later one.
        support::LogCapture log;
        auto asset = loader.loadAsset(QString::fromUtf8(bad.address));
        bool reported = false;
        // Done callbacks run for failures as well, and the status must already be Failed when they
        // do.
        asset->whenDone(
            [&reported](ContentLoad& load) { reported = load.status() == ContentLoad::Status::Failed; });
        loader.advance();
        EXPECT_TRUE(reported);
        EXPECT_TRUE(asset->json().is_null());
        EXPECT_TRUE(log.contains(bad.logged)) << log.warnings().join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(AssetLoadTest, AnInjectedFailureLastsUntilCleared) {
    addFile(QStringLiteral("lost.json"), "{}");
    ContentLoader loader{ContentFolder(root())};
    loader.failLoadsOf(QStringLiteral("lost.json"), QStringLiteral("connection lost"));
    {
        // Keeps the capture to this block, where the warning is expected.
        support::LogCapture log;
        auto first = loader.loadAsset(QStringLiteral("lost.json"));
        loader.advance();
        EXPECT_EQ(first->error(), QStringLiteral("connection lost"));
    }
    loader.clearFailures();
    // Same loader, same file: only the cleared failure can explain the success. The first load is
    // not revived; a new one is needed.
    auto second = loader.loadAsset(QStringLiteral("lost.json"));
    loader.advance();
    EXPECT_TRUE(second->succeeded());
}

TEST_F(AssetLoadTest, ReleaseDropsTheDataAndReleaseUnusedDropsWhatNoOneHolds) {
    addFile(QStringLiteral("a.json"), "[1]");
    addFile(QStringLiteral("b.json"), "[2]");
    ContentLoader loader{ContentFolder(root())};
    auto kept = loader.loadAsset(QStringLiteral("a.json"));
    // The returned handle is dropped at once, so from here on only the loader holds this load.
    loader.loadAsset(QStringLiteral("b.json"));
    auto released = loader.loadAsset(QStringLiteral("a.json"));
    loader.advance();
    // Two loads of a.json count separately, and the dropped b.json is still counted.
    EXPECT_EQ(loader.liveLoads(), 3u);

    // The handle stays usable after the release and reports Released, but its data is gone.
    loader.release(released);
    EXPECT_EQ(released->status(), ContentLoad::Status::Released);
    EXPECT_TRUE(released->json().is_null());
    EXPECT_EQ(kept->json(), nlohmann::ordered_json::parse("[1]")) << "another load of the same address stays";
    loader.releaseUnused();
    // Only kept remains: b.json has no holder outside the loader, and the other a.json was
    // released although its handle still exists.
    EXPECT_EQ(loader.liveLoads(), 1u);
    EXPECT_TRUE(kept->succeeded());
}

TEST_F(AssetLoadTest, ACallbackMayStartAndReleaseLoads) {
    addFile(QStringLiteral("a.json"), "[1]");
    ContentLoader loader{ContentFolder(root())};
    auto first = loader.loadAsset(QStringLiteral("a.json"));
    std::shared_ptr<AssetLoad> second;
    // Runs inside advance() and changes the loader's loads while they are being worked on, even
    // releasing the load whose callback this is. The captures are references, so first, second and
    // loader must outlive the callback.
    first->whenDone([&](ContentLoad&) {
        loader.release(first);
        second = loader.loadAsset(QStringLiteral("a.json"));
    });
    loader.advance();
    ASSERT_TRUE(second);
    // A load started during a frame waits for the next one, even though its file was just read.
    EXPECT_FALSE(second->isDone());
    loader.advance();
    EXPECT_TRUE(second->succeeded());
}

TEST_F(AssetLoadTest, ReadJsonNowReportsBadPackagedAssets) {
    addFile(QStringLiteral("resources/Good.json"), R"({"useIBL": true})");
    addFile(QStringLiteral("resources/Bad.json"), "{");
    ContentLoader loader{ContentFolder(root())};
    // The result is there without a call to advance().
    EXPECT_EQ(loader.readJsonNow(QStringLiteral("resources/Good.json")),
              nlohmann::ordered_json({{"useIBL", true}}));
    support::LogCapture log;
    // A failed read gives a result that tests as false, for broken JSON as for a missing file;
    // only the log text tells the two apart.
    EXPECT_FALSE(loader.readJsonNow(QStringLiteral("resources/Bad.json")));
    EXPECT_FALSE(loader.readJsonNow(QStringLiteral("resources/None.json")));
    EXPECT_TRUE(log.contains({QStringLiteral("resources/Bad.json"), QStringLiteral("not valid JSON")}));
    EXPECT_TRUE(log.contains({QStringLiteral("resources/None.json"), QStringLiteral("cannot be read")}));
}

} // namespace
} // namespace platform

namespace platform {
namespace {

// An installed handler receives every failure with its kind, and nothing reaches the log on its own.
TEST_F(AssetLoadTest, AFailureHandlerHearsEachFailureWithItsKind) {
    addFile(QStringLiteral("broken.json"), "{ \"VT\" 500 }");
    addFile(QStringLiteral("lost.json"), "{}");
    ContentLoader loader{ContentFolder(root())};
    loader.failLoadsOf(QStringLiteral("lost.json"), QStringLiteral("connection lost"));
    QStringList heard;
    // The handler writes to heard by reference, so heard must live until the handler is replaced
    // further down.
    loader.setFailureHandler([&heard](const ContentLoad& load, const ContentFailure& failure) {
        // A missing file comes with the same kind as an address outside the folder; malformed JSON
        // and the injected failure come with a different one.
        heard.append(load.address() + (failure.kind == ContentFailure::Kind::InvalidAddress
                                           ? QStringLiteral(" invalid address")
                                           : QStringLiteral(" other")));
    });
    support::LogCapture log;
    for (const char* address : {"ventilators/none.json", "../outside.json", "broken.json", "lost.json"}) {
        // The handles are not kept, yet each failure must still reach the handler, so the loader
        // has to hold the loads itself until the frame.
        loader.loadAsset(QString::fromUtf8(address));
    }
    loader.advance();
    // Sorted so that the check does not depend on the order in which the loads fail.
    heard.sort();
    EXPECT_EQ(heard, (QStringList{QStringLiteral("../outside.json invalid address"),
                                  QStringLiteral("broken.json other"), QStringLiteral("lost.json other"),
                                  QStringLiteral("ventilators/none.json invalid address")}));
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();

    // Without a handler the default warning comes back.
    loader.setFailureHandler({});
    // The injected failure is still set, so the same address fails again. The capture was empty
    // until now, so the warning must come from this load.
    loader.loadAsset(QStringLiteral("lost.json"));
    loader.advance();
    EXPECT_TRUE(log.contains({QStringLiteral("lost.json"), QStringLiteral("connection lost")}));
}

} // namespace
} // namespace platform
