#pragma once

#include "UIElement.h"

#include <QPointer>

namespace pneumora {

// A progress bar whose fill covers value / highValue of its background, from the left (low value only
// clamps). The look (PneumoraProgressBar.qml) hands over its background and fill; the bar sets the
// fill's right offset.
class PneumoraProgressBar : public platform::UIElement {
    Q_OBJECT
    QML_NAMED_ELEMENT(PneumoraProgressBarElement)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(double lowValue READ lowValue WRITE setLowValue NOTIFY rangeChanged)
    Q_PROPERTY(double highValue READ highValue WRITE setHighValue NOTIFY rangeChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QQuickItem* background MEMBER m_Background WRITE setBackground NOTIFY partsChanged)
    Q_PROPERTY(double fillRightOffset READ fillRightOffset NOTIFY fillChanged)

public:
    explicit PneumoraProgressBar(QQuickItem* parent = nullptr);

    double value() const { return m_Value; }
    // A real change notifies ("valueChanged" notification, payload [old, new]) when attached.
    void setValue(double value);
    Q_INVOKABLE void SetValueWithoutNotify(double value);
    double lowValue() const { return m_lowValue; }
    void setLowValue(double value);
    double highValue() const { return m_highValue; }
    void setHighValue(double value);
    QString title() const { return m_title; }
    void setTitle(const QString& title);
    void setBackground(QQuickItem* background);
    double fillRightOffset() const { return m_fillRightOffset; }

    void SetProgress(double progress);
    // The fill's right offset for v, or 0 when it cannot be measured.
    double CalculateProgressWidth(double progressValue) const;

Q_SIGNALS:
    void valueChanged();
    void rangeChanged();
    void titleChanged();
    void partsChanged();
    void fillChanged();

private:
    QPointer<QQuickItem> m_Background;
    double m_Value = 0;
    double m_lowValue = 0;
    double m_highValue = 100;
    QString m_title;
    double m_fillRightOffset = 0;
};

} // namespace pneumora
