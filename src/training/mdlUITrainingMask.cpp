/*
 * Turns the tutorial target's position into one padded hole and cuts the mask item's area into
 * rectangles around it and the slider hole. Redraw, run at start and in every late update,
 * measures the target and passes the result to SetHole, which rebuilds the pieces and signals only
 * on a change. Opening or closing the slider hole goes through SetHole too, with the first hole
 * kept as it was. The same pieces serve drawing and the hit test in contains, so what is drawn and
 * what catches input agree.
 */
#include "mdlUITrainingMask.h"

#include <algorithm>
#include <set>

namespace pneumora {

mdlUITrainingMask::mdlUITrainingMask(QObject* parent)
    : platform::Component(parent) {}

void mdlUITrainingMask::setVisible(bool visible) {
    if (Visible != visible) {
        Visible = visible;
        Q_EMIT changed();
    }
}

QVariantList mdlUITrainingMask::pieces() const {
    QVariantList list;
    for (const QRectF& piece : m_Pieces) {
        list.append(piece);
    }
    return list;
}

void mdlUITrainingMask::onStarted() {
    CloseSliderHole();
    Redraw();
}

void mdlUITrainingMask::onLateUpdate(double) {
    Redraw();
}

// An empty rectangle means no hole: there is no mask item, no target that is a QQuickItem, or the
// target is hidden. Otherwise the target's bounds are mapped into mask coordinates and padded:
// with padding 6, a 100 x 40 target at (50, 20) gives a 112 x 52 hole at (44, 14).
QRectF mdlUITrainingMask::TargetRectangle() const {
    QQuickItem* own = item();
    auto* target = m_TutorialModule ? qobject_cast<QQuickItem*>(m_TutorialModule->target()) : nullptr;
    if (own == nullptr || target == nullptr || !target->isVisible()) {
        return {};
    }
    const QRectF mapped = target->mapRectToItem(own, QRectF(0, 0, target->width(), target->height()));
    return mapped.adjusted(-HolePadding, -HolePadding, HolePadding, HolePadding);
}

void mdlUITrainingMask::Redraw() {
    if (m_TutorialModule) {
        // Runs before the target is read, so what it changes there already counts for this hole.
        m_TutorialModule->applyPending();
    }
    SetHole(TargetRectangle());
}

void mdlUITrainingMask::OpenSliderHole(const QRectF& rectangle) {
    m_SliderHole = rectangle;
    m_SliderHoleActive = true;
    SetHole(m_Hole);
}

void mdlUITrainingMask::CloseSliderHole() {
    if (!m_SliderHoleActive) {
        return;
    }
    m_SliderHoleActive = false;
    SetHole(m_Hole);
}

// With no hole at all, the normal mask is one piece over the whole area, while a blocker has no
// pieces and catches nothing.
void mdlUITrainingMask::SetHole(const QRectF& hole) {
    QQuickItem* own = item();
    const QRectF area = own == nullptr ? QRectF() : QRectF(0, 0, own->width(), own->height());
    QList<QRectF> pieces;
    if (CoversTarget) {
        if (!hole.isEmpty()) {
            pieces.append(hole.intersected(area));
        }
    } else {
        QList<QRectF> holes;
        if (!hole.isEmpty()) {
            holes.append(hole);
        }
        if (m_SliderHoleActive && !m_SliderHole.isEmpty()) {
            holes.append(m_SliderHole);
        }
        pieces = Surround(area, holes);
    }
    // Redraw comes here every frame; without this check the bindings on the geometry would be
    // evaluated anew each time.
    if (hole == m_Hole && pieces == m_Pieces) {
        return;
    }
    m_Hole = hole;
    m_Pieces = pieces;
    Q_EMIT geometryChanged();
}

bool mdlUITrainingMask::contains(const QPointF& point) const {
    return std::any_of(m_Pieces.begin(), m_Pieces.end(),
                       [&point](const QRectF& piece) { return piece.contains(point); });
}

// Example: a 100 x 100 area with a hole at (20, 30) of 40 x 20 has the edges 0, 30, 50 and 100.
// The bands 0-30 and 50-100 are full width, and 30-50 leaves 0-20 and 60-100, so four pieces. The
// set drops duplicate edges, and an area of no height yields no band.
QList<QRectF> mdlUITrainingMask::Surround(const QRectF& area, const QList<QRectF>& holes) {
    QList<QRectF> clipped;
    std::set<double> edges{area.top(), area.bottom()};
    for (const QRectF& hole : holes) {
        const QRectF inside = hole.intersected(area);
        if (!inside.isEmpty()) {
            clipped.append(inside);
            edges.insert(inside.top());
            edges.insert(inside.bottom());
        }
    }
    QList<QRectF> pieces;
    for (auto top = edges.begin(); top != edges.end() && std::next(top) != edges.end(); ++top) {
        const double bottom = *std::next(top);
        // The holes that cross this band, left to right; the band's parts between them are pieces.
        std::vector<std::pair<double, double>> spans;
        for (const QRectF& hole : clipped) {
            // Strict comparisons: a hole that only touches the band's edge does not cut it.
            if (hole.top() < bottom && hole.bottom() > *top) {
                spans.emplace_back(hole.left(), hole.right());
            }
        }
        std::sort(spans.begin(), spans.end());
        double left = area.left();
        for (const auto& [from, to] : spans) {
            if (from > left) {
                pieces.append(QRectF(QPointF(left, *top), QPointF(from, bottom)));
            }
            // The maximum keeps overlapping holes right: after a span 10-50, a span 20-30 must not
            // move the left end back to 30.
            left = std::max(left, to);
        }
        if (left < area.right()) {
            pieces.append(QRectF(QPointF(left, *top), QPointF(area.right(), bottom)));
        }
    }
    return pieces;
}

} // namespace pneumora
