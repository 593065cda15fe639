/*
 * Offers QML a component that holds a button, two lists of text items and the colours meant for
 * them. QML writes the button, the flag and the colours straight into the public members, with no
 * setter or change signal in between, so a value written later counts from the next time the class
 * reads it.
 */
#pragma once

#include "Component.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// Text colours that follow a button's interactable state and the pointer over it.
class mdlButtonTextColorChanger : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonTextColorChanger)
    Q_PROPERTY(QObject* button MEMBER Button)
    Q_PROPERTY(bool useHighlightState MEMBER UseHighlightState)
    Q_PROPERTY(QQmlListProperty<QObject> texts READ textsProperty)
    Q_PROPERTY(QQmlListProperty<QObject> richTexts READ richTextsProperty)
    Q_PROPERTY(QColor interactableColor MEMBER InteractableColor)
    Q_PROPERTY(QColor nonInteractableColor MEMBER NonInteractableColor)
    Q_PROPERTY(QColor highlightedColor MEMBER HighlightedColor)
    Q_PROPERTY(QColor nonHighlightedColor MEMBER NonHighlightedColor)

public:
    using platform::Component::Component;

    QPointer<QObject> Button;
    bool UseHighlightState = false;
    // Plain pointers: unlike Button, they do not turn null when an item is destroyed, so the
    // listed items must outlive their use here.
    QList<QObject*> Texts, RichTexts;
    QColor InteractableColor{255, 255, 255};
    QColor NonInteractableColor{0, 0, 0};
    QColor HighlightedColor{255, 255, 255};
    QColor NonHighlightedColor{0, 0, 0};

    // Works directly on Texts, so items that QML appends land in the list the C++ side reads.
    QQmlListProperty<QObject> textsProperty() { return {this, &Texts}; }
    QQmlListProperty<QObject> richTextsProperty() { return {this, &RichTexts}; }
    void OnPointerEnter();
    void OnPointerExit();

protected:
    void onCreated() override;
    void onStarted() override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate(double seconds) override;
    // Qt calls this for objects the filter is installed on; returning true would keep the event
    // from the watched object.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Interactable() const;
    void SetColor(const QColor& color);
    bool m_Interactable = true;
};

} // namespace pneumora
