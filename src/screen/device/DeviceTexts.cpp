/*
 * Looks up texts by id name and makes scene bindings re-evaluate when the language changes.
 * Connecting, a new language object and its languageChanged signal all end in LanguageChanged,
 * which raises the revision that bindings depend on.
 */
#include "DeviceTexts.h"

#include "LanguageID.h"
#include "mdlSimulatorConnector.h"

#include <QMetaObject>

namespace pneumora {

QString DeviceTexts::text(const QString& name, int /*revision*/) const {
    const auto id = enumFromName<LanguageID>(name.toStdString());
    if (!id) {
        return name;
    }
    QString translated;
    if (m_language != nullptr) {
        // The direct call is needed to get a return value; if it fails, the text stays empty.
        QMetaObject::invokeMethod(m_language, "text", Qt::DirectConnection, Q_RETURN_ARG(QString, translated),
                                  Q_ARG(int, static_cast<int>(*id)));
    } else if (connector() != nullptr) {
        translated = connector()->GetTranslatedText(static_cast<int>(*id));
    }
    return translated;
}

void DeviceTexts::onConnected(mdlSimulatorConnector& /*connector*/) {
    LanguageChanged();
}

void DeviceTexts::setLanguage(QObject* language) {
    if (language == m_language) {
        return;
    }
    if (m_language != nullptr) {
        disconnect(m_language, nullptr, this, nullptr);
    }
    m_language = language;
    // The object is known only as a QObject, so the signal is checked by name before the
    // string-based connect.
    if (m_language != nullptr && m_language->metaObject()->indexOfSignal("languageChanged()") >= 0) {
        connect(m_language, SIGNAL(languageChanged()), this, SLOT(LanguageChanged()));
    }
    LanguageChanged();
}

void DeviceTexts::LanguageChanged() {
    ++m_revision;
    Q_EMIT revisionChanged();
}

} // namespace pneumora
