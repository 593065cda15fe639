#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

struct TimeGraphDataSet {
    QColor m_displayColor = Qt::green;
    QList<float> m_data;
    int m_maxEntries = 0;
};

// A line graph drawn over the picture for developers: each data set's newest value at the right edge,
// older ones to the left, clamped to the vertical range, with the range's ends as labels at the left.
// Wired into no scene.
class TimeGraph : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(TimeGraph)
    Q_PROPERTY(bool graphEnabled MEMBER m_enabled)
    Q_PROPERTY(QPointF verticalRange MEMBER m_verticalRange)
    Q_PROPERTY(int horizontalEntries MEMBER m_horizontalEntries)
    Q_PROPERTY(QColor baselineColor MEMBER m_baselineColor)

public:
    explicit TimeGraph(QQuickItem* parent = nullptr);

    bool m_enabled = true;
    QPointF m_verticalRange{0.0, 1.0}; // lower, upper
    int m_horizontalEntries = 100;
    QColor m_baselineColor = Qt::gray;
    QList<TimeGraphDataSet> m_dataSets;

    Q_INVOKABLE void PushData(float value) { PushData(0, value); }
    void PushData(int set, float value);
    int AddDataSet(const TimeGraphDataSet& dataSet);
    // The entries across the width: at least 1, at most the width in whole pixels.
    int entries() const;

    void paint(QPainter* painter) override;

private:
    void trim(TimeGraphDataSet& set) const;
};

} // namespace pneumora
