/*
 * Switches the language of the running application and reads the texts back from the screen. The
 * fixture builds a content folder from the shipped languages and assets plus a small scene with
 * two panels; the tests open and close the info panel through UI events and choose languages
 * through the localization model. A language can be chosen after the loader has set a first one,
 * so tests wait for that before anything else. The first test also restarts the application to see
 * the choice kept, and the second repeats the switch on an open popup.
 */
#include "AppDriver.h"
#include "DIManager.h"
#include "EventBuses.h"
#include "Injector.h"
#include "LocalizationModel.h"
#include "PopupRequest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using pneumora::DIManager;
using pneumora::EventManager;
using pneumora::LocaleChangeContext;
using pneumora::PopupRequest;
using pneumora::PopupType;
using pneumora::UIEventType;

// The application's languages and assets with a first scene that holds two panels: the info panel,
// collected each time it appears (Dynamic), and a cover that is collected once while its manager is
// enabled (Normal). Their texts are the English keys of the tables; "2x" is a value and stays.
const char* const kFirstScene = R"(
import QtQuick
import Pneumora.Style
import Pneumora.Framework.Composition
import Pneumora.Framework.Panels

Item {
    objectName: "FirstScene"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    DIContextHandler {}
    LocalizationManager {}

    Rectangle { anchors.fill: parent; color: Style.background }

    Item {
        id: coverDocument
        anchors.fill: parent
        HideEnvironmentPanel {
            anchors.top: parent.top
            width: parent.width
            height: 80
            Text { objectName: "CoverText"; text: "Please wait"; color: Style.text }
        }
        HideEnvironmentPanelManager { uiDocument: coverDocument }
    }

    Item {
        id: infoDocument
        anchors.fill: parent
        InfoPanel {
            anchors.centerIn: parent
            width: 600
            height: 300
            Column {
                Text { objectName: "InfoTitle"; text: "Information"; color: Style.text }
                Text { objectName: "InfoButton"; text: "Close"; color: Style.text }
                Text { objectName: "InfoSpeed"; text: "2x"; color: Style.text }
            }
        }
        InfoPanelManager { uiDocument: infoDocument; localizationType: PanelLocalization.Dynamic }
    }
}
)";

// Copies the files below one folder to the same relative places below another, making parent
// folders as needed. It stops at the first file that cannot be copied, which includes a target
// that already exists, and leaves what was copied so far.
bool copyFolder(const QString& from, const QString& to) {
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = to + QDir(from).relativeFilePath(file).prepend(QLatin1Char('/'));
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(file, target)) {
            return false;
        }
    }
    return true;
}

// Prepares the content but leaves the driver to the test, which creates it with Options() and can
// stop and start it again on the same folder.
class LanguageJourney : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* folder : {"localization", "assets"}) {
            ASSERT_TRUE(copyFolder(QStringLiteral(PNEUMORA_CONTENT_DIR "/") + QLatin1String(folder),
                                   content.filePath(QLatin1String(folder))));
        }
        // Opening a file for writing does not create its folder, so this has to come before the
        // scene is written.
        QDir(content.path()).mkpath(QStringLiteral("scenes"));
        QFile scene(content.filePath(QStringLiteral("scenes/First.qml")));
        ASSERT_TRUE(scene.open(QIODevice::WriteOnly));
        // The file is flushed and closed when it goes out of scope at the end of SetUp, so the
        // scene is complete on disk before a driver starts.
        scene.write(kFirstScene);
    }

    pneumora::ApplicationOptions Options() const {
        pneumora::ApplicationOptions options;
        options.contentFolder = content.path();
        return options;
    }

    // Steps until the locale loader has loaded every language and chosen one.
    bool WaitForLanguages() {
        for (int frame = 0; frame < 120; ++frame) {
            // A negative index means that no language is chosen yet. The frame limit turns a
            // loader that does not finish into a failed assertion in the test instead of an
            // endless wait.
            if (AppModel().CurrentLocaleIndex().Value() >= 0) {
                return true;
            }
            driver->stepFrames(1);
        }
        return false;
    }

    // Looks the model up on each call, so that after stop() and start() the test reaches the
    // current run's model and not a reference from the run before.
    pneumora::LocalizationModel& AppModel() {
        return driver->application().runScope().get<DIManager>().LocalizationAppModel();
    }
    // As the preferences' language dropdown does.
    void Choose(const QString& code) {
        AppModel().CurrentLocaleIndex().SetValue(AppModel().GetLocaleInfoIndex(code),
                                                 LocaleChangeContext::Normal);
        // Gives the panels time to take up the new texts before the test reads them.
        driver->stepFrames(2);
    }
    void Publish(UIEventType type) {
        driver->application().runScope().get<EventManager<UIEventType>>().Publish(type);
        driver->stepSeconds(1.0);
    }

    // Declared before the driver, so the folder is deleted after the driver is gone.
    QTemporaryDir content;
    std::unique_ptr<support::AppDriver> driver;
};

