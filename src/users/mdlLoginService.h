#pragma once

#include "Event.h"
#include "Routine.h"
#include "mdlIService.h"
#include "mdlUserAccessLevel.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace pneumora {

// Checks a user's credentials against the portal's user-info endpoint (HTTP Basic) and takes the access
// level from the groups of the reply. Registered in the service locator at start-up; the user manager
// sets Login and Password, starts Authenticate as its own routine and hears exactly one of the two
// notifications. The password is held in memory only and never logged.
class mdlLoginService final : public mdlIService {
public:
    // The portal's user-info address; set from the web-service settings.
    QUrl URLAuth;
    mdlUserAccessLevel UserAccessLevel = mdlUserAccessLevel::Basic;
    platform::Event<> OnLoginFailed;
    platform::Event<> OnLoginSuccess;
    QString Login;
    QString Password;
    QByteArray Authorization;
    float _timeOutOnLogin = 10.0F;

    // One attempt: a GET with the credentials through a fresh network access (no cookie and no cached
    // authentication of an earlier login), waiting frame by frame for at most _timeOutOnLogin seconds of
    // frame time. The request is aborted and released on every path, also when the routine is stopped.
    platform::Routine Authenticate();

    static QByteArray AuthenticateBasic(const QString& usernameOrEmail, const QString& password);
    // Logs the reason at information level, then raises OnLoginFailed.
    void LoginFailed(const QString& msg);
    void LoginSuccess();
    // Reads the reply's groups into the access level, stores and logs it. A reply that is not user-info
    // JSON with a "groupList" sets nothing and gives the reason.
    std::optional<QString> SetUserAccessLevel(const QByteArray& json);
};

} // namespace pneumora
