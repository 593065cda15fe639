/*
 * Turns the command line into a configured DevServer, starts it and runs the event loop until the
 * program ends. The access key and the failure modes are set before the server starts, so they
 * hold from the first request. Standard output carries the address and then one line for each
 * recorded request, while errors go to standard error with exit code 2 for a bad --fail and 1 when
 * the port cannot be opened.
 */
#include "DevServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTextStream>

// pneumora-devserver [--port N] [--data-folder DIR] [--remote-key KEY] [--fail ROUTE=MODE[:DELAY_MS]]...
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pneumora-devserver"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local stand-in for the web services of Pneumora."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Port on 127.0.0.1 (0: a free one)."), QStringLiteral("N"),
                                  QStringLiteral("0"));
    const QCommandLineOption data(QStringLiteral("data-folder"),
                                  QStringLiteral("Folder for the issues and analytics batches received."),
                                  QStringLiteral("DIR"),
                                  QDir::tempPath() + QStringLiteral("/pneumora-devserver"));
    const QCommandLineOption fail(
        QStringLiteral("fail"),
        QStringLiteral(
            "Route (userinfo, config, tracker, analytics, remote, "
            "speedtest) and failure (slow, silent, refuse, junk, error), e.g. userinfo=slow:3000."),
        QStringLiteral("ROUTE=MODE[:MS]"));
    // The environment variable is only the default value, so a key given on the command line wins.
    const QCommandLineOption remoteKey(
        QStringLiteral("remote-key"),
        QStringLiteral("Access key of the remote-session backend (also PNEUMORA_REMOTE_KEY); without one "
                       "the backend refuses every request."),
        QStringLiteral("KEY"), qEnvironmentVariable("PNEUMORA_REMOTE_KEY"));
    parser.addOptions({port, data, fail, remoteKey});
    // Ends the program itself on --help or an unknown option, so the code below sees only options
    // that parsed.
    parser.process(app);

    // Declared before the server, so it outlives the server and the lambda below that holds a
    // reference to it.
    QTextStream out(stdout);
    devserver::DevServer server(parser.value(data));
    server.remote().setAccessKey(parser.value(remoteKey));
    for (const QString& entry : parser.values(fail)) {
        const QStringList routeAndMode = entry.split(QLatin1Char('='));
        // "userinfo=slow:3000" splits into "userinfo" and "slow:3000", then into "slow" and
        // "3000". value() returns an empty string for a missing part, so an entry without "="
        // reaches the check below without an index error.
        const QStringList modeAndDelay = routeAndMode.value(1).split(QLatin1Char(':'));
        devserver::FailureMode mode{};
        if (routeAndMode.size() != 2 ||
            !devserver::DevServerFailures::parseMode(modeAndDelay.value(0), mode)) {
            QTextStream(stderr) << "pneumora-devserver: bad --fail " << entry << '\n';
            return 2;
        }
        // Without a delay, as in "userinfo=junk", toInt of the empty text gives 0.
        server.failures().set(routeAndMode.value(0), {mode, modeAndDelay.value(1).toInt()});
    }
    if (server.start(static_cast<quint16>(parser.value(port).toUInt())) == 0) {
        QTextStream(stderr) << "pneumora-devserver: cannot listen on 127.0.0.1:" << parser.value(port)
                            << '\n';
        return 1;
    }
    QObject::connect(&server, &devserver::DevServer::requestRecorded, &server,
                     [&out](const devserver::RecordedRequest& request) {
                         out << request.method << ' ' << request.path << '\n';
                         // The stream buffers its text, so without the flush a reader on a pipe
                         // would not see the line at once.
                         out.flush();
                     });
    // With port 0 this line is where the caller learns which port was taken.
    out << "pneumora-devserver listening on " << server.baseUrl().toString() << '\n';
    out.flush();
    return QCoreApplication::exec();
}
