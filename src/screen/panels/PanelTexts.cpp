#include "PanelTexts.h"

#include "LanguageID.h"
#include "LanguageIDMapper.h"
#include "VentModeID.h"
#include "VentModeUtiliy.h"

#include <QVariant>

namespace pneumora {

void PanelTexts::setLanguage(QObject* language) {
    if (_language == language) {
        return;
    }
    QObject::disconnect(_connection);
    _language = language;
    if (_language != nullptr && _language->metaObject()->indexOfSignal("languageChanged()") >= 0) {
        _connection = connect(_language, SIGNAL(languageChanged()), this, SLOT(onLanguageChanged()));
    }
    Q_EMIT languageChanged();
    onLanguageChanged();
}

void PanelTexts::onLanguageChanged() {
    ++_revision;
    Q_EMIT revisionChanged();
}

QString PanelTexts::textOf(int languageId) const {
    QString translated;
    if (_language != nullptr) {
        QMetaObject::invokeMethod(_language, "text", Q_RETURN_ARG(QString, translated),
                                  Q_ARG(int, languageId));
    }
    return translated;
}

QString PanelTexts::text(const QString& name, int) const {
    const auto id = enumFromName<LanguageID>(name.toStdString());
    if (!id) {
        return name;
    }
    const QString translated = textOf(static_cast<int>(*id));
    return translated.isEmpty() ? name : translated;
}

QString PanelTexts::settingLabel(const QString& setting, int) const {
    const auto type = enumFromName<mdlVentilatorParameterType>(setting.toStdString());
    const auto id = type ? LanguageIDMapper::MapVentilatorParameterToValueLanguageID(*type) : std::nullopt;
    const QString translated = id ? textOf(static_cast<int>(*id)) : QString();
    return translated.isEmpty() ? setting : translated;
}

QString PanelTexts::settingUnit(const QString& setting, int) const {
    const auto type = enumFromName<mdlVentilatorParameterType>(setting.toStdString());
    const auto id = type ? LanguageIDMapper::MapVentilatorParameterToUnitLanguageID(*type) : std::nullopt;
    return id ? textOf(static_cast<int>(*id)) : QString();
}

QString PanelTexts::modeName(const QString& mode) const {
    // Through the screen's language, never the connector: asked while the scene is being built, the
    // connector would not be found yet and a second one, without the facade, would be made.
    const auto id = enumFromName<VentModeID>(mode.toStdString());
    const int textId = id ? VentModeUtiliy::ModeNameTextId(*id, QStringLiteral("Z9")) : -1;
    const QString translated = textId >= 0 ? textOf(textId) : QString();
    return translated.isEmpty() ? mode : translated;
}

} // namespace pneumora

namespace pneumora {

QString PanelTexts::localized(const QString& english, const QString& german, int) const {
    const QString code = _language != nullptr ? _language->property("languageCode").toString() : QString();
    return code.startsWith(QStringLiteral("de")) ? german : english;
}

} // namespace pneumora
