#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariant>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

namespace platform {

class UIElement;

// One value of an element's look that follows the element's classes: `to` is bound to the classes,
// `value` is what the look reads. While the element has a "-transition" class, a new `to` is reached
// over `duration` milliseconds of the animation clock and the element then reports a transition end;
// otherwise `value` jumps to `to`, stopping any move in progress without an end. `element` is the
// parent by default; a part of a panel that should move with the panel's classes names the panel.
//
//     UIElement {
//         id: panel
//         UITransition { id: fade; name: "opacity"; to: panel.classes.includes("x-hidden") ? 0 : 1 }
//         Rectangle { anchors.fill: parent; opacity: fade.value }
//     }
class StyleTransition : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_MOC_INCLUDE("UIElement.h")
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(UITransition)
    Q_PROPERTY(platform::UIElement* element READ element WRITE setElement NOTIFY elementChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QVariant to READ to WRITE setTo NOTIFY toChanged)
    Q_PROPERTY(QVariant value READ value NOTIFY valueChanged)
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged)
    Q_PROPERTY(QEasingCurve easing READ easing WRITE setEasing NOTIFY easingChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)

public:
    explicit StyleTransition(QObject* parent = nullptr);
    ~StyleTransition() override;

    UIElement* element() const { return m_element; }
    void setElement(UIElement* element);
    QString name() const { return m_name; }
    void setName(const QString& name);
    QVariant to() const { return m_to; }
    void setTo(const QVariant& to);
    QVariant value() const { return m_value; }
    int duration() const { return m_duration; }
    void setDuration(int milliseconds);
    QEasingCurve easing() const { return m_easing; }
    void setEasing(const QEasingCurve& easing);
    bool isRunning() const { return m_animation.state() == QAbstractAnimation::Running; }

    // Called by the element once per call: moves to the pending target, smoothly when animate.
    void resolve(bool animate);
    // The element is going away.
    void detachElement() { m_element = nullptr; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void elementChanged();
    void nameChanged();
    void toChanged();
    void valueChanged();
    void durationChanged();
    void easingChanged();
    void runningChanged();

private:
    void snap();
    void setValue(const QVariant& value);
    void onAnimationFinished();

    QPointer<UIElement> m_element;
    QString m_name;
    QVariant m_to;
    QVariant m_value;
    int m_duration = 250;
    QEasingCurve m_easing{QEasingCurve::OutCubic};
    QVariantAnimation m_animation;
    bool m_pending = false;
    bool m_complete = false;
    bool m_expectingEnd = false;
};

} // namespace platform
