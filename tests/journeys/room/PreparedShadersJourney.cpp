#include "AppDriver.h"
#include "SceneManager.h"
#include "SimulatorSteps.h"
#include "mdlCameraManager.h"

#include <QFile>
#include <QQuickItem>
#include <QtShaderTools/private/qshaderbaker_p.h>
#include <dlfcn.h>
#include <functional>
#include <gtest/gtest.h>

// The room's material shaders are prepared when the application is built: the room, the flight to the
// screen and the way back draw without the 3D renderer generating a single shader.

namespace {

using support::stepUntil;

int generated = 0;

} // namespace

// The 3D renderer compiles every shader that it generates with Qt's shader baker, in another library.
// This executable's own definition comes first where the dynamic linker looks: it counts the call and
// hands it on to Qt's.
QShader QShaderBaker::bake() {
    ++generated;
    using Bake = QShader (*)(QShaderBaker*);
    static const auto qtBake = reinterpret_cast<Bake>(dlsym(RTLD_NEXT, "_ZN12QShaderBaker4bakeEv"));
    return qtBake(this);
}

namespace {

TEST(PreparedShadersJourney, TheRoomAndTheFlightDrawWithTheShadersPreparedAtBuildTime) {
    support::AppDriver driver;
    ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/res/rhishaders/qtappshaders.qsbc")));
    auto* camera = driver.application().scenes().find<pneumora::mdlCameraManager>();
    ASSERT_TRUE(stepUntil(
        driver,
        [&] {
            QQuickItem* loading = driver.item(QStringLiteral("LoadingPanel"));
            camera = driver.application().scenes().find<pneumora::mdlCameraManager>();
            return loading != nullptr && !loading->isVisible() && camera != nullptr;
        },
        20.0));
    driver.stepFrames(5);
    ASSERT_TRUE(driver.item(QStringLiteral("RoomView"))->isVisible());
    camera->OnAnimateToVentilator();
    ASSERT_TRUE(stepUntil(
        driver, [&] { return !camera->isFlying() && camera->cullingMask() == camera->UIMask; }, 10.0));
    camera->OnAnimateToHome();
    ASSERT_TRUE(stepUntil(
        driver, [&] { return !camera->isFlying() && camera->cullingMask() == 1; }, 10.0));
    driver.stepFrames(5);
    EXPECT_EQ(generated, 0);
}

} // namespace
