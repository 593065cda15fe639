#pragma once

#include "ContentLoad.h"

#include <QByteArray>
#include <QFile>
#include <nlohmann/json.hpp>

namespace platform {

// A data asset read by address from the content folder: its bytes, and for a ".json" asset the parsed
// document. A big file is read in slices over several frames, so progress moves as it would for a
// download.
class AssetLoad : public ContentLoad {
public:
    AssetLoad(QString address, QString filePath);

    // The asset's bytes; empty unless it succeeded.
    const QByteArray& bytes() const { return bytes_; }
    // The parsed document of a JSON asset (key order kept); null unless it succeeded.
    const nlohmann::ordered_json& json() const { return json_; }
    bool isJson() const;

private:
    friend class ContentLoader;
    // Reads up to `budget` more bytes; completes the load once everything is in.
    void advance(qint64 budget);
    void finish();
    void release();

    QString filePath_;
    QFile file_;
    QByteArray bytes_;
    nlohmann::ordered_json json_;
};

} // namespace platform
