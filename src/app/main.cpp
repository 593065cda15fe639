#include "Application.h"

#include <QGuiApplication>

int main(int argc, char* argv[]) {
    QGuiApplication qtApplication(argc, argv);
    pneumora::Application application(pneumora::ApplicationOptions::fromArguments(QGuiApplication::arguments()));
    QObject::connect(&application, &pneumora::Application::quitRequested, &qtApplication, &QGuiApplication::quit,
                     Qt::QueuedConnection);
    if (!application.start()) {
        return 1;
    }
    return QGuiApplication::exec();
}
