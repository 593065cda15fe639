/*
 * Sends developer requests to an editor server and a developer server over HTTP with Basic
 * authorization. Addresses, names and passwords are read again for each call, and nothing is kept
 * between calls. Requests end in one of two ways: through waitFor, which blocks in a nested event
 * loop and raises a failure as an exception, or through a finished handler, which lets the caller
 * go on and only logs the result. Both ways need an event loop on the calling thread, and both
 * release the reply themselves.
 */
#include "DeveloperWebConnectors.h"

#include "SettingsStore.h"
#include "mdlSettingsStoreManager.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>
#include <stdexcept>

namespace pneumora {

namespace {

Q_LOGGING_CATEGORY(developerLog, "pneumora.developer", QtInfoMsg)

// A manager of its own for each request, gone with its reply: these tools keep nothing between calls.
QNetworkAccessManager& network() {
    // The manager has no parent, so its life hangs on the reply: once finished, the reply's
    // destruction schedules the manager's own. Whoever takes the reply must therefore delete it,
    // or the manager stays too. It is deleteLater because destroyed is emitted from inside the
    // reply's destructor.
    auto* manager = new QNetworkAccessManager;
    QObject::connect(manager, &QNetworkAccessManager::finished, manager, [manager](QNetworkReply* reply) {
        QObject::connect(reply, &QObject::destroyed, manager, &QObject::deleteLater);
    });
    return *manager;
}

QNetworkRequest request(const QUrl& url, const QByteArray& contentType, const QByteArray& authorization) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setRawHeader("AUTHORIZATION", authorization);
    // Sixty seconds without any bytes moving abort the transfer. An aborted reply still emits
    // finished, so the loop in waitFor ends; a slow but steady upload is not cut off.
    request.setTransferTimeout(60000);
    return request;
}

// Waits for the reply; a failed one raises its error.
QByteArray waitFor(QNetworkReply* reply) {
    // The nested loop goes on delivering the thread's other events, so timers and input handlers
    // can run, and may even enter the same caller again, before this function returns.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished does not emit the signal again, so entering the loop for
    // it would never end.
    if (!reply->isFinished()) {
        loop.exec();
    }
    // Scheduled before the error check so that the throwing path frees the reply as well. The
    // deletion happens only back in the event loop, so error() and readAll() below still work.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        throw std::runtime_error(reply->errorString().toStdString());
    }
    return reply->readAll();
}

// A body of "17" in quotes with a line end becomes 17. Text that is not a number gives 0 from
// toInt, while -1 stands for an empty body alone.
int idOf(const QByteArray& body) {
    if (body.isEmpty()) {
        return -1;
    }
    QByteArray text = body.trimmed();
    text.replace('"', "");
    return text.toInt();
}

QByteArray editorAuthorization() {
    const auto settings = DeveloperServerSettings::Read();
    return mdlEditorServerConnector::Authenticate(settings.editorUser, settings.editorPassword);
}

// The paths passed in start with a slash, so resolving replaces the whole path of the configured
// address: a base path of /tools/ with /api/Ventilator becomes /api/Ventilator on the same host.
QUrl editorUrl(const char* path) {
    return DeveloperServerSettings::Read().editorServer.resolved(QUrl(QString::fromLatin1(path)));
}

// Takes over the reply: the handler deletes it, so callers must not. The reply is also the
// connection's context, which drops the handler if the reply goes first.
void logOutcome(QNetworkReply* reply) {
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            qCWarning(developerLog).noquote() << reply->errorString();
            return;
        }
        qCInfo(developerLog).noquote()
            << QStringLiteral("Asset bundle uploaded%1")
                   .arg(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
    });
}

} // namespace

// An unset environment variable gives an empty password; the request is then still built and sent
// with it.
DeveloperServerSettings DeveloperServerSettings::Read() {
    DeveloperServerSettings settings;
    const platform::SettingsStore& store = mdlSettingsStoreManager::Store();
    settings.editorServer = QUrl(store.getString(QStringLiteral("EditorServerUrl")));
    settings.editorUser = store.getString(QStringLiteral("EditorServerUser"));
    settings.developerServer = QUrl(store.getString(QStringLiteral("DeveloperServerUrl")));
    settings.developerUser = store.getString(QStringLiteral("DeveloperServerUser"));
    settings.testBundlePath = store.getString(QStringLiteral("DeveloperTestBundlePath"));
    settings.editorPassword = qEnvironmentVariable("PNEUMORA_EDITOR_PASSWORD");
    settings.developerPassword = qEnvironmentVariable("PNEUMORA_DEVELOPER_PASSWORD");
    return settings;
}

// User "ab" with password "c" is joined to "ab:c" and gives "Basic YWI6Yw==". The receiver splits
// at the first colon, so a user name must not contain one.
QByteArray mdlEditorServerConnector::Authenticate(const QString& username, const QString& password) {
    return "Basic " + (username + QLatin1Char(':') + password).toLatin1().toBase64();
}

