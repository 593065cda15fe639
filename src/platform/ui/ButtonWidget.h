#pragma once

#include "Event.h"

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace platform {

// The state of a button of the widget screens; its look (UIButton.qml) calls click() when tapped.
// Listeners bound in the scene (onClicked) run first; run-time listeners (onClick) run after them in the
// order they subscribed, and removing every run-time listener leaves the scene's in place. A button
// that is not interactable ignores taps. Buttons never take the keyboard focus.
class ButtonWidget : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool interactable READ isInteractable WRITE setInteractable NOTIFY interactableChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)

public:
    explicit ButtonWidget(QQuickItem* parent = nullptr);

    bool isInteractable() const { return m_interactable; }
    void setInteractable(bool interactable);
    QString text() const { return m_text; }
    void setText(const QString& text);
    bool isPressed() const { return m_pressed; }

    // A tap: the scene's listeners, then the run-time ones. Nothing when not interactable.
    Q_INVOKABLE void click();
    Q_INVOKABLE void setPressed(bool pressed);
    // Drops the run-time listeners; the scene's stay.
    void removeAllListeners() { onClick.clear(); }

    Event<> onClick;

Q_SIGNALS:
    void interactableChanged();
    void textChanged();
    void pressedChanged();
    void clicked();

private:
    bool m_interactable = true;
    bool m_pressed = false;
    QString m_text;
};

} // namespace platform
