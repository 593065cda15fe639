#pragma once

#include "Component.h"

#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace platform {
class ButtonWidget;
} // namespace platform

namespace pneumora {

// Radio-style buttons: the selected one cannot be pressed, the others can.
class mdlButtonGroup : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonGroup)
    Q_PROPERTY(QQmlListProperty<QObject> buttons READ buttonsProperty)
    Q_PROPERTY(QObject* selectedButton READ selectedButton NOTIFY selectionChanged)
    Q_PROPERTY(bool selectFirstButtonOnEnable MEMBER SelectFirstButtonOnEnable)

public:
    using platform::Component::Component;

    QList<QObject*> Buttons;
    QPointer<platform::ButtonWidget> SelectedButton;
    bool SelectFirstButtonOnEnable = true;

    Q_INVOKABLE virtual void OnButtonClick(QObject* button);
    QQmlListProperty<QObject> buttonsProperty() { return {this, &Buttons}; }
    QObject* selectedButton() const;

Q_SIGNALS:
    void selectionChanged();

protected:
    void onStarted() override;
    void onEnabled() override;
    void onUpdate(double seconds) override;
    // Every button interactable but the selection; the selection is then the one applied.
    void ApplySelection();
    std::vector<platform::ButtonWidget*> ButtonList() const;

    QPointer<platform::ButtonWidget> m_SelectedButton;
};

} // namespace pneumora
