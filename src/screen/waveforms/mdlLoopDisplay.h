#pragma once

#include "CurveGeometry.h"
#include "CurvePlot.h"
#include "mdlCurveManager.h"
#include "mdlLoopType.h"

#include <QPointer>
#include <QVariantList>

namespace pneumora {

// One loop of the screen: a channel against another over the current breath, from the growing loop
// buffers, which empty at each breath start (so the loop starts again with the new breath). A volume-CO2
// loop shows the expired volume and is drawn during expiration only, from zero CO2. Labels are texts the
// scene places from `labels`, rebuilt only when a scale changes.
class mdlLoopDisplay : public CurvePlot {
    Q_OBJECT
    QML_NAMED_ELEMENT(LoopDisplay)
    Q_PROPERTY(int loopType READ loopType WRITE setLoopType NOTIFY loopTypeChanged)
    Q_PROPERTY(QString verticalName READ verticalName NOTIFY labelsChanged)
    Q_PROPERTY(QString verticalUnit READ verticalUnit NOTIFY labelsChanged)
    Q_PROPERTY(QString horizontalName READ horizontalName NOTIFY labelsChanged)
    Q_PROPERTY(QString horizontalUnit READ horizontalUnit NOTIFY labelsChanged)
    Q_PROPERTY(QColor color READ color NOTIFY labelsChanged)
    Q_PROPERTY(QVariantList labels READ labels NOTIFY labelsChanged)

public:
    explicit mdlLoopDisplay(QQuickItem* parent = nullptr);
    ~mdlLoopDisplay() override;

    int loopType() const { return static_cast<int>(loopType_); }
    void setLoopType(int type);

    QString verticalName() const { return verticalName_; }
    QString verticalUnit() const { return verticalUnit_; }
    QString horizontalName() const { return horizontalName_; }
    QString horizontalUnit() const { return horizontalUnit_; }
    QColor color() const;
    QVariantList labels() const { return labels_; }
    // Points drawn in the last rebuild.
    int pointCount() const { return pointCount_; }

    const LoopAxes& axes() const { return axes_; }
    mdlCurveBuffer* verticalBuffer() const;
    mdlCurveBuffer* horizontalBuffer() const;

    PlotMargins margins;

Q_SIGNALS:
    void loopTypeChanged();
    void labelsChanged();

protected:
    void buildMesh(StrokeMesh& mesh) override;
    void onSamples() override;
    void CalcValues() override;
    void CreateLabels() override;

private:
    bool isVolumeCo2() const;
    void addAxes(StrokeMesh& mesh, const mdlCurveBuffer& vertical, const mdlCurveBuffer& horizontal) const;

    mdlLoopType loopType_ = mdlLoopType::PressureVolume;
    LoopChannels channels_{VentCurveID::Volume, VentCurveID::Paw};
    LoopAxes axes_;
    int _lastVerticalActiveScale = -1;
    int _lastHorizontalActiveScale = -1;
    unsigned lastRevision_ = 0;
    QString verticalName_;
    QString verticalUnit_;
    QString horizontalName_;
    QString horizontalUnit_;
    QVariantList labels_;
    int pointCount_ = 0;
};

} // namespace pneumora
