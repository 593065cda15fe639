#pragma once

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <type_traits>

namespace pneumora {

// What the style's soft-edged shapes share: a colour, a corner radius, and a redraw whenever either, the
// item's size, its window or the window's pixel ratio changes, since the soft edge is measured in device
// pixels.
class SoftShape : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit SoftShape(QQuickItem* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color) { assign(color_, color, &SoftShape::colorChanged); }
    qreal radius() const { return radius_; }
    void setRadius(qreal radius) { assign(radius_, radius, &SoftShape::radiusChanged); }

Q_SIGNALS:
    void colorChanged();
    void radiusChanged();

protected:
    // Sets a property that the drawing follows: on a change only, redraws and notifies.
    template <typename T, typename Owner> void assign(T& member, const T& value, void (Owner::*changed)()) {
        bool same = false;
        if constexpr (std::is_floating_point_v<T>) {
            same = qFuzzyCompare(member, value);
        } else {
            same = member == value;
        }
        if (same) {
            return;
        }
        member = value;
        update();
        std::invoke(changed, static_cast<Owner*>(this));
    }

    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    QColor color_ = Qt::white;
    qreal radius_ = 0.0;
};

} // namespace pneumora
