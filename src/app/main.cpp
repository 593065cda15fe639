#include "Runtime.h"
#include "SceneManager.h"
#include "UserInterfaceRun.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QUrl>

int main(int argc, char* argv[]) {
    // The frame loop's animation driver must be the only one: the threaded render loop installs its own
    // when the window appears, the basic one does not.
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP")) {
        qputenv("QSG_RENDER_LOOP", QByteArrayLiteral("basic"));
    }
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Pneumora"));
    QCoreApplication::setApplicationName(QStringLiteral("Pneumora"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    QQmlApplicationEngine engine;
    engine.addImportPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../qml"));
    platform::Runtime runtime(engine);
    engine.load(QUrl(QStringLiteral("qrc:/Pneumora/App/Main.qml")));
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }
    if (auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst())) {
        runtime.attachWindow(*window, true);
        platform::attachUserInterface(runtime, *window);
    }
    QObject::connect(&runtime.scenes(), &platform::SceneManager::quitRequested, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    // Scenes go with their destroy hooks while the window and the engine still exist.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&runtime] { runtime.scenes().unloadAllNow(); });
    return QGuiApplication::exec();
}