TEST_F(LanguageJourney, ASwitchReachesOpenAndReopenedPanelsAndIsKeptForTheNextStart) {
    driver = std::make_unique<support::AppDriver>(Options());
    ASSERT_TRUE(driver->start());
    ASSERT_TRUE(WaitForLanguages());
    EXPECT_EQ(AppModel().GetCurrentLocaleInfoCode(), QStringLiteral("en"));

    Publish(UIEventType::OPEN_INFO_PANEL);
    EXPECT_EQ(driver->text(QStringLiteral("InfoButton")), QStringLiteral("Close"));
    Choose(QStringLiteral("de"));
    // This word is the same in English and German, so the line shows that the text survives the
    // switch; the button below shows that the switch happened.
    EXPECT_EQ(driver->text(QStringLiteral("InfoTitle")), QStringLiteral("Information"));
    EXPECT_EQ(driver->text(QStringLiteral("InfoButton")), QStringLiteral("Schließen"));
    EXPECT_EQ(driver->text(QStringLiteral("InfoSpeed")), QStringLiteral("2x"));
    EXPECT_EQ(driver->text(QStringLiteral("CoverText")), QStringLiteral("Bitte warten"));
    driver->saveScreenshot(QStringLiteral("language-german"));

    // Reopened, the panel collects its texts again: it keeps the English keys and so follows the next switch.
    Publish(UIEventType::CLOSE_INFO_PANEL);
    Publish(UIEventType::OPEN_INFO_PANEL);
    EXPECT_EQ(driver->text(QStringLiteral("InfoButton")), QStringLiteral("Schließen"));
    Choose(QStringLiteral("en"));
    EXPECT_EQ(driver->text(QStringLiteral("InfoButton")), QStringLiteral("Close"));
    EXPECT_EQ(driver->text(QStringLiteral("CoverText")), QStringLiteral("Please wait"));

    // A switch while the panel is hidden reaches it when it opens again.
    Publish(UIEventType::CLOSE_INFO_PANEL);
    Choose(QStringLiteral("de"));
    Publish(UIEventType::OPEN_INFO_PANEL);
    EXPECT_EQ(driver->text(QStringLiteral("InfoButton")), QStringLiteral("Schließen"));

    // The same driver starts again on the same content folder. No language is chosen after this
    // point, so the "de" found below must have been kept from the first run.
    driver->stop();
    ASSERT_TRUE(driver->start());
    ASSERT_TRUE(WaitForLanguages());
    EXPECT_EQ(AppModel().GetCurrentLocaleInfoCode(), QStringLiteral("de"));
    EXPECT_EQ(driver->text(QStringLiteral("CoverText")), QStringLiteral("Bitte warten"));
}

// The application's own popup: it opens in the chosen language, and an open one follows a switch.
TEST(LanguageJourneyPopups, APopupOpensInTheChosenLanguageAndFollowsASwitch) {
    // This driver gets no content folder from the test, so the small scene above plays no part
    // here.
    support::AppDriver driver;
    ASSERT_TRUE(driver.start());
    auto& model = driver.application().runScope().get<DIManager>().LocalizationAppModel();
    for (int frame = 0; frame < 120 && model.CurrentLocaleIndex().Value() < 0; ++frame) {
        driver.stepFrames(1);
    }
    const auto choose = [&](const char* code) {
        model.CurrentLocaleIndex().SetValue(model.GetLocaleInfoIndex(QLatin1String(code)),
                                            LocaleChangeContext::Normal);
        driver.stepFrames(2);
    };
    choose("de");
    PopupRequest request(driver.application().runScope().get<EventManager<UIEventType>>());
    QList<PopupRequest::Answer> answers;
    const auto ask = [&](PopupType type) {
        request.Open(type, [&answers](PopupRequest::Answer answer) { answers << answer; });
        driver.stepSeconds(0.5);
    };

    ask(PopupType::QUIT_SIMULATION_CONFIRM);
    EXPECT_EQ(driver.text(QStringLiteral("Title")), QStringLiteral("Simulation verlassen?"));
    driver.saveScreenshot(QStringLiteral("language-popup-german"));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonCancel")));
    driver.stepSeconds(0.5);
    // Comparing the whole list also proves that the callback ran exactly once; a second answer
    // would make it two entries long.
    EXPECT_EQ(answers, QList<PopupRequest::Answer>{PopupRequest::Answer::Cancel});

    ask(PopupType::DOWNLOAD_ERROR_RETRY_CANCEL);
    EXPECT_EQ(driver.text(QStringLiteral("Title")), QStringLiteral("Download fehlgeschlagen"));
    // The request is not opened again, so the title has to change in the popup that is already on
    // the screen.
    choose("en");
    EXPECT_EQ(driver.text(QStringLiteral("Title")), QStringLiteral("Download failed"));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonOk")));
    driver.stepSeconds(0.5);
}

} // namespace
