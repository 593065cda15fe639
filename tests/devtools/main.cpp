#include <QGuiApplication>
#include <gtest/gtest.h>

// The line graph is an item of Qt Quick: it needs a GUI application, without a display.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
