#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The ventilator screen's texts for the panels' scene data: a text by its language id's name, in the
// screen's language, and a mode's display name. Bindings call them through `current`, which notifies
// whenever the language changes, so every text follows a switch:
//
//     text: texts.current.text("ID_BtnConfirm")
class PanelTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(PanelTexts* current READ current NOTIFY revisionChanged)
    // Counts the language changes; the older way to make a binding read again, for callers that pass it.
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    using QObject::QObject;

    QObject* language() const { return _language; }
    void setLanguage(QObject* language);
    PanelTexts* current() { return this; }
    int revision() const { return _revision; }

    // The name's text, or the name itself when the language does not know it (so a missing text shows up).
    // The revision arguments are ignored.
    Q_INVOKABLE QString text(const QString& name, int revision = 0) const;
    Q_INVOKABLE QString modeName(const QString& mode, int revision = 0) const;
    // A text of the panels that the device's tables lack, in English or, for a German screen, German.
    Q_INVOKABLE QString localized(const QString& english, const QString& german, int revision = 0) const;
    // A setting's name and unit as the screen labels its button ("PEEP", "cmH2O").
    Q_INVOKABLE QString settingLabel(const QString& setting, int revision = 0) const;
    Q_INVOKABLE QString settingUnit(const QString& setting, int revision = 0) const;
    // The name of a flow pattern setting's value ("Square" for 0), empty for a value outside 0..3.
    Q_INVOKABLE QString flowPatternName(float pattern, int revision = 0) const;

Q_SIGNALS:
    void languageChanged();
    void revisionChanged();

private Q_SLOTS:
    void onLanguageChanged();

private:
    QString textOf(int languageId) const;

    QPointer<QObject> _language;
    QMetaObject::Connection _connection;
    int _revision = 0;
};

} // namespace pneumora
