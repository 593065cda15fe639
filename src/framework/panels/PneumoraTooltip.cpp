/*
 * Turns a target point and the arrow settings into the size and place of the tooltip. Both kinds
 * of target end as a point in m_LocalPosition, and UpdateLayout then fits board, arrow and the
 * whole item around it. The property setters reach the same layout through store. The board and
 * arrow are looked up in componentComplete; until then their layout steps return at once.
 */
#include "PneumoraTooltip.h"

#include "ElementQuery.h"

#include <QtMath>
#include <cmath>

namespace pneumora {

PneumoraTooltip::PneumoraTooltip(QQuickItem* parent)
    : SafeAreaPanel(parent) {
    addClass(ussClassName);
    // Scaling from the top left corner keeps x and y at the corner of the drawn tooltip, which
    // UpdateMainElement relies on when it multiplies its shifts by m_Scale.
    setTransformOrigin(TopLeft);
    connect(this, &UIElement::geometryChanged, this, [this] {
        UpdateLayout();
        // The layout reads the board's height but never sets it, so the later pass picks up a
        // height that has changed in the meantime.
        schedule([this] { UpdateLayout(); }, 10);
    });
}

QStringList PneumoraTooltip::attributeOrder() const {
    return SafeAreaPanel::attributeOrder() +
           QStringList{QStringLiteral("board-width"),    QStringLiteral("arrow-width"),
                       QStringLiteral("arrow-height"),   QStringLiteral("pivot-position"),
                       QStringLiteral("pivot-offset"),   QStringLiteral("tooltip-scale"),
                       QStringLiteral("position-offset")};
}

void PneumoraTooltip::componentComplete() {
    SafeAreaPanel::componentComplete();
    m_ContentContainer = platform::findFirst<platform::UIElement>(this, contentContainerName);
    m_ArrowElement = platform::findFirst<platform::UIElement>(this, arrowName);
    // What the document put into the tooltip goes onto the board.
    const QList<QQuickItem*> children = childItems();
    // The list is a copy, so moving children while looping does not disturb it. Parts of the look
    // keep their place by their name prefix, and without a board nothing is moved.
    for (QQuickItem* child : children) {
        if (m_ContentContainer && child != m_ContentContainer && child != m_ArrowElement &&
            !child->objectName().startsWith(QLatin1String("pneumora-"))) {
            child->setParentItem(m_ContentContainer);
        }
    }
    UpdateLayout();
}

// Common path of the setters: an equal value costs no layout pass and sends no signal, which also
// stops binding loops between properties that share layoutChanged.
template <typename T> void PneumoraTooltip::store(T& field, T value) {
    if (field == value) {
        return;
    }
    field = value;
    UpdateLayout();
    update();
    Q_EMIT layoutChanged();
}

void PneumoraTooltip::setBoardWidth(double value) {
    store(m_BoardWidth, value);
}
void PneumoraTooltip::setArrowWidth(double value) {
    store(m_ArrowWidth, value);
}
void PneumoraTooltip::setArrowHeight(double value) {
    store(m_ArrowHeight, value);
}
void PneumoraTooltip::setPivotPosition(PivotPosition value) {
    store(m_PivotPosition, value);
}
void PneumoraTooltip::setPivotOffset(double value) {
    // Clamping comes before the comparison, so 1.4 is stored as 1 and a following 1.7 changes
    // nothing.
    store(m_PivotOffset, std::clamp(value, 0.0, 1.0));
}
void PneumoraTooltip::setTooltipScale(double value) {
    store(m_Scale, value);
}
void PneumoraTooltip::setPositionOffset(double value) {
    store(m_PositionOffset, value);
}

double PneumoraTooltip::units() const {
    return panelUnits(1.0);
}

void PneumoraTooltip::SetTarget(QQuickItem* element) {
    UpdatePosition(element, true);
}

void PneumoraTooltip::SetTarget(QVector3D worldPosition, QQuickItem* view3D) {
    UpdatePosition(worldPosition, view3D);
}

void PneumoraTooltip::UpdatePosition(QQuickItem* element, bool scheduleUpdate) {
    if (element == nullptr) {
        // A null target keeps the previous point.
        return;
    }
    const QRectF box = element->mapRectToScene(element->boundingRect());
    const QPointF centre(box.x() + box.width() * 0.5, box.y() + box.height() * 0.5);
    m_LocalPosition = documentRoot()->mapFromScene(centre);
    UpdateLayout();
    update();
    if (scheduleUpdate) {
        QPointer<QQuickItem> target(element);
        schedule(
            [this, target] {
                if (target) {
                    // Passing false ends the chain after one repeat. The QPointer is null if the
                    // target was destroyed during the wait.
                    UpdatePosition(target, false);
                }
            },
            10);
    }
}

void PneumoraTooltip::UpdatePosition(QVector3D worldPosition, QQuickItem* view3D) {
    m_LocalPosition = sceneToRoot(view3D, worldPosition);
    UpdateLayout();
    update();
}

// The order matters: the arrow is placed from the board's position and size, and the main element
// takes its height from the board.
void PneumoraTooltip::UpdateLayout() {
    UpdateBoardElement();
    UpdateArrowElement();
    UpdateMainElement();
}

void PneumoraTooltip::UpdateBoardElement() {
    if (m_ContentContainer.isNull()) {
        return;
    }
    const double u = units();
    const double arrow = m_ArrowHeight * u;
    m_ContentContainer->setWidth(m_BoardWidth * u);
    // An arrow on the left or top takes its room before the board, which moves over by the arrow's
    // height. For right and bottom the board starts at 0.
    m_ContentContainer->setX(m_PivotPosition == PivotPosition::Left ? arrow : 0);
    m_ContentContainer->setY(m_PivotPosition == PivotPosition::Top ? arrow : 0);
}

void PneumoraTooltip::UpdateArrowElement() {
    if (m_ArrowElement.isNull() || m_ContentContainer.isNull()) {
        return;
    }
    const double u = units();
    const QRectF board(m_ContentContainer->position(), m_ContentContainer->size());
    // The arrow's width runs along the board's side and its height points away from it, so item
    // width and height swap for left and right.
    const double along = m_ArrowWidth * u;
    const double across = m_ArrowHeight * u;
    const double o = m_PivotOffset;
    m_ArrowElement->enableClass(arrowLeftUssClassName, m_PivotPosition == PivotPosition::Left);
    m_ArrowElement->enableClass(arrowRightUssClassName, m_PivotPosition == PivotPosition::Right);
    m_ArrowElement->enableClass(arrowTopUssClassName, m_PivotPosition == PivotPosition::Top);
    m_ArrowElement->enableClass(arrowBottomUssClassName, m_PivotPosition == PivotPosition::Bottom);
    switch (m_PivotPosition) {
    case PivotPosition::Left:
        m_ArrowElement->setSize({across, along});
        m_ArrowElement->setPosition({0, o * (board.height() - along)});
        break;
    case PivotPosition::Right:
        m_ArrowElement->setSize({across, along});
        m_ArrowElement->setPosition({board.right(), o * (board.height() - along)});
        break;
    case PivotPosition::Top:
        m_ArrowElement->setSize({along, across});
        // The offset shares out the free length, so an arrow that fits stays within the side. With
        // board 900, arrow 150 and offset 0.5 it starts at 375 and its centre is at 450.
        m_ArrowElement->setPosition({o * (board.width() - along), 0});
        break;
    case PivotPosition::Bottom:
        m_ArrowElement->setSize({along, across});
        m_ArrowElement->setPosition({o * (board.width() - along), board.bottom()});
        break;
    }
}

// The offset pushes the tooltip away from the target: with the arrow on the left the tooltip lies
// to the right of the target, so x grows.
QPointF PneumoraTooltip::GetPositionOffset() const {
    switch (m_PivotPosition) {
    case PivotPosition::Left:
        return {m_PositionOffset, 0};
    case PivotPosition::Right:
        return {-m_PositionOffset, 0};
    case PivotPosition::Top:
        return {0, m_PositionOffset};
    case PivotPosition::Bottom:
        return {0, -m_PositionOffset};
    }
    return {};
}

double PneumoraTooltip::ElementWidth() const {
    const bool sideways = m_PivotPosition == PivotPosition::Left || m_PivotPosition == PivotPosition::Right;
    // The arrow adds to the width only when it sits at a side: 900 + 75 = 975 for Left, 900 for
    // Top.
    return m_BoardWidth + (sideways ? m_ArrowHeight : 0);
}

void PneumoraTooltip::UpdateMainElement() {
    const double u = units();
    const bool sideways = m_PivotPosition == PivotPosition::Left || m_PivotPosition == PivotPosition::Right;
    const double boardHeight = m_ContentContainer ? m_ContentContainer->height() / u : 0;
    const double across = sideways || m_ContentContainer.isNull() ? 0 : m_ArrowHeight;
    setWidth(ElementWidth() * u);
    setHeight((boardHeight + across) * u);
    setScale(m_Scale);
    // The arrow's centre along its side, as a share of the side, moves onto the target point.
    const double d =
        m_ContentContainer ? (sideways ? m_ContentContainer->height() : m_ContentContainer->width()) / u : 0;
    // Corrects for the arrow's own width, as its centre never reaches the ends of the side. Side
    // 900, arrow 150 and offset 0 give -0.083, so the shift is -8.3 percent, or -75, the arrow's
    // centre. Offset 1 gives 0.083 - 1, or -825.
    double m = d != 0 ? m_ArrowWidth * (2 * m_PivotOffset - 1) * 0.5 / d : 0;
    // With a unit of 0, 0 / 0 makes d NaN, which passes the test against 0.
    if (!std::isfinite(m)) {
        m = 0;
    }
    m = (m - m_PivotOffset) * 100;
    switch (m_PivotPosition) {
    case PivotPosition::Left:
        m_translate = {0, m * m_Scale};
        break;
    case PivotPosition::Top:
        m_translate = {m * m_Scale, 0};
        break;
    case PivotPosition::Right:
        // For right and bottom the tip is on the far edge, so the item also moves back by its full
        // scaled size.
        m_translate = {-100 * m_Scale, m * m_Scale};
        break;
    case PivotPosition::Bottom:
        m_translate = {m * m_Scale, -100 * m_Scale};
        break;
    }
    const QPointF offset = GetPositionOffset() * u;
    // width() is the size before scaling, hence m_Scale inside m_translate. The offset is left
    // unscaled, so the gap to the target does not change with the scale.
    setX(m_LocalPosition.x() + offset.x() + m_translate.x() / 100.0 * width());
    setY(m_LocalPosition.y() + offset.y() + m_translate.y() / 100.0 * height());
}

} // namespace pneumora
