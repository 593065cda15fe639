/*
 * Turns loaded content into a language table for the ventilator screen. JSON content is checked
 * and read field by field, other content is split as plain text, and both routes end in the same
 * length check against the packaged default table. A refused table comes back as null, and
 * `englishFallback` supplies the table to use instead.
 */
#include "LanguageAsset.h"

#include "AssetLoad.h"

#include <QDebug>

namespace pneumora {

namespace {

void reportField(const QString& address, const char* field, const char* why) {
    qWarning().noquote() << QStringLiteral("Content '%1': field '%2' %3")
                                .arg(address, QLatin1String(field), QLatin1String(why));
}

// The tables are positional: one text fewer shifts every later id onto its neighbour's text, so a table
// whose length differs from the screen's id list is refused rather than shown.
std::shared_ptr<const mdlLanguageData> checkedLength(std::shared_ptr<const mdlLanguageData> data,
                                                     const QString& address) {
    const mdlLanguageData* reference = mdlDefaultTranslation::LoadDefaultLanguage();
    // Without a default table there is nothing to compare with, so the data passes unchecked.
    if (data == nullptr || reference == nullptr ||
        data->TranslationList.size() == reference->TranslationList.size()) {
        return data;
    }
    qWarning().noquote() << QStringLiteral("Content '%1': field 'TranslationList' holds %2 texts where the "
                                           "screen has %3: the table is refused and the screen shows English")
                                .arg(address)
                                .arg(data->TranslationList.size())
                                .arg(reference->TranslationList.size());
    return nullptr;
}

} // namespace

std::shared_ptr<const mdlLanguageData> englishFallback() {
    const mdlLanguageData* reference = mdlDefaultTranslation::LoadDefaultLanguage();
    if (reference == nullptr) {
        return nullptr;
    }
    // The default table is copied because the language code is set on the result and the shared
    // table has to stay as it is.
    auto english = std::make_shared<mdlLanguageData>(*reference);
    english->LanguageCode = QStringLiteral("en");
    return english;
}

std::shared_ptr<const mdlLanguageData> languageDataFromJson(const nlohmann::ordered_json& json,
                                                            const QString& address) {
    // The order of the tests matters: reading a missing key with `[]` on a constant JSON object is
    // undefined, so `contains` has to come first.
    if (!json.is_object() || !json.contains("TranslationList") || !json["TranslationList"].is_array()) {
        reportField(address, "TranslationList", "should be a list of texts");
        return nullptr;
    }
    auto data = std::make_shared<mdlLanguageData>();
    // The code is optional: when it is missing or not a text, the table is still accepted and
    // keeps the code a new `mdlLanguageData` starts with.
    if (json.contains("LanguageCode") && json["LanguageCode"].is_string()) {
        data->LanguageCode = QString::fromStdString(json["LanguageCode"].get<std::string>());
    }
    const auto& texts = json["TranslationList"];
    data->TranslationList.reserve(static_cast<qsizetype>(texts.size()));
    for (const auto& text : texts) {
        // One entry of another type refuses the whole list. Skipping it would move the rest: in a
        // list of text, number, text, the third entry would land on id 1 instead of id 2.
        if (!text.is_string()) {
            reportField(address, "TranslationList", "should hold texts only");
            return nullptr;
        }
        data->TranslationList.append(QString::fromStdString(text.get<std::string>()));
    }
    return checkedLength(std::move(data), address);
}

std::shared_ptr<const mdlLanguageData> languageDataFromAsset(const platform::AssetLoad& asset) {
    // A failed load gives null without a message from here; only content that arrived but does not
    // fit is logged.
    if (!asset.succeeded()) {
        return nullptr;
    }
    if (asset.isJson()) {
        return languageDataFromJson(asset.json(), asset.address());
    }
    // A plain translation table text: one translation per line.
    auto data = std::make_shared<mdlLanguageData>(
        mdlLanguageData::FromText(asset.address(), QString::fromUtf8(asset.bytes())));
    return checkedLength(std::move(data), asset.address());
}

} // namespace pneumora
