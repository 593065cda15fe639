#pragma once

#include "Component.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// Developer tools for the content backend and a local bug-report interface; no scene uses them. The
// addresses and user names are settings (EditorServerUrl, EditorServerUser, DeveloperServerUrl,
// DeveloperServerUser, DeveloperTestBundlePath); the passwords come from the environment
// (PNEUMORA_EDITOR_PASSWORD, PNEUMORA_DEVELOPER_PASSWORD) and are never stored.
struct DeveloperServerSettings {
    QUrl editorServer;
    QString editorUser;
    QString editorPassword;
    QUrl developerServer;
    QString developerUser;
    QString developerPassword;
    QString testBundlePath;
    static DeveloperServerSettings Read();
};

class mdlEditorServerConnector {
public:
    // "Basic " and the Base64 of user:password in ISO-8859-1.
    static QByteArray Authenticate(const QString& username, const QString& password);
    // The new record's id, or -1 without a reply body. They wait for the reply.
    static int CreateVentilator(const QString& ventilatorName);
    static int CreateEnvironment(const QString& environmentName);
    static void UploadVentilatorAssetBundle(int ventilatorID, int versionNumber, int platform,
                                            QIODevice& bundle);
    static void UploadEnvironmentAssetBundle(int environmentID, int versionNumber, int platform,
                                             QIODevice& bundle, int environmentBundleTypeID);
    // Without waiting: logs the error or "Asset bundle uploaded" and the status.
    static void CreateVentilatorRoutine(const QString& ventilatorName);
    // The query, with the name escaped.
    static QUrl CreateVentilatorUrl(const QUrl& base, const QString& ventilatorName, const char* parameter);
};

// Starts the ventilator-record request with the name "Test" when it first runs.
class mdlEditorServerConnectorTester : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(EditorServerConnectorTester)

public:
    using platform::Component::Component;

protected:
    void onStarted() override { mdlEditorServerConnector::CreateVentilatorRoutine(QStringLiteral("Test")); }
};

// Uploads the test bundle when enabled; SendBugReport posts a test report.
class mdlServerConnector : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ServerConnector)

public:
    using platform::Component::Component;
    static QByteArray authenticate(const QString& username, const QString& password) {
        return mdlEditorServerConnector::Authenticate(username, password);
    }
    void SendAssetBundle();
    void SendBugReport();

protected:
    void onEnabled() override { SendAssetBundle(); }
};

} // namespace pneumora
