/*
 * Declares a clock label whose text is written on enabling and, if asked, by a repeating routine.
 */
#pragma once

#include "Component.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The local date and time in a format, once or every few seconds.
class DisplayCurrentDate : public platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* txt_target MEMBER txt_target)
    Q_PROPERTY(QString format MEMBER format)
    Q_PROPERTY(bool b_onUpdateLoop MEMBER b_onUpdateLoop)
    Q_PROPERTY(float f_updateEveryXSeconds MEMBER f_updateEveryXSeconds)

public:
    using platform::Component::Component;
    QQuickItem* txt_target = nullptr;
    QString format = QStringLiteral("HH:mm");
    // Read on enabling and around each wait, so it must be set before the component is enabled for
    // the loop to start.
    bool b_onUpdateLoop = false;
    // Read anew for each wait; a change takes effect from the next one.
    float f_updateEveryXSeconds = 1.0F;

    Q_INVOKABLE QString GetText() const;
    Q_INVOKABLE void SetText(const QString& text);

protected:
    void onEnabled() override;

private:
    platform::Routine Loop();
    void Show();
};

} // namespace pneumora
