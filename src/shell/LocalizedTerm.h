#pragma once

#include "Component.h"
#include "EventManager.h"
#include "LocalizationMessages.h"
#include "LocalizeEventType.h"

#include <QtQml/qqmlregistration.h>
#include <memory>

namespace pneumora {

class LocalizationTranslationsLocalizeEventMessage;
class TranslationsWrapper;

// Shows the translation of a term on its text object (its "text"), in the current application language,
// and again whenever the language changes; a term without translation shows as it is.
class LocalizedTerm : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(LocalizedTerm)
    Q_PROPERTY(QString term READ Term WRITE SetTerm NOTIFY termChanged)

public:
    using platform::Component::Component;

    QString Term() const { return m_Term; }
    void SetTerm(const QString& term);

Q_SIGNALS:
    void termChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void LocalizeStrings(LocalizationTranslationsLocalizeEventMessage& message);
    void Apply();

    QString m_Term;
    std::shared_ptr<const TranslationsWrapper> m_Translations;
    EventManager<LocalizeEventType>* _localizeEventManager = nullptr;
    LocalizationRequestEventMessage m_Request;
};

} // namespace pneumora
