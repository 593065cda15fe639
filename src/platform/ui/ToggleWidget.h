#pragma once

#include "Event.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace platform {

// The state of an on/off toggle of the widget screens; its look (UIToggle.qml) calls toggle() when
// tapped. A change of isOn, from a tap or from code, is announced once (onValueNotified in the scene,
// then the run-time onValueChanged listeners); setting the same value announces nothing, and
// setIsOnWithoutNotify changes the look only.
class ToggleWidget : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOn READ isOn WRITE setIsOn NOTIFY isOnChanged)
    Q_PROPERTY(bool interactable READ isInteractable WRITE setInteractable NOTIFY interactableChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    explicit ToggleWidget(QQuickItem* parent = nullptr);

    bool isOn() const { return m_isOn; }
    void setIsOn(bool isOn);
    Q_INVOKABLE void setIsOnWithoutNotify(bool isOn);
    bool isInteractable() const { return m_interactable; }
    void setInteractable(bool interactable);
    QString text() const { return m_text; }
    void setText(const QString& text);

    // A tap: flips isOn when interactable.
    Q_INVOKABLE void toggle();
    void removeAllListeners() { onValueChanged.clear(); }

    Event<bool> onValueChanged;

Q_SIGNALS:
    void isOnChanged();
    void interactableChanged();
    void textChanged();
    void valueNotified(bool isOn);

private:
    bool store(bool isOn);

    bool m_isOn = false;
    bool m_interactable = true;
    QString m_text;
};

} // namespace platform