// The new query replaces one already in the base. With the parameter ventilatorName, the name A&B
// becomes ventilatorName=A%26B.
QUrl mdlEditorServerConnector::CreateVentilatorUrl(const QUrl& base, const QString& name,
                                                   const char* parameter) {
    QUrl url = base;
    QUrlQuery query;
    // Escaped, so that a name cannot add parameters of its own.
    query.addQueryItem(QString::fromLatin1(parameter), QString::fromLatin1(QUrl::toPercentEncoding(name)));
    url.setQuery(query);
    return url;
}

// A failed request does not return -1: waitFor throws std::runtime_error before idOf sees a body.
int mdlEditorServerConnector::CreateVentilator(const QString& ventilatorName) {
    const QUrl url = CreateVentilatorUrl(editorUrl("/api/Ventilator"), ventilatorName, "ventilatorName");
    return idOf(waitFor(network().get(request(url, "application/json", editorAuthorization()))));
}

int mdlEditorServerConnector::CreateEnvironment(const QString& environmentName) {
    const QUrl url = CreateVentilatorUrl(editorUrl("/api/Environment"), environmentName, "environmentName");
    return idOf(waitFor(network().get(request(url, "application/json", editorAuthorization()))));
}

void mdlEditorServerConnector::UploadVentilatorAssetBundle(int ventilatorID, int versionNumber, int platform,
                                                           QIODevice& bundle) {
    QUrl url = editorUrl("/api/Ventilator/0");
    url.setQuery(QStringLiteral("ventilatorID=%1&versionNumber=%2&platform=%3")
                     .arg(ventilatorID)
                     .arg(versionNumber)
                     .arg(platform));
    // Rewinds so that the whole bundle is sent wherever the caller left the position. The device
    // must already be open for reading; it is read into memory in full, so its size counts there.
    bundle.seek(0);
    waitFor(network().put(request(url, "application/octet-stream", editorAuthorization()), bundle.readAll()));
}

void mdlEditorServerConnector::UploadEnvironmentAssetBundle(int environmentID, int versionNumber,
                                                            int platform, QIODevice& bundle,
                                                            int environmentBundleTypeID) {
    QUrl url = editorUrl("/api/Environment/0");
    url.setQuery(QStringLiteral("environmentID=%1&versionNumber=%2&platform=%3&environmentBundleTypeID=%4")
                     .arg(environmentID)
                     .arg(versionNumber)
                     .arg(platform)
                     .arg(environmentBundleTypeID));
    bundle.seek(0);
    waitFor(network().put(request(url, "application/octet-stream", editorAuthorization()), bundle.readAll()));
}

void mdlEditorServerConnector::CreateVentilatorRoutine(const QString& ventilatorName) {
    QNetworkRequest get =
        request(CreateVentilatorUrl(editorUrl("/api/Ventilator"), ventilatorName, "ventilatorNameID"),
                "application/json", editorAuthorization());
    get.setRawHeader("Accept", "application/json");
    // A plain get(request) sends no body; the custom request makes a GET that carries a single
    // space.
    logOutcome(network().sendCustomRequest(get, "GET", QByteArray(1, ' ')));
}

void mdlServerConnector::SendAssetBundle() {
    const auto settings = DeveloperServerSettings::Read();
    QFile bundle(settings.testBundlePath);
    // A bundle that cannot be opened is logged and ends the call before any request is made.
    if (!bundle.open(QIODevice::ReadOnly)) {
        qCWarning(developerLog).noquote() << bundle.errorString();
        return;
    }
    QUrl url = settings.developerServer.resolved(QUrl(QStringLiteral("/api/AssetBundle/0")));
    url.setQuery(QStringLiteral("assetBundleID=42&versionNumber=12"));
    QNetworkRequest put = request(url, "Binary", authenticate(settings.editorUser, settings.editorPassword));
    put.setRawHeader("Accept", "application/json");
    // The file is read completely here, so it can close on return while the upload is still
    // running.
    logOutcome(network().put(put, bundle.readAll()));
}

void mdlServerConnector::SendBugReport() {
    const auto settings = DeveloperServerSettings::Read();
    QNetworkRequest post =
        request(settings.developerServer.resolved(QUrl(QStringLiteral("/api/BugReport"))), "application/json",
                authenticate(settings.developerUser, settings.developerPassword));
    post.setRawHeader("Accept", "application/json");
    const QByteArray body =
        QJsonDocument(QJsonObject{{QStringLiteral("Name"), QStringLiteral("Test report")},
                                  {QStringLiteral("Data"), QStringLiteral("bug description")}})
            .toJson(QJsonDocument::Compact);
    QNetworkReply* reply = network().post(post, body);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply] {
        reply->deleteLater();
        // A status of 0 means that no HTTP answer came, as with a refused connection. An error
        // status with an answer is logged below with its text: the body "no" with 404 gives "Bug
        // report: no-404".
        if (reply->error() != QNetworkReply::NoError &&
            reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 0) {
            qCWarning(developerLog).noquote() << reply->errorString();
            return;
        }
        qCInfo(developerLog).noquote()
            << QStringLiteral("Bug report: ") + QString::fromUtf8(reply->readAll()) + QStringLiteral("-") +
                   QString::number(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
    });
}

} // namespace pneumora
