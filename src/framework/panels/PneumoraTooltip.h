#pragma once

#include "SafeAreaPanel.h"

#include <QPointF>
#include <QPointer>
#include <QVector3D>

namespace pneumora {

// A board with an arrow that places itself so that the arrow's tip points at a target: the centre of
// another element or a point of a 3D scene. The arrow sits on any side of the board (pivotPosition) at
// any place along it (pivotOffset, 0 = left or top end). The look (PneumoraTooltip.qml) builds the board
// ("pneumora-tooltip-content-container", class "container", which takes the tooltip's content) and the
// arrow ("pneumora-tooltip-arrow", class "arrow" and one of "arrow-left", -top, -right, -bottom).
//
// Sizes are panel units. tooltipScale stands for the document's "scale", which would clash with the
// item's own.
class PneumoraTooltip : public SafeAreaPanel {
    Q_OBJECT
    QML_NAMED_ELEMENT(PneumoraTooltipElement)
    Q_PROPERTY(double boardWidth READ boardWidth WRITE setBoardWidth NOTIFY layoutChanged)
    Q_PROPERTY(double arrowWidth READ arrowWidth WRITE setArrowWidth NOTIFY layoutChanged)
    Q_PROPERTY(double arrowHeight READ arrowHeight WRITE setArrowHeight NOTIFY layoutChanged)
    Q_PROPERTY(PivotPosition pivotPosition READ pivotPosition WRITE setPivotPosition NOTIFY layoutChanged)
    Q_PROPERTY(double pivotOffset READ pivotOffset WRITE setPivotOffset NOTIFY layoutChanged)
    Q_PROPERTY(double tooltipScale READ tooltipScale WRITE setTooltipScale NOTIFY layoutChanged)
    Q_PROPERTY(double positionOffset READ positionOffset WRITE setPositionOffset NOTIFY layoutChanged)

public:
    enum class PivotPosition { Left = 0, Top = 1, Right = 2, Bottom = 3 };
    Q_ENUM(PivotPosition)

    static inline const QString ussClassName = QStringLiteral("pneumora-tooltip");
    static inline const QString containerUssClassName = QStringLiteral("container");
    static inline const QString arrowUssClassName = QStringLiteral("arrow");
    static inline const QString arrowLeftUssClassName = QStringLiteral("arrow-left");
    static inline const QString arrowRightUssClassName = QStringLiteral("arrow-right");
    static inline const QString arrowTopUssClassName = QStringLiteral("arrow-top");
    static inline const QString arrowBottomUssClassName = QStringLiteral("arrow-bottom");
    static inline const QString contentContainerName = QStringLiteral("pneumora-tooltip-content-container");
    static inline const QString arrowName = QStringLiteral("pneumora-tooltip-arrow");

    explicit PneumoraTooltip(QQuickItem* parent = nullptr);

    double boardWidth() const { return m_BoardWidth; }
    void setBoardWidth(double value);
    double arrowWidth() const { return m_ArrowWidth; }
    void setArrowWidth(double value);
    double arrowHeight() const { return m_ArrowHeight; }
    void setArrowHeight(double value);
    PivotPosition pivotPosition() const { return m_PivotPosition; }
    void setPivotPosition(PivotPosition value);
    double pivotOffset() const { return m_PivotOffset; }
    void setPivotOffset(double value);
    double tooltipScale() const { return m_Scale; }
    void setTooltipScale(double value);
    double positionOffset() const { return m_PositionOffset; }
    void setPositionOffset(double value);

    // Points at the centre of element, and again 10 ms later while its layout settles.
    Q_INVOKABLE void SetTarget(QQuickItem* element);
    // Points at a scene point as the View3D shows it.
    Q_INVOKABLE void SetTarget(QVector3D worldPosition, QQuickItem* view3D);
    void UpdatePosition(QQuickItem* element, bool scheduleUpdate);
    void UpdatePosition(QVector3D worldPosition, QQuickItem* view3D);
    Q_INVOKABLE void UpdateLayout();
    // The offset from the target point to the element's corner, in panel units.
    QPointF GetPositionOffset() const;

    QPointF LocalPosition() const { return m_LocalPosition; }
    // The translate of the last placement, in percent of the element's own size.
    QPointF Translate() const { return m_translate; }
    // The element's width of the last placement, in panel units.
    double ElementWidth() const;

Q_SIGNALS:
    void layoutChanged();

protected:
    QStringList attributeOrder() const override;
    void componentComplete() override;

private:
    template <typename T> void store(T& field, T value);
    void UpdateBoardElement();
    void UpdateArrowElement();
    void UpdateMainElement();
    double units() const;

    QPointer<platform::UIElement> m_ContentContainer;
    QPointer<platform::UIElement> m_ArrowElement;
    QPointF m_LocalPosition;
    QPointF m_translate;
    double m_BoardWidth = 900;
    double m_ArrowWidth = 150;
    double m_ArrowHeight = 75;
    PivotPosition m_PivotPosition = PivotPosition::Bottom;
    double m_PivotOffset = 0.5;
    double m_Scale = 1;
    double m_PositionOffset = 0;
};

} // namespace pneumora
