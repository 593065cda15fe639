#pragma once

#include <QPointer>
#include <QQuickItem>

namespace pneumora {

// Puts a graph's curves in front of what else its canvas holds (zones, dimmed bands, boxes): every curve
// item under the canvas, hidden ones included, gets the canvas's stacking order plus an offset.
class SortingOrderAdjusterBehaviour {
public:
    explicit SortingOrderAdjusterBehaviour(QQuickItem* canvas)
        : canvas_(canvas) {}

    void AdjustSortingOrder(int sortingOrderOffset) const;
    // The graphs' curves are their GraphLine items.
    static bool IsLineRenderer(const QObject& item);

private:
    QPointer<QQuickItem> canvas_;
};

} // namespace pneumora
