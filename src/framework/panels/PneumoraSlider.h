#pragma once

#include "SliderWidget.h"

#include <QPointer>

namespace pneumora {

// A slider of the panels whose value label rides centred over the dragger and which can draw a second,
// display-only dragger at virtualValue. The look (PneumoraSlider.qml, PneumoraSliderInt.qml) hands its
// dragger, drag container, label and second dragger to the slider, which places the label and the
// second dragger. The integer twin only rounds to whole numbers.
class PneumoraSlider : public platform::SliderWidget {
    Q_OBJECT
    QML_NAMED_ELEMENT(PneumoraSliderElement)
    Q_PROPERTY(double virtualValue READ virtualValue WRITE setVirtualValue NOTIFY virtualValueChanged)
    Q_PROPERTY(bool inverted READ inverted WRITE setInverted NOTIFY invertedChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QQuickItem* dragger MEMBER m_DragElement WRITE setDragger NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* dragContainer MEMBER m_DragContainer WRITE setDragContainer NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* labelElement MEMBER m_LabelElement WRITE setLabelElement NOTIFY partsChanged)
    Q_PROPERTY(
        QQuickItem* virtualDragger MEMBER m_VirtualDragElement WRITE setVirtualDragger NOTIFY partsChanged)

public:
    static inline const QString ussClassName = QStringLiteral("pneumora-slider");
    static inline const QString labelUssClassName = QStringLiteral("pneumora-slider__label");
    static inline const QString virtualDraggerUssClassName =
        QStringLiteral("pneumora-slider__virtual-dragger");
    static constexpr double kDefaultHighValue = 10;
    static constexpr double kDefaultPageSize = 0;

    explicit PneumoraSlider(QQuickItem* parent = nullptr);

    double virtualValue() const { return m_VirtualValue; }
    // Clamped into the range, then the second dragger is placed.
    void setVirtualValue(double value);
    bool inverted() const { return m_inverted; }
    void setInverted(bool inverted);
    QString label() const { return m_label; }
    void setLabel(const QString& label);

    Q_INVOKABLE void SetValueWithoutNotify(double value);
    // Centres the label over the dragger.
    Q_INVOKABLE void UpdateLabelPosition();
    // Places the second dragger at virtualValue.
    Q_INVOKABLE void UpdateVirtualDragger();

    void setDragger(QQuickItem* item);
    void setDragContainer(QQuickItem* item);
    void setLabelElement(QQuickItem* item);
    void setVirtualDragger(QQuickItem* item);

Q_SIGNALS:
    void virtualValueChanged();
    void invertedChanged();
    void labelChanged();
    void partsChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void watch(QQuickItem* item);

    QPointer<QQuickItem> m_DragElement;
    QPointer<QQuickItem> m_DragContainer;
    QPointer<QQuickItem> m_LabelElement;
    QPointer<QQuickItem> m_VirtualDragElement;
    double m_VirtualValue = 0;
    bool m_inverted = false;
    QString m_label;
};

class PneumoraSliderInt : public PneumoraSlider {
    Q_OBJECT
    QML_NAMED_ELEMENT(PneumoraSliderIntElement)

public:
    explicit PneumoraSliderInt(QQuickItem* parent = nullptr);
};

} // namespace pneumora
