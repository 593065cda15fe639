/*
 * Extends a slider with a label centred on the dragger and a second, virtual dragger that shows a
 * value of its own. The look hands over the item parts, and their size or position signals trigger
 * the two placement methods, which do nothing while a part they need is absent.
 */
#include "PneumoraSlider.h"

#include "Scheduler.h"

#include <cmath>

namespace pneumora {

PneumoraSlider::PneumoraSlider(QQuickItem* parent)
    : SliderWidget(parent) {
    setMinimum(0);
    setMaximum(kDefaultHighValue);
    connect(this, &SliderWidget::valueChanged, this, &PneumoraSlider::UpdateLabelPosition);
    connect(this, &SliderWidget::minimumChanged, this, [this] { setVirtualValue(m_VirtualValue); });
    connect(this, &SliderWidget::maximumChanged, this, [this] { setVirtualValue(m_VirtualValue); });
}

void PneumoraSlider::setVirtualValue(double value) {
    // The bounds are sorted first because std::clamp needs low <= high, and setting them one at a
    // time can cross them for a moment.
    const double clamped = std::clamp(value, std::min(minimum(), maximum()), std::max(minimum(), maximum()));
    const bool changed = clamped != m_VirtualValue;
    m_VirtualValue = clamped;
    // Needed even for an unchanged value, since a new range moves its place: 5 is halfway in 0 to
    // 10 but a quarter in 0 to 20.
    UpdateVirtualDragger();
    if (changed) {
        Q_EMIT virtualValueChanged();
    }
}

void PneumoraSlider::setInverted(bool inverted) {
    if (m_inverted == inverted) {
        return;
    }
    m_inverted = inverted;
    UpdateVirtualDragger();
    Q_EMIT invertedChanged();
}

void PneumoraSlider::setLabel(const QString& label) {
    if (m_label == label) {
        return;
    }
    m_label = label;
    Q_EMIT labelChanged();
}

void PneumoraSlider::SetValueWithoutNotify(double value) {
    setValueWithoutNotify(value);
    // Moves the label directly instead of relying on valueChanged to do it.
    UpdateLabelPosition();
}

void PneumoraSlider::UpdateLabelPosition() {
    if (m_DragElement.isNull() || m_LabelElement.isNull()) {
        return;
    }
    // Dragger and label may have different parents, so the position is mapped into the label's
    // coordinates. A dragger at 90, 20 wide, puts a 40 wide label at 90 + 10 - 20 = 80.
    const QPointF dragger = m_LabelElement->parentItem() != nullptr
                                ? m_DragElement->mapToItem(m_LabelElement->parentItem(), QPointF())
                                : m_DragElement->position();
    m_LabelElement->setX(dragger.x() + m_DragElement->width() * 0.5 - m_LabelElement->width() * 0.5);
}

void PneumoraSlider::UpdateVirtualDragger() {
    if (window() == nullptr || m_VirtualDragElement.isNull() || m_DragContainer.isNull()) {
        return;
    }
    double n = (m_VirtualValue - minimum()) / (maximum() - minimum());
    if (m_inverted) {
        n = 1 - n;
    }
    if (orientation() == Qt::Horizontal) {
        // A fraction of 0.25 in a container of 200 with a dragger of 20 gives 45. An empty range
        // divides 0 by 0, and the NaN test then leaves the dragger in place; moves under half a
        // pixel are skipped.
        const double x = n * (m_DragContainer->width() - m_VirtualDragElement->width());
        if (std::isnan(x) || std::abs(x - m_VirtualDragElement->x()) < 0.5) {
            return;
        }
        m_VirtualDragElement->setX(x);
    } else {
        // y grows downwards, so the fraction is turned round to put the minimum at the bottom.
        const double y = (1 - n) * (m_DragContainer->height() - m_VirtualDragElement->height());
        if (std::isnan(y) || std::abs(y - m_VirtualDragElement->y()) < 0.5) {
            return;
        }
        m_VirtualDragElement->setY(y);
    }
}

void PneumoraSlider::watch(QQuickItem* item) {
    if (item == nullptr) {
        return;
    }
    connect(item, &QQuickItem::widthChanged, this, &PneumoraSlider::UpdateVirtualDragger);
    connect(item, &QQuickItem::heightChanged, this, &PneumoraSlider::UpdateVirtualDragger);
}

void PneumoraSlider::setDragger(QQuickItem* item) {
    m_DragElement = item;
    if (item != nullptr) {
        connect(item, &QQuickItem::xChanged, this, &PneumoraSlider::UpdateLabelPosition);
    }
    Q_EMIT partsChanged();
}

void PneumoraSlider::setDragContainer(QQuickItem* item) {
    m_DragContainer = item;
    watch(item);
    Q_EMIT partsChanged();
}

void PneumoraSlider::setLabelElement(QQuickItem* item) {
    m_LabelElement = item;
    if (item != nullptr) {
        connect(item, &QQuickItem::widthChanged, this, &PneumoraSlider::UpdateLabelPosition);
    }
    Q_EMIT partsChanged();
}

void PneumoraSlider::setVirtualDragger(QQuickItem* item) {
    m_VirtualDragElement = item;
    watch(item);
    UpdateVirtualDragger();
    Q_EMIT partsChanged();
}

void PneumoraSlider::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    SliderWidget::geometryChange(newGeometry, oldGeometry);
    // Both placements wait for the next tick rather than measure the parts in the middle of the
    // resize.
    platform::Scheduler::nextTick(this, [this] {
        UpdateLabelPosition();
        UpdateVirtualDragger();
    });
}

// Whole numbers are set on the base slider; setVirtualValue does no rounding of its own.
PneumoraSliderInt::PneumoraSliderInt(QQuickItem* parent)
    : PneumoraSlider(parent) {
    setWholeNumbers(true);
}

} // namespace pneumora
