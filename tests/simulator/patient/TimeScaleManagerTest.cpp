/*
 * Loads the speed chooser from QML and follows what it shows while speeds are chosen and the
 * simulation is paused and resumed. The tests act through the manager's methods and compare one
 * short text that sums up the toggles, the speed label and the pause image. Pausing shows speed 0
 * but remembers the last speed chosen, which the next click on pause brings back.
 */
#include "TimeScaleManager.h"

#include "../../framework/services/PlatformRun.h"
#include "ImageWidget.h"
#include "QtPrinters.h"
#include "SceneObject.h"
#include "TextWidget.h"
#include "ToggleWidget.h"

#include <gtest/gtest.h>

namespace pneumora {
namespace {

// The speed chooser as a scene would wire it.
const QByteArray scene = R"(
import QtQuick
import Pneumora.Platform.Ui
import Pneumora.Simulator.Patient
Item {
    Item {
        TimeScaleManager {
            objectName: "Speed"
            speedOptions: options
            time1Toggle: t1; time2Toggle: t2; time4Toggle: t4
            time1Text: l1; time2Text: l2; time4Text: l4
            enabledTextColor: "#EAF0F6"; disabledTextColor: "#8FA1B6"
            currentSpeedText: current
            pauseButtonImage: pause
            pauseSprite: "pause.png"; playSprite: "play.png"
        }
    }
    Item { id: options; objectName: "Options"
        ToggleWidget { id: t1 } ToggleWidget { id: t2 } ToggleWidget { id: t4 }
        TextWidget { id: l1 } TextWidget { id: l2 } TextWidget { id: l4 }
    }
    TextWidget { id: current; objectName: "Current" }
    ImageWidget { id: pause; objectName: "Pause" }
}
)";

class TimeScaleManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene imports the project's own QML modules, so their path must be known before the
        // scene is loaded.
        run.engine.addImportPath(QStringLiteral(PNEUMORA_QML_DIR));
        // A fatal failure in SetUp keeps the test body from running, so the tests never use a null
        // speed pointer.
        ASSERT_NE(run.LoadScene(scene), nullptr);
        speed = run.scenes.find<mdlTimeScaleManager>();
        ASSERT_NE(speed, nullptr);
        run.Step();
    }

    // Which of the 1x, 2x, 4x toggles is on and not interactable, and the label.
    QString State() const {
        QString state;
        for (auto* toggle :
             {speed->Time1Toggle.data(), speed->Time2Toggle.data(), speed->Time4Toggle.data()}) {
            // A star needs both conditions, on and locked, so a toggle that is on but can still be
            // pressed shows as a dash. At double speed the result is "-*- 2x pause.png".
            state += toggle->isOn() && !toggle->isInteractable() ? QLatin1Char('*') : QLatin1Char('-');
        }
        return state + QLatin1Char(' ') + speed->CurrentSpeedText->text() + QLatin1Char(' ') +
               speed->PauseButtonImage->source().toString();
    }

    testing::PlatformRun run;
    mdlTimeScaleManager* speed = nullptr;
};

TEST_F(TimeScaleManagerTest, ShowsTheSpeedAndPausesAtTheLastOneChosen) {
    EXPECT_EQ(State(), QStringLiteral("*-- 1x pause.png"));
    EXPECT_EQ(speed->Time1Text->color(), QColor("#8FA1B6"));

    speed->OnTimeButtonClick();
    EXPECT_TRUE(platform::SceneObject::isActiveInHierarchy(speed->SpeedOptions));
    // Pausing also closes the speed options opened just above, and no toggle stays marked, since 0
    // has none.
    speed->OnPauseButtonClick();
    EXPECT_EQ(State(), QStringLiteral("--- 0x play.png"));
    EXPECT_FALSE(speed->SpeedOptionsVisible());

    speed->SetTimeScale(2); // choosing a speed while paused resumes at it
    EXPECT_EQ(State(), QStringLiteral("-*- 2x pause.png"));
    // The label of 1x returns to the enabled colour once another speed is current.
    EXPECT_EQ(speed->Time1Text->color(), QColor("#EAF0F6"));
    speed->OnPauseButtonClick();
    speed->OnPauseButtonClick();
    EXPECT_EQ(State(), QStringLiteral("-*- 2x pause.png"));

    // The last speed is remembered even without a toggle: after a pause and a resume the label
    // says 8x again, not 2x.
    speed->SetTimeScale(8); // the hidden speeds have no toggle
    EXPECT_EQ(State(), QStringLiteral("--- 8x pause.png"));
    speed->OnPauseButtonClick();
    EXPECT_EQ(speed->TimeScale, 0);
    speed->OnPauseButtonClick();
    EXPECT_EQ(State(), QStringLiteral("--- 8x pause.png"));
}

} // namespace
} // namespace pneumora
