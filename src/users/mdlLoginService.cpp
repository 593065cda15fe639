/*
 * Runs one login attempt as a coroutine: it builds the credentials header, sends the request,
 * polls the reply once per frame and ends in LoginFailed or LoginSuccess. A successful reply
 * passes through SetUserAccessLevel first, so the level is already stored when the success event
 * is raised. The network objects are locals of the coroutine and go away with it.
 */
#include "mdlLoginService.h"

#include "FrameLoop.h"
#include "WebLog.h"
#include "WebRequest.h"
#include "mdlUserSettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <memory>

namespace pneumora {

namespace {

// A backstop only: the attempt's own limit is counted in frame time.
constexpr std::chrono::seconds kTransferTimeout{30};

// Aborts and releases a reply still held when the attempt ends in any way.
struct ReplyRelease {
    // QPointer turns null if the reply is deleted elsewhere, so the destructor does not touch a
    // dead object.
    QPointer<QNetworkReply> reply;
    ~ReplyRelease() {
        if (reply) {
            reply->abort();
            reply->deleteLater();
        }
    }
};

} // namespace

QByteArray mdlLoginService::AuthenticateBasic(const QString& usernameOrEmail, const QString& password) {
    return web::basicAuthorization(usernameOrEmail, password);
}

platform::Routine mdlLoginService::Authenticate() {
    // Login and Password must be set before this runs; later changes do not affect the attempt.
    Authorization = AuthenticateBasic(Login, Password);
    float elapsed = 0.0F;
    if (!web::isWebAddress(URLAuth)) {
        LoginFailed(QStringLiteral("NETWORK ERROR: the portal has no http or https address"));
        co_return;
    }
    // A network access of its own per attempt: a fresh cookie jar and authentication cache, so nothing of
    // an earlier login can stand in for the credentials.
    auto network = std::make_shared<QNetworkAccessManager>();
    QNetworkRequest request = web::makeRequest(URLAuth, kTransferTimeout);
    request.setRawHeader("AUTHORIZATION", Authorization);
    // Declared after the network access and so destroyed before it: the reply is aborted while its
    // manager still exists.
    ReplyRelease release{network->get(request)};
    QPointer<QNetworkReply> reply = release.reply;
    while (reply && !reply->isFinished() && elapsed <= _timeOutOnLogin) {
        const auto* loop = platform::FrameLoop::current();
        // At 0.02 seconds a frame, the default limit of 10 is reached after about 500 frames.
        // Without a frame loop nothing is added, and the transfer time-out has to end the wait.
        elapsed += loop != nullptr ? static_cast<float>(loop->frameSeconds()) : 0.0F;
        co_await platform::nextFrame();
    }
    // Tested before the reply is looked at, so an answer that arrives in the frame that passes the
    // limit still counts as timed out.
    if (elapsed > _timeOutOnLogin) {
        LoginFailed(QStringLiteral("TIMEOUT!"));
        co_return;
    }
    // The reply may have been deleted while the routine was suspended, so this check must precede
    // the dereference below.
    if (!reply) {
        LoginFailed({});
        co_return;
    }
    switch (web::failureOf(*reply)) {
    case web::ReplyFailure::None:
        // A returned value is the reason for a failure; an empty optional means the level was set.
        if (const auto problem = SetUserAccessLevel(reply->readAll())) {
            LoginFailed(QStringLiteral("DATA PROCESSING ERROR: ") + *problem);
        } else {
            LoginSuccess();
        }
        break;
    case web::ReplyFailure::Http:
        LoginFailed(QStringLiteral("HTTP ERROR: ") + web::errorText(*reply));
        break;
    case web::ReplyFailure::Network:
        LoginFailed(QStringLiteral("NETWORK ERROR: ") + web::errorText(*reply));
        break;
    }
}

void mdlLoginService::LoginFailed(const QString& msg) {
    qCInfo(webLog).noquote() << msg;
    OnLoginFailed.raise();
}

void mdlLoginService::LoginSuccess() {
    OnLoginSuccess.raise();
}

std::optional<QString> mdlLoginService::SetUserAccessLevel(const QByteArray& json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return QStringLiteral("the reply is not user-info JSON");
    }
    const QJsonValue groupList = document.object().value(QStringLiteral("groupList"));
    if (!groupList.isObject()) {
        return QStringLiteral("the reply has no groupList");
    }
    // A missing or non-array "list" becomes an empty array, which yields Basic and not an error.
    const QJsonArray groups = groupList.toObject().value(QStringLiteral("list")).toArray();
    const auto has = [&groups](const char* name) { return groups.contains(QJsonValue(QLatin1String(name))); };
    // The highest level wins: a user in both "partner-net" and "Simulator_expert" becomes Expert.
    // Falling back to Basic also replaces a higher level left from an earlier login.
    UserAccessLevel = has("Simulator_expert")                           ? mdlUserAccessLevel::Expert
                      : has("Simulator_advanced") || has("partner-net") ? mdlUserAccessLevel::Advanced
                                                                        : mdlUserAccessLevel::Basic;
    mdlUserSettings::SetUserSettingInt(static_cast<int>(UserAccessLevel),
                                       mdlUserSettingType::UserAccessLevel);
    qCInfo(webLog).noquote() << QStringLiteral("UserAccessLevel: ") +
                                    QString::fromLatin1(enumName(UserAccessLevel));
    return std::nullopt;
}

} // namespace pneumora
