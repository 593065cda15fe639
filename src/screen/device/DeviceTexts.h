#pragma once

#include "ConnectedComponent.h"

#include <QPointer>
#include <QString>

namespace pneumora {

class mdlSimulatorConnector;

// The ventilator screen's texts by their id's name, in the screen's language, for scene bindings:
// `text: texts.current.text("ID_ParamCstat")` follows a change of language. The texts come
// from the screen's language manager when one is given, else through the connector; before either is
// there a text is empty.
class DeviceTexts : public ConnectedComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(DeviceTexts)
    Q_PROPERTY(QObject* language READ language WRITE setLanguage NOTIFY revisionChanged)
    // Notifies on every language change; `revision` counts the changes.
    Q_PROPERTY(DeviceTexts* current READ current NOTIFY revisionChanged)
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    explicit DeviceTexts(QObject* parent = nullptr)
        : ConnectedComponent(parent) {}

    // The text of an id such as "ID_BtnStart"; an unknown name is returned as it is, so that it shows.
    Q_INVOKABLE QString text(const QString& name, int revision = 0) const;

    QObject* language() const { return m_language; }
    void setLanguage(QObject* language);
    DeviceTexts* current() { return this; }
    int revision() const { return m_revision; }

Q_SIGNALS:
    void revisionChanged();

protected:
    void onConnected(mdlSimulatorConnector& connector) override;

private Q_SLOTS:
    void LanguageChanged();

private:
    QPointer<QObject> m_language;
    int m_revision = 0;
};

} // namespace pneumora
