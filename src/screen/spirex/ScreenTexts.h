#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The ventilator screen's texts by the names of their text identifiers, for the tools' views:
// `texts.of("ID_Tools", language.languageCode)` (the language argument only makes bindings re-read).
class ScreenTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The scene's connector; looked up only once the scene has one, never made here.
    Q_PROPERTY(QObject* connector MEMBER connector_ NOTIFY connectorChanged)

public:
    explicit ScreenTexts(QObject* parent = nullptr);

    Q_INVOKABLE QString of(const QString& identifier, const QString& language = {}) const;

Q_SIGNALS:
    void connectorChanged();

private:
    QObject* connector_ = nullptr;
};

} // namespace pneumora
