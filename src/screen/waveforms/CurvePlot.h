#pragma once

#include "PlotItem.h"
#include "StrokeMesh.h"
#include "mdlCurveManager.h"

#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// What the curve and the loop displays share: the curve manager they draw from, attached once the item
// is complete, whose new samples and texts, and whose connector's setting changes, reach the display;
// the axes and labels worked out again on a new size; the strokes and label records they draw with.
class CurvePlot : public PlotItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(mdlCurveManager* manager READ manager WRITE setManager NOTIFY managerChanged)

public:
    explicit CurvePlot(QQuickItem* parent = nullptr);

    mdlCurveManager* manager() const { return manager_; }
    void setManager(mdlCurveManager* manager);

    // Stroke widths and the dashes of setting lines, in item pixels.
    static constexpr float AxisWidth = 1.5F;
    static constexpr float TraceWidth = 2.5F;
    static constexpr float LineWidth = 1.5F;
    static constexpr float DashLength = 8.0F;
    static constexpr float DashGap = 6.0F;
    static constexpr float DeltaCurveLabelY = 8.0F;
    // The closed-loop pressure limit's line lies this far below the upper pressure limit.
    static constexpr float PkrlBelowPressureHigh = 10.0F;
    static constexpr MeshColor White{255, 255, 255, 255};

Q_SIGNALS:
    void managerChanged();

protected:
    // A label the scene places: its kind, text and place in item pixels.
    static QVariantMap label(const QString& kind, const QString& text, float x, float itemY);
    // A buffer's own text, else its language id's text; a unit's id 100000 stands for no unit.
    QString translated(const QString& text, int languageId, bool unit) const;

    // Derived displays call detach from their destructors, while their own part still exists.
    void attach();
    void detach();
    // What a display listens to beyond the shared signals, taken up after them and given up before.
    virtual void onAttached(mdlCurveManager& /*manager*/) {}
    virtual void onDetaching(mdlCurveManager& /*manager*/) {}
    virtual void onSamples() = 0;
    virtual void CalcValues() = 0;
    virtual void CreateLabels() = 0;

    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

    // The manager drawn from while attached.
    QPointer<mdlCurveManager> attached_;

private:
    QPointer<mdlCurveManager> manager_;
};

} // namespace pneumora
