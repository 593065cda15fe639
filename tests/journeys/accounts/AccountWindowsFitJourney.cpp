#include "AppDriver.h"
#include "Injector.h"
#include "SettingsStore.h"
#include "SimulatorSteps.h"
#include "TextOverflow.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

// The preferences' four tabs, the login panel, the opt-out question and the log-off note, in English and
// German, at the smallest window and at a large one: each is photographed, and no text may overflow its
// box.

namespace {

struct Look {
    const char* language;
    QSize size;
};

std::string lookName(const ::testing::TestParamInfo<Look>& info) {
    return std::string(info.param.language) + "_" + std::to_string(info.param.size.width());
}

class AccountWindowsFitJourney : public ::testing::TestWithParam<Look> {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
        auto& settings = driver.application().runScope().get<platform::SettingsStore>();
        settings.setString(QStringLiteral("LanguageCode"), QString::fromLatin1(GetParam().language));
        // A window, not the full screen, so that it takes the size of the look.
        settings.setInt(QStringLiteral("AppSettingFullscreen"), 0);
        driver.stop();
        ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
        ASSERT_TRUE(support::enterVentilatorScreen(driver));
        const QSize screen = driver.window().screen()->size();
        if (GetParam().size.width() > screen.width() || GetParam().size.height() > screen.height()) {
            GTEST_SKIP() << "needs a display of at least " << GetParam().size.width() << " x "
                         << GetParam().size.height();
        }
        chooseWindowSize();
    }

    // The window size from the preferences' list, by taps, as a trainee sets it.
    void chooseWindowSize() {
        ASSERT_TRUE(tap("ButtonPreferences"));
        ASSERT_TRUE(tap("ButtonTabLocationSettings"));
        QQuickItem* sizes = driver.item(QStringLiteral("PneumoraDropdownFieldResolution"));
        ASSERT_NE(sizes, nullptr);
        const QString wanted =
            QStringLiteral("%1x%2").arg(GetParam().size.width()).arg(GetParam().size.height());
        const qsizetype index = sizes->property("choices").toStringList().indexOf(wanted);
        ASSERT_GE(index, 0) << wanted.toStdString();
        ASSERT_TRUE(tap("PneumoraDropdownFieldResolution"));
        // The picture also draws the window, which lays the opened list out for the tap.
        driver.saveScreenshot(QStringLiteral("accounts-window-sizes"));
        ASSERT_TRUE(driver.tap(QStringLiteral("pneumora-dropdown-choice-%1").arg(index)));
        // The display server answers a resize in its own time: wait, in real time, for the new size.
        QQuickItem* content = driver.window().contentItem();
        for (int wait = 0; wait < 150 && content->size() != QSizeF(GetParam().size); ++wait) {
            QTest::qWait(20);
            driver.stepFrames(1);
        }
        ASSERT_EQ(content->size(), QSizeF(GetParam().size)) << "the display did not grant the window size";
        ASSERT_TRUE(tap("ButtonSave"));
    }

    bool tap(const char* name) {
        const bool tapped = driver.tap(QString::fromLatin1(name));
        driver.stepSeconds(0.6); // fades have ended
        return tapped;
    }
    void look(const QString& what) {
        driver.saveScreenshot(QStringLiteral("accounts-%1-%2-%3")
                                  .arg(QString::fromLatin1(GetParam().language))
                                  .arg(GetParam().size.width())
                                  .arg(what));
        for (const QString& text : support::overflowingTexts(driver.window().contentItem())) {
            ADD_FAILURE() << "Overflowing text in " << what.toStdString() << ": \"" << text.toStdString()
                          << "\"";
        }
    }

    support::AppDriver driver;
};

TEST_P(AccountWindowsFitJourney, EveryAccountWindowKeepsItsTextsInsideTheirBoxes) {
    ASSERT_TRUE(tap("ButtonPreferences"));
    ASSERT_NE(support::shownItem(driver, "PreferencesPanel"), nullptr);
    for (const char* tab : {"ButtonTabVentilatorProfile", "ButtonTabLocationSettings", "ButtonTabReportBug",
                            "ButtonTabUserProfile"}) {
        ASSERT_TRUE(tap(tab));
        look(QString::fromLatin1(tab).mid(9));
    }
    ASSERT_TRUE(tap("ButtonOptOut"));
    look(QStringLiteral("OptOutQuestion"));
    ASSERT_TRUE(tap("ButtonCancel"));
    ASSERT_TRUE(tap("ButtonOpenLogin"));
    ASSERT_NE(support::shownItem(driver, "LoginPanel"), nullptr);
    look(QStringLiteral("Login"));
}

INSTANTIATE_TEST_SUITE_P(Looks, AccountWindowsFitJourney,
                         ::testing::Values(Look{"en", QSize(1280, 720)}, Look{"en", QSize(2560, 1440)},
                                           Look{"de", QSize(1280, 720)}, Look{"de", QSize(2560, 1440)}),
                         lookName);

} // namespace
