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
    Q_PROPERTY(PanelTexts* current READ current NOTIFY currentChanged)

public:
    using QObject::QObject;

    QObject* language() const { return language_; }
    void setLanguage(QObject* language);
    PanelTexts* current() { return this; }

    // The name's text, or the name itself when the language does not know it (so a missing text shows up).
    Q_INVOKABLE QString text(const QString& name) const;
    Q_INVOKABLE QString modeName(const QString& mode) const;
    // A text of the panels that the device's tables lack, in English or, for a German screen, German.
    Q_INVOKABLE QString localized(const QString& english, const QString& german) const;
    // A setting's name and unit as the screen labels its button ("PEEP", "cmH2O").
    Q_INVOKABLE QString settingLabel(const QString& setting) const;
    Q_INVOKABLE QString settingUnit(const QString& setting) const;
    // The name of a flow pattern setting's value ("Square" for 0), empty for a value outside 0..3.
    Q_INVOKABLE QString flowPatternName(float pattern) const;

Q_SIGNALS:
    void languageChanged();
    void currentChanged();

private Q_SLOTS:
    void onLanguageChanged();

private:
    QString textOf(int languageId) const;

    QPointer<QObject> language_;
    QMetaObject::Connection connection_;
};

} // namespace pneumora
