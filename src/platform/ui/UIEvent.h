#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace platform {

class UIElement;

// A notification that travels from the element it concerns up through the element's ancestors
// (clicks, transition ends, and the notifications that elements send, such as value changes). Handlers on an
// ancestor see the original element as target.
class UIEvent : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("UIElement.h")
    QML_ELEMENT
    QML_UNCREATABLE("Events are sent by elements")
    Q_PROPERTY(platform::UIElement* target READ target CONSTANT)
    Q_PROPERTY(platform::UIElement* currentTarget READ currentTarget)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QVariant payload READ payload CONSTANT)
    Q_PROPERTY(bool propagationStopped READ isPropagationStopped)

public:
    UIEvent(UIElement* target, QString name, QVariant payload = {});

    UIElement* target() const { return m_target; }
    UIElement* currentTarget() const { return m_currentTarget; }
    // For a transition end, the name of the value that finished moving; for a sent notification, its kind.
    QString name() const { return m_name; }
    // What a notification carries (for a value change, the previous and the new value).
    QVariant payload() const { return m_payload; }
    bool isPropagationStopped() const { return m_propagationStopped; }

    Q_INVOKABLE void stopPropagation() { m_propagationStopped = true; }

    void setCurrentTarget(UIElement* element) { m_currentTarget = element; }

private:
    QPointer<UIElement> m_target;
    QPointer<UIElement> m_currentTarget;
    QString m_name;
    QVariant m_payload;
    bool m_propagationStopped = false;
};

} // namespace platform
