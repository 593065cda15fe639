/*
 * Checks the application's root object, DIManager, as a real injector hands it out. RootRun sets
 * up that injector with event buses, content, a settings store and the loading events, and Root
 * asks it for the root. AssetFolder provides content folders with chosen JSON assets for the cases
 * that the packaged content cannot show. The log is captured before a run is built, so warnings
 * raised while the root reads its assets are seen too. The last test reads the packaged assets
 * directly and needs no root.
 */
#include "DIManager.h"

#include "ContentFolder.h"
#include "ContentLoader.h"
#include "EventBuses.h"
#include "Injector.h"
#include "JsonReader.h"
#include "LocalizationModel.h"
#include "LogCapture.h"
#include "MainStore.h"
#include "PanelContext.h"
#include "SessionInfo.h"
#include "SettingsStore.h"
#include "VentModeID.h"
#include "VentilatorParameterType.h"
#include "esAddressableLoadingEventManagerInstaller.h"
#include "mdlSettingsStoreManager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace pneumora {
namespace {

// The run-wide injector of an application whose packaged content is `contentFolder`.
class RootRun {
public:
    // Members are built in the order of their declaration, not of this list, so the temporary
    // folder exists by the time the settings path is formed from it.
    explicit RootRun(const QString& contentFolder)
        : content(platform::ContentFolder(contentFolder))
        , settings(settingsFolder.filePath(QStringLiteral("settings.json"))) {
        InstallEventBuses(runScope);
        runScope.addInstance(content);
        runScope.addInstance(settings);
        esAddressableLoadingEventManagerInstaller::Install(runScope);
        // The user settings read through the run's store, never the user's own file, which another
        // test process may hold.
        mdlSettingsStoreManager::UseStore(&settings);
    }
    // The manager's store pointer is static and points into this object, so it is cleared before
    // the settings member is destroyed.
    ~RootRun() { mdlSettingsStoreManager::UseStore(nullptr); }
    // A copy would clear that static pointer a second time and would not own the store it refers
    // to, so copying is ruled out.
    RootRun(const RootRun&) = delete;
    RootRun& operator=(const RootRun&) = delete;

    DIManager& Root() { return runScope.get<DIManager>(); }

