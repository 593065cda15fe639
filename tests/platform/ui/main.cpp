#include "QmlHarness.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    // Before any window: the first animation driver installed stays, and the scene graph brings its own.
    platform::test::testClock();
    // The layer's attached types must be registered before C++ first asks for one: Qt remembers the
    // answer for the whole process.
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(PNEUMORA_QML_DIR));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Pneumora.Platform.Ui\nItem {}", QUrl());
        delete component.create();
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
