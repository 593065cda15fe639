#pragma once

#include "PanelBase.h"

#include <QMarginsF>
#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <functional>

namespace pneumora {

// A screen's safe area as the panels read it: screen pixels with the origin at the screen's bottom left.
// On the desktop it is the part of the screen that the desktop leaves to windows (its available geometry).
QRectF DesktopSafeArea(const QRect& screenGeometry, const QRect& availableGeometry);

// The insets that keep a panel inside `safeArea` (bottom-left origin, as above) of a screen of
// `screenSize`: the safe area's top-left corner and its distances to the right and bottom edges, each
// taken as a screen point (top-left origin) through the surface's screen-to-panel conversion. An inset
// never goes below 0: a surface that lies inside the safe area needs none.
QMarginsF SafeAreaInsets(const QRectF& safeArea, const QSizeF& screenSize,
                         const std::function<QPointF(QPointF)>& screenToPanel);

// A panel that keeps its content inside the screen's safe area, as paddings or margins of its own.
class SafeAreaPanel : public PanelBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UsafeAreaExclusion unsafeAreaExclusion READ unsafeAreaExclusion WRITE setUnsafeAreaExclusion
                   NOTIFY unsafeAreaExclusionChanged)
    Q_PROPERTY(double paddingLeft READ paddingLeft NOTIFY insetsChanged)
    Q_PROPERTY(double paddingTop READ paddingTop NOTIFY insetsChanged)
    Q_PROPERTY(double paddingRight READ paddingRight NOTIFY insetsChanged)
    Q_PROPERTY(double paddingBottom READ paddingBottom NOTIFY insetsChanged)
    Q_PROPERTY(double marginLeft READ marginLeft NOTIFY insetsChanged)
    Q_PROPERTY(double marginTop READ marginTop NOTIFY insetsChanged)
    Q_PROPERTY(double marginRight READ marginRight NOTIFY insetsChanged)
    Q_PROPERTY(double marginBottom READ marginBottom NOTIFY insetsChanged)

public:
    enum class UsafeAreaExclusion { Padding = 0, Margin = 1, None = 2 };
    Q_ENUM(UsafeAreaExclusion)

    explicit SafeAreaPanel(QQuickItem* parent = nullptr);

    UsafeAreaExclusion unsafeAreaExclusion() const { return m_UnsafeAreaExclusion; }
    void setUnsafeAreaExclusion(UsafeAreaExclusion exclusion);

    // Applies the insets of the screen's safe area in the current mode.
    Q_INVOKABLE void UpdateVisuals();

    double paddingLeft() const { return m_padding.left(); }
    double paddingTop() const { return m_padding.top(); }
    double paddingRight() const { return m_padding.right(); }
    double paddingBottom() const { return m_padding.bottom(); }
    double marginLeft() const { return m_margin.left(); }
    double marginTop() const { return m_margin.top(); }
    double marginRight() const { return m_margin.right(); }
    double marginBottom() const { return m_margin.bottom(); }

Q_SIGNALS:
    void unsafeAreaExclusionChanged();
    void insetsChanged();

protected:
    QStringList attributeOrder() const override { return {QStringLiteral("unsafe-area-exclusion")}; }

private:
    UsafeAreaExclusion m_UnsafeAreaExclusion = UsafeAreaExclusion::Padding;
    QMarginsF m_padding;
    QMarginsF m_margin;
};

} // namespace pneumora
