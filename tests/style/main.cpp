#include <QGuiApplication>
#include <gtest/gtest.h>

// On the display, not offscreen: only there does Qt Quick draw with the renderer the application uses,
// which draws the tiles' corners.
int main(int argc, char** argv) {
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
