#pragma once

#include "Event.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace platform {

// The state of a slider of the widget screens; its look (UISlider.qml) reports drags through
// moveTo() and the press through setPressed(). The value stays within the bounds: it is clamped when
// set and again when a bound changes (in a scene, once all three are set, whatever their order), and snapped
// to whole numbers (half to even) when wholeNumbers is on. A real change, from a drag or from code, is
// announced once (onValueNotified in the scene, then the run-time onValueChanged listeners);
// setValueWithoutNotify moves the look only. Letting go of the slider raises released.
class SliderWidget : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum NOTIFY minimumChanged)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum NOTIFY maximumChanged)
    Q_PROPERTY(bool wholeNumbers READ wholeNumbers WRITE setWholeNumbers NOTIFY wholeNumbersChanged)
    Q_PROPERTY(bool interactable READ isInteractable WRITE setInteractable NOTIFY interactableChanged)
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation NOTIFY orientationChanged)

public:
    explicit SliderWidget(QQuickItem* parent = nullptr);

    double value() const { return m_value; }
    void setValue(double value);
    Q_INVOKABLE void setValueWithoutNotify(double value);
    double minimum() const { return m_minimum; }
    void setMinimum(double minimum);
    double maximum() const { return m_maximum; }
    void setMaximum(double maximum);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void setWholeNumbers(bool wholeNumbers);
    bool isInteractable() const { return m_interactable; }
    void setInteractable(bool interactable);
    bool isPressed() const { return m_pressed; }
    Qt::Orientation orientation() const { return m_orientation; }
    void setOrientation(Qt::Orientation orientation);

    // From the look: the user dragged to value (ignored when not interactable).
    Q_INVOKABLE void moveTo(double value);
    Q_INVOKABLE void setPressed(bool pressed);
    // The value within the bounds and, with wholeNumbers, rounded.
    double constrained(double value) const;
    void removeAllListeners() {
        onValueChanged.clear();
        onReleased.clear();
    }

    Event<double> onValueChanged;
    Event<> onReleased;

Q_SIGNALS:
    void valueChanged();
    void minimumChanged();
    void maximumChanged();
    void wholeNumbersChanged();
    void interactableChanged();
    void pressedChanged();
    void orientationChanged();
    void valueNotified(double value);
    void released();

protected:
    void componentComplete() override;

private:
    bool store(double value);
    void notify();
    void reconstrain();

    double m_value = 0.0;
    double m_minimum = 0.0;
    double m_maximum = 1.0;
    bool m_wholeNumbers = false;
    bool m_interactable = true;
    bool m_pressed = false;
    Qt::Orientation m_orientation = Qt::Horizontal;
};

} // namespace platform
