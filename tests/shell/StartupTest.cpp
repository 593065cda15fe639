/*
 * Starts the application twice in one process and checks that a component of the first scene finds
 * the services, a bus and the settings of its own run. The probe notes its findings in static
 * flags while addComponent creates it, and the test reads them right after.
 */
#include "../framework/services/PlatformRun.h"
#include "ApplicationStartup.h"
#include "Component.h"
#include "EventBuses.h"
#include "ImdlLoggerService.h"
#include "SettingsStore.h"
#include "mdlServiceLocator.h"
#include "mdlSettingsStoreManager.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pneumora {

// Notes, when it is created, what a first-scene component finds of the run.
class StartupProbe : public platform::Component {
    Q_OBJECT

public:
    using platform::Component::Component;

    static inline bool foundLogger = false;
    static inline bool foundBus = false;

protected:
    void inject(platform::Injector& injector) override {
        foundBus = &injector.get<EventManager<UIEventType>>() != nullptr;
    }
    void onCreated() override {
        const auto* locator = mdlServiceLocator::Instance();
        foundLogger = locator != nullptr && locator->GetService<ImdlLoggerService>() != nullptr;
    }
};

namespace {

TEST(StartupTest, FirstSceneFindsServicesBusesAndTheRunsSettingsEachRun) {
    QTemporaryDir folder;
    for (int run = 0; run < 2; ++run) {
        // The flags outlive a run, so without this reset the second run could pass on the results
        // of the first.
        StartupProbe::foundLogger = StartupProbe::foundBus = false;
        // The settings stand outside the inner block because startup refers to them and must be
        // destroyed first.
        platform::SettingsStore settings(folder.filePath(QStringLiteral("settings.json")));
        {
            testing::PlatformRun platformRun;
            ApplicationStartup startup(platformRun.runScope, platformRun.scenes, settings);
            platformRun.LoadScene("import QtQuick\nItem { objectName: \"First\" }");
            platformRun.scenes.addComponent<StartupProbe>(
                platformRun.scenes.findByName(QStringLiteral("First")));
            EXPECT_TRUE(StartupProbe::foundLogger) << "run " << run;
            EXPECT_TRUE(StartupProbe::foundBus) << "run " << run;
            EXPECT_EQ(&mdlSettingsStoreManager::Store(), &settings);
            // The scene is unloaded while startup and its services still exist; both go at the end
            // of the block.
            platformRun.scenes.unloadAllNow();
        }
        // The locator must be gone between runs, or the next one could find the services of the
        // last.
        EXPECT_EQ(mdlServiceLocator::Instance(), nullptr);
    }
}

} // namespace
} // namespace pneumora

#include "StartupTest.moc"
