#pragma once

#include "PanelBase.h"

namespace pneumora {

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
