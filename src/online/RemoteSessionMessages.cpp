/*
 * Turns the remote-session requests into JSON text and the replies back into records. Each reader
 * first passes the reply through parseObject, which settles whether there is a record at all, then
 * picks out members through helpers that replace a missing or wrongly typed one with a default. So
 * a broken reply throws, while a broken member costs only its own value.
 */
#include "RemoteSessionMessages.h"

#include <QDateTime>
#include <cmath>

namespace pneumora {

namespace {

using Json = nlohmann::ordered_json;

QString textOf(const Json& object, const char* name, const QString& fallback = {}) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? QString::fromStdString(found->get<std::string>())
                                                       : fallback;
}

// An absent value stays distinct from 0: a missing member, null or a number sent as text gives
// none.
std::optional<float> valueOf(const Json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_number()) {
        return std::nullopt;
    }
    const double value = found->get<double>();
    return std::isfinite(value) ? std::optional(static_cast<float>(value)) : std::nullopt;
}

const Json& arrayOf(const Json& object, const char* name) {
    // Static because the function returns a reference, which must outlive the call. A found array
    // is still part of the object passed in, so that object must live as long as the result is
    // used.
    static const Json empty = Json::array();
    const auto found = object.find(name);
    return found != object.end() && found->is_array() ? *found : empty;
}

// The reply as JSON: nothing for null, an object otherwise; anything else is not the record.
std::optional<Json> parseObject(const QString& reply) {
    // The last argument turns the parser's exceptions off; bad text comes back as a discarded
    // value, which is raised as this module's own error type.
    Json json = Json::parse(reply.toStdString(), nullptr, false);
    if (json.is_discarded()) {
        throw RemoteReplyError("the reply is not JSON");
    }
    if (json.is_null()) {
        return std::nullopt;
    }
    if (!json.is_object()) {
        throw RemoteReplyError("the reply is not a JSON object");
    }
    return json;
}

FullPayload payloadOf(const Json& item) {
    FullPayload payload;
    // An item that is not an object still yields an empty payload, so the list keeps the length
    // and order of the array. Entries of the inner lists are dropped instead.
    if (!item.is_object()) {
        return payload;
    }
    payload.command = textOf(item, "command");
    payload.displaytext = textOf(item, "displaytext");
    for (const Json& parameter : arrayOf(item, "modelparams")) {
        if (parameter.is_object()) {
            payload.modelparams.append({textOf(parameter, "id"), valueOf(parameter, "value")});
        }
    }
    for (const Json& parameter : arrayOf(item, "ventparams")) {
        if (parameter.is_object()) {
            payload.ventparams.append({textOf(parameter, "name"), valueOf(parameter, "value")});
        }
    }
    for (const Json& entry : arrayOf(item, "metadata")) {
        if (entry.is_object()) {
            payload.metadata.append({textOf(entry, "type"), textOf(entry, "data")});
        }
    }
    return payload;
}

} // namespace

QByteArray GetRequestData::ToJson() const {
    Json json = Json::object();
    json["getId"] = getId.toStdString();
    json["sessionName"] = sessionName.toStdString();
    json["lastTimestamp"] = lastTimestamp.toStdString();
    return QByteArray::fromStdString(json.dump());
}

std::optional<SessionMetaData> ReadSessionMetaData(const QString& reply) {
    const auto json = parseObject(reply);
    if (!json) {
        return std::nullopt;
    }
    SessionMetaData meta;
    const auto items = json->find("numberOfItems");
    // Only whole JSON numbers count: 12 is taken, while 12.0 or "12" gives 0.
    meta.numberOfItems = items != json->end() && items->is_number_integer() ? items->get<int>() : 0;
    meta.creationTime = textOf(*json, "creationTime", kMinimumRemoteDate);
    meta.lastChangeTime = textOf(*json, "lastChangeTime", kMinimumRemoteDate);
    return meta;
}

std::optional<DataUpdateOutput> ReadDataUpdateOutput(const QString& reply) {
    const auto json = parseObject(reply);
    if (!json) {
        return std::nullopt;
    }
    DataUpdateOutput output;
    output.latestTimestamp = textOf(*json, "latestTimestamp");
    // A missing stamp, one that is not a text and an empty one all arrive here as an empty text.
    if (output.latestTimestamp.isEmpty()) {
        output.latestTimestamp = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
    }
    output.latestItemId = textOf(*json, "latestItemId");
    for (const Json& item : arrayOf(*json, "fullPayload")) {
        output.fullPayload.append(payloadOf(item));
    }
    return output;
}

} // namespace pneumora