    platform::Injector runScope;
    platform::ContentLoader content;
    // Must stay above settings: the store's path lies in this folder, and on destruction the store
    // goes first and the folder is deleted after it.
    QTemporaryDir settingsFolder;
    platform::SettingsStore settings;
};

// A content folder with the named assets.
class AssetFolder {
public:
    // Returns void because ASSERT_TRUE leaves the function with a plain return. A failed open is
    // thus recorded as a fatal failure, but the calling test runs on.
    void Write(const QString& name, const QByteArray& json) {
        QDir(folder.path()).mkpath(QStringLiteral("assets"));
        QFile file(folder.filePath(QStringLiteral("assets/%1.json").arg(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
    }
    QString Path() const { return folder.path(); }

private:
    QTemporaryDir folder;
};

TEST(DIManagerTest, ThePackagedContentGivesTheLightingAndTheVersion) {
    support::LogCapture log;
    RootRun run(QStringLiteral(PNEUMORA_CONTENT_DIR));
    DIManager& root = run.Root();
    EXPECT_TRUE(root.RenderingSettings().useIBL);
    EXPECT_EQ(root.BuildVersionString(), QStringLiteral("1.0 Beta4"));
    EXPECT_EQ(root.LocalizationAppModel().GetFallbackLocaleCode(), QStringLiteral("en"));
    // A fresh root reports the index -1, while the fallback code can already be read.
    EXPECT_EQ(root.LocalizationAppModel().CurrentLocaleIndex().Value(), -1);
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST(DIManagerTest, OneRootStoreAndSessionServeTheWholeRun) {
    RootRun run(QStringLiteral(PNEUMORA_CONTENT_DIR));
    DIManager& root = run.Root();
    EXPECT_EQ(&run.Root(), &root);
    // Addresses are compared, not contents: the root must pass on the injector's own store and
    // session and not keep a second set.
    EXPECT_EQ(&root.ResolveMainStore(), &run.runScope.get<MainStore>());
    EXPECT_EQ(&root.Session(), &run.runScope.get<SessionInfo>());
    EXPECT_EQ(root.Session().SessionId.size(), 36);
    // The cast gives the address of the interface part within the root, so this holds only if the
    // injector resolves the interface to the same root object.
    EXPECT_EQ(&run.runScope.get<IPanelContextResolver>(), static_cast<IPanelContextResolver*>(&root));
}

// A missing registry, or one whose build record holds no version, gives an empty version text.
TEST(DIManagerTest, AMissingRegistryOrAnEmptyRecordGivesNoVersion) {
    {
        // The first run has a block of its own. Its destructor resets the static settings store,
        // which must happen before the second run installs its own.
        AssetFolder folder;
        support::LogCapture log;
        RootRun run(folder.Path());
        EXPECT_EQ(run.Root().BuildVersionString(), QString());
        EXPECT_FALSE(run.Root().RenderingSettings().useIBL);
        EXPECT_TRUE(log.contains({QStringLiteral("GlobalAssetsRegistry not found in resources")}));
        EXPECT_TRUE(log.contains({QStringLiteral("RenderingSettingsManager not found in resources")}));
    }
    AssetFolder folder;
    // The registry exists this time but its list of versions is empty, which gives the same empty
    // text without a warning.
    folder.Write(QStringLiteral("GlobalAssetsRegistry"), R"({"buildData": {"build": {"versions": []}}})");
    // Needed although its value is not checked: without this asset the rendering settings would
    // log a warning and the check for an empty log would fail.
    folder.Write(QStringLiteral("DefaultRenderingSettings"), R"({"useIBL": false})");
    support::LogCapture log;
    RootRun run(folder.Path());
    EXPECT_EQ(run.Root().BuildVersionString(), QString());
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST(DIManagerTest, PanelContextsAreLocalizedAsTheirTypeSays) {
    RootRun run(QStringLiteral(PNEUMORA_CONTENT_DIR));
    // Normal and Dynamic both give a localized context and only None does not. No parent context
    // is needed for either.
    EXPECT_TRUE(run.Root().ResolvePanelContext(nullptr, LocalizationType::Normal)->IsLocalized());
    EXPECT_TRUE(run.Root().ResolvePanelContext(nullptr, LocalizationType::Dynamic)->IsLocalized());
    EXPECT_FALSE(run.Root().ResolvePanelContext(nullptr, LocalizationType::None)->IsLocalized());
}

// The closed-loop mode's description names the mode and settings that the simulator scene's root reads.
TEST(ApplicationAssetsTest, TheClosedLoopDescriptionNamesKnownSettings) {
    support::LogCapture log;
    const platform::ContentLoader content{platform::ContentFolder(QStringLiteral(PNEUMORA_CONTENT_DIR))};
    ASSERT_TRUE(content.readJsonNow(ApplicationAssetAddress(QStringLiteral("DefaultGlobalSettings"))));
    const QString address = ApplicationAssetAddress(QStringLiteral("AutoviaModeInfo"));
    const auto json = content.readJsonNow(address);
    // Stops here when the asset is missing, since the lines below dereference the result.
    ASSERT_TRUE(json);
    const platform::JsonReader info = platform::JsonReader(*json, address).object("ModeInfo");
    EXPECT_EQ(info.text("VentModeID"), QStringLiteral("AKRL"));
    const auto settings = info.array("VentilatorParameterTypeList");
    EXPECT_FALSE(settings.empty());
    // The two lists must stay equally long, so a setting added to one needs an entry in the other.
    EXPECT_EQ(info.array("UIVariantList").size(), settings.size());
    // Goes through the raw JSON names so that a misspelt one is printed with the failure; a name
    // that matches no enumerator gives no value.
    for (const auto& name : (*json)["ModeInfo"]["VentilatorParameterTypeList"]) {
        EXPECT_TRUE(enumFromName<mdlVentilatorParameterType>(name.get<std::string>())) << name;
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace pneumora
