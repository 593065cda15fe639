/*
 * Finds a text by its identifier's name through the scene's connector. An unknown name is logged
 * and returned as it stands, so it shows on screen, while a missing connector gives an empty
 * string.
 */
#include "ScreenTexts.h"

#include "LanguageID.h"
#include "mdlSimulatorConnector.h"

#include <QLoggingCategory>

namespace pneumora {

namespace {
Q_LOGGING_CATEGORY(textsLog, "pneumora.screen")
}

ScreenTexts::ScreenTexts(QObject* parent)
    : QObject(parent) {}

QString ScreenTexts::of(const QString& identifier, const QString& language) const {
    Q_UNUSED(language)
    const auto id = enumFromName<LanguageID>(identifier.toStdString());
    if (!id.has_value()) {
        qCWarning(textsLog) << "Unknown screen text" << identifier;
        return identifier;
    }
    auto* connector = qobject_cast<mdlSimulatorConnector*>(connector_);
    return connector != nullptr ? connector->GetTranslatedText(static_cast<int>(*id)) : QString{};
}

} // namespace pneumora
