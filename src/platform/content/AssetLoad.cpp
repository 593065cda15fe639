/*
 * Reads a content file in slices, one for each advance call, and parses the collected bytes at the
 * end when the address ends in ".json". The load ends through succeed or fail, after which advance
 * does nothing. Releasing it closes the file and drops the data.
 */
#include "AssetLoad.h"

#include "JsonText.h"

#include <utility>

namespace platform {

AssetLoad::AssetLoad(QString address, QString filePath)
    : ContentLoad(std::move(address))
    , filePath_(std::move(filePath))
    , file_(filePath_) {}

bool AssetLoad::isJson() const {
    return address().endsWith(QStringLiteral(".json"), Qt::CaseInsensitive);
}

void AssetLoad::advance(qint64 budget) {
    if (isDone()) {
        return;
    }
    if (!file_.isOpen()) {
        if (!file_.exists()) {
            fail(QStringLiteral("no such file %1").arg(filePath_), ContentFailure::Kind::InvalidAddress);
            return;
        }
        if (!file_.open(QIODevice::ReadOnly)) {
            fail(QStringLiteral("%1 cannot be read: %2").arg(filePath_, file_.errorString()));
            return;
        }
        bytes_.reserve(file_.size());
    }
    // With a budget of 4 MiB, a 10 MiB file reports 4, 8 and then 10 MiB; an empty file is at its
    // end after the first call.
    bytes_.append(file_.read(budget));
    setBytes(bytes_.size(), file_.size());
    if (file_.atEnd()) {
        finish();
    }
}

void AssetLoad::finish() {
    file_.close();
    if (!isJson()) {
        succeed();
        return;
    }
    QString error;
    std::optional<nlohmann::ordered_json> document = parseJsonText(bytes_, error);
    if (!document) {
        // Cleared before fail, whose handler and callbacks run inside the call and would otherwise
        // see a failed load's bytes.
        bytes_.clear();
        fail(QStringLiteral("not valid JSON at %1").arg(error));
        return;
    }
    json_ = std::move(*document);
    succeed();
}

void AssetLoad::release() {
    file_.close();
    bytes_ = QByteArray();
    json_ = nullptr;
    markReleased();
}

} // namespace platform
