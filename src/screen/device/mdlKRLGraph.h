#pragma once

#include "ConnectedComponent.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <array>
#include <vector>

namespace pneumora {

class ITargetGraphStatus;
class mdlSimulatorConnector;

// The adaptive mode's target graph: breath rate (1/min) across, tidal volume (ml) up. It shows the
// controller's target point with its guide lines and values, the patient's current point, the box of the
// controller's protection limits and the curve of the target minute volume, read every frame from the
// closed-loop controller through the connector. Without a controller the last drawing stays.
//
// Positions are in the plotting field's own pixels, y down, for the scene to place its items.
class mdlKRLGraph : public ConnectedComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(KrlGraph)
    Q_PROPERTY(double fieldWidth MEMBER m_fieldWidth NOTIFY fieldChanged)
    Q_PROPERTY(double fieldHeight MEMBER m_fieldHeight NOTIFY fieldChanged)
    Q_PROPERTY(QString rateAxisMaxText READ rateAxisMaxText NOTIFY graphChanged)
    Q_PROPERTY(QString volumeAxisMaxText READ volumeAxisMaxText NOTIFY graphChanged)
    Q_PROPERTY(QString minuteVolumeText READ minuteVolumeText NOTIFY graphChanged)
    Q_PROPERTY(bool targetShown READ targetShown NOTIFY graphChanged)
    Q_PROPERTY(QPointF targetPoint READ targetPoint NOTIFY graphChanged)
    Q_PROPERTY(QString targetRateText READ targetRateText NOTIFY graphChanged)
    Q_PROPERTY(QString targetVolumeText READ targetVolumeText NOTIFY graphChanged)
    Q_PROPERTY(bool currentShown READ currentShown NOTIFY graphChanged)
    Q_PROPERTY(QPointF currentPoint READ currentPoint NOTIFY graphChanged)
    Q_PROPERTY(QRectF protectionBox READ protectionBox NOTIFY graphChanged)
    Q_PROPERTY(QList<QPointF> curvePoints READ curvePoints NOTIFY graphChanged)

public:
    // The smallest side of the protection box, so that a box without width or height stays in view.
    static constexpr double MinimumBoxSide = 3.0;

    explicit mdlKRLGraph(QObject* parent = nullptr);

    // One frame's drawing from the status; also for tests without a running controller.
    void Draw(const ITargetGraphStatus& status);

    QString rateAxisMaxText() const { return m_rateAxisMaxText; }
    QString volumeAxisMaxText() const { return m_volumeAxisMaxText; }
    QString minuteVolumeText() const { return m_minuteVolumeText; }
    bool targetShown() const { return targetGreenActive; }
    QPointF targetPoint() const { return m_target; }
    QString targetRateText() const { return m_targetRateText; }
    QString targetVolumeText() const { return m_targetVolumeText; }
    bool currentShown() const { return currentYellowActive; }
    QPointF currentPoint() const { return m_current; }
    QRectF protectionBox() const { return m_box; }
    QList<QPointF> curvePoints() const { return m_curve; }

Q_SIGNALS:
    void fieldChanged();
    void graphChanged();

protected:
    void onEnabled() override;
    void onUpdate(double seconds) override;

private:
    QPointF ToPixels(float rate, float volume) const;
    void DrawTarget(const ITargetGraphStatus& status);
    void DrawCurrent(const ITargetGraphStatus& status);
    void DrawProtectionBox(const ITargetGraphStatus& status);
    void WidenFittedTexts();

    double m_fieldWidth = 0.0;
    double m_fieldHeight = 0.0;
    float widthDivisor = 1.0F;
    float heightDivisor = 1.0F;
    float x1_limits = 1.0F;
    float x2_limits = 2.0F;
    float y1_limits = 1.0F;
    float y2_limits = 2.0F;
    float targetYValue = 1.0F;
    float actualYValue = 1.0F;
    bool targetGreenActive = true;
    bool currentYellowActive = true;
    std::vector<std::array<float, 2>> lineRenderVals;
    QString m_rateAxisMaxText;
    QString m_volumeAxisMaxText;
    QString m_minuteVolumeText;
    QString m_targetRateText;
    QString m_targetVolumeText;
    QPointF m_target;
    QPointF m_current;
    QRectF m_box;
    QList<QPointF> m_curve;
};

} // namespace pneumora
