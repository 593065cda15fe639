#include "Application.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // A widget application: the developer tools open Qt's file dialog.
    QApplication qtApplication(argc, argv);
    pneumora::Application application(pneumora::ApplicationOptions::fromArguments(QApplication::arguments()));
    QObject::connect(&application, &pneumora::Application::quitRequested, &qtApplication, &QApplication::quit,
                     Qt::QueuedConnection);
    if (!application.start()) {
        return 1;
    }
    return QApplication::exec();
}
