#pragma once

#include <QString>
#include <QStringList>

namespace pneumora {

// How one run of the application is set up. The command line gives the same options to a normal run
// that tests give directly; arguments the application does not know are kept for the parts that read
// their own (the simulator selection) and otherwise ignored.
struct ApplicationOptions {
    // Empty: the user's own settings file, data folder and the content folder beside the build.
    QString settingsFile;
    QString dataFolder;
    QString contentFolder;
    // The scene the window opens on, by content address.
    QString firstScene = QStringLiteral("scenes/First.qml");
    // A normal run drives the frame loop from a timer with real time; tests step it themselves.
    bool realTime = true;
    // The whole command line, program name first.
    QStringList arguments;

    // Reads "--settings-file PATH", "--data-folder PATH" and "--content-folder PATH" (also written
    // "--option=PATH"); an option without its value is ignored like an unknown one.
    static ApplicationOptions fromArguments(const QStringList& arguments);
};

} // namespace pneumora
