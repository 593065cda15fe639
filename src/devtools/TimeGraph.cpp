/*
 * Keeps a short history of values per data set and draws each as a line that moves left as new
 * values arrive. PushData() appends, trims and asks for a repaint; paint() trims again and maps
 * the values onto the item's area. entries() ties the two together, since it sets both how many
 * values are kept and how far apart they are drawn.
 */
#include "TimeGraph.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace pneumora {

namespace {
constexpr double kLabelWidth = 30;
constexpr double kLabelHeight = 20;
constexpr double kLabelOffset = 10;
} // namespace

TimeGraph::TimeGraph(QQuickItem* parent)
    : QQuickPaintedItem(parent) {}

int TimeGraph::entries() const {
    // The inner max keeps the upper bound at 1 or more while the item has no width, as std::clamp
    // needs ordered bounds. A width of 50.7 with 100 entries asked for gives 50.
    return std::clamp(m_horizontalEntries, 1, std::max(1, static_cast<int>(width())));
}

void TimeGraph::trim(TimeGraphDataSet& set) const {
    // One more than the entries, because n steps across the width join n + 1 points: 100 entries
    // keep 101 values.
    set.m_maxEntries = entries() + 1;
    while (set.m_data.size() > set.m_maxEntries) {
        set.m_data.removeFirst();
    }
}

void TimeGraph::PushData(int set, float value) {
    if (set < 0 || set >= m_dataSets.size()) {
        return;
    }
    m_dataSets[set].m_data.append(value);
    trim(m_dataSets[set]);
    update();
}

int TimeGraph::AddDataSet(const TimeGraphDataSet& dataSet) {
    m_dataSets.append(dataSet);
    trim(m_dataSets.last());
    return static_cast<int>(m_dataSets.size()) - 1;
}

void TimeGraph::paint(QPainter* painter) {
    if (!m_enabled) {
        return;
    }
    const double w = width();
    const double h = height();
    const double low = m_verticalRange.x();
    // Equal ends of the range would otherwise make the division below one by zero.
    const double span = std::max(1e-9, m_verticalRange.y() - low);
    painter->setPen(m_baselineColor);
    painter->drawRect(QRectF(0, 0, w, h));
    const double step = w / entries();
    for (TimeGraphDataSet& set : m_dataSets) {
        // The width or the entry count may have changed since the last push.
        trim(set);
        QPainterPath line;
        double x = w;
        for (qsizetype i = set.m_data.size() - 1; i >= 0 && x >= 0; --i, x -= step) {
            const double value = std::clamp<double>(set.m_data[i], low, m_verticalRange.y());
            // Painter y grows downward, hence the subtraction: with a range of 0 to 1 and a height
            // of 200, the value 0.25 lands at 200 - 50 = 150.
            const QPointF point(x, h - (value - low) / span * h);
            i == set.m_data.size() - 1 ? line.moveTo(point) : line.lineTo(point);
        }
        painter->setPen(set.m_displayColor);
        painter->drawPath(line);
    }
    painter->setPen(m_baselineColor);
    const QRectF top(-kLabelWidth - kLabelOffset, -kLabelHeight / 2, kLabelWidth, kLabelHeight);
    painter->drawText(top, Qt::AlignRight, QString::number(m_verticalRange.y()));
    painter->drawText(top.translated(0, h), Qt::AlignRight, QString::number(low));
}

} // namespace pneumora
