#pragma once

#include "Component.h"
#include "ConnectorSampleSource.h"
#include "CurveDefinition.h"
#include "CurveGeometry.h"
#include "Event.h"
#include "SimulatorEventType.h"
#include "VentilatorManeuver.h"
#include "mdlCurveBuffer.h"
#include "mdlSimulatorConnector.h"
#include "mdlTrendCursorControl.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <deque>

namespace pneumora {

// Samples every simulated 20-ms sample into the screen's buffers: a sweep buffer per curve for the
// waveforms, a growing buffer per curve for the loops (emptied at each breath start) and one for the
// maneuver graph. The sweep position follows the simulation's curve time, 11 s across 1024 slots.
// Sweeps are cleared (all invalid, back to the left edge, the next sample dropped) when ventilation
// starts, on every mode change and when the curves are unfrozen. While the freeze cursor is on nothing
// is sampled. Drawings hear of new samples once per frame, through `samplesChanged`.
class mdlCurveManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(CurveManager)
    Q_PROPERTY(mdlSimulatorConnector* connector READ connector WRITE setConnector NOTIFY connectorChanged)
    Q_PROPERTY(QString definitions MEMBER definitionsAddress_)
    Q_PROPERTY(mdlTrendCursorControl* trendCursorControl READ trendCursorControl WRITE setTrendCursorControl)
    Q_PROPERTY(QQuickItem* trendBlocker READ trendBlocker WRITE setTrendBlocker)
    Q_PROPERTY(QObject* trendButton READ trendButton WRITE setTrendButton)
    Q_PROPERTY(int curveCounter READ curveCounter NOTIFY curveCounterChanged)
    Q_PROPERTY(bool frozen READ frozen NOTIFY frozenChanged)
    Q_PROPERTY(QPointF curveTopLeft READ curveTopLeft WRITE setCurveTopLeft)
    Q_PROPERTY(QPointF curveBottomRight READ curveBottomRight WRITE setCurveBottomRight)

public:
    static constexpr int EraseGap = 21;
    static constexpr float SweepSeconds = 11.0F;

    explicit mdlCurveManager(QObject* parent = nullptr);
    ~mdlCurveManager() override;

    mdlSimulatorConnector* connector() const;
    void setConnector(mdlSimulatorConnector* connector);
    // Another source of samples (tests, the bench); the manager does not own it.
    void setSampleSource(const CurveSampleSource* source) { source_ = source; }
    const CurveSampleSource& source() const { return *source_; }

    void setCurveDefinitions(std::vector<CurveDefinition> definitions);
    const std::vector<CurveDefinition>& curveDefinitions() const { return CurveDefinitions; }

    void CreateCurveBuffers();
    void FillBufferWithTempValues();
    void OnSimulatorEvent(mdlSimulatorEventType event);
    void OnVentilatorModeChange(VentModeID mode);
    void OnVentilatorManeuver(mdlVentilatorManeuver maneuver, bool value);
    void AddSpontTriggerPosition();
    void ReadSample();
    void ClearLoopBuffers();
    void ClearSpirexBuffers();
    void ClearBuffers();
    // The screen's language changed: the drawings label themselves again.
    Q_INVOKABLE void refreshTexts() { Q_EMIT textsChanged(); }
    Q_INVOKABLE void EnableTrend();
    Q_INVOKABLE void DisableTrend();
    void SetTrendButtonState();
    void AddCurveReference();
    void RemoveCurveReference();

    mdlCurveBuffer* GetCurveBuffer(VentCurveID curve);
    mdlCurveBuffer* GetLoopBuffer(VentCurveID curve);
    mdlCurveBuffer* GetLoopBuffer(const QString& id);
    mdlCurveBuffer* GetSpirexBuffer(VentCurveID curve);
    CurveDefinition GetCurveDefinition(VentCurveID curve) const;

    mdlTrendCursorControl* trendCursorControl() const { return TrendCursorControl; }
    void setTrendCursorControl(mdlTrendCursorControl* control) { TrendCursorControl = control; }
    QQuickItem* trendBlocker() const { return TrendBlocker; }
    void setTrendBlocker(QQuickItem* blocker) { TrendBlocker = blocker; }
    QObject* trendButton() const { return TrendButton; }
    void setTrendButton(QObject* button) { TrendButton = button; }
    int curveCounter() const { return CurveCounter; }
    bool frozen() const;
    const PlotMargins& curveMargins() const { return curveMargins_; }
    QPointF curveTopLeft() const { return {curveMargins_.topLeft.x, curveMargins_.topLeft.y}; }
    void setCurveTopLeft(QPointF point);
    QPointF curveBottomRight() const { return {curveMargins_.bottomRight.x, curveMargins_.bottomRight.y}; }
    void setCurveBottomRight(QPointF point);

    std::deque<mdlCurveBuffer> CurveBufferList;
    std::deque<mdlCurveBuffer> LoopBufferList;
    std::deque<mdlCurveBuffer> SpirexBufferList;
    float curveTime = 0.0F;
    float curveTimeAxisWidth = SweepSeconds;
    int curveSampleNum = mdlCurveBuffer::SweepSize;
    int curveSamplePos = 0;
    bool ClearedBufferThisFrame = false;
    bool _addSpontTrigger = false;
    // Scene objects that may go before the manager (and its drawings) at teardown.
    QPointer<mdlTrendCursorControl> TrendCursorControl;
    QPointer<QQuickItem> TrendBlocker;
    QPointer<QObject> TrendButton;
    int CurveCounter = 0;

    platform::Event<> OnCurvesCreatedEvent;
    platform::Event<> OnClearBufferEvent;

Q_SIGNALS:
    void connectorChanged();
    void curveCounterChanged();
    void frozenChanged();
    // Once per frame in which samples arrived or the buffers were cleared or rebuilt.
    void samplesChanged();
    void textsChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    void onLateUpdate(double seconds) override;

private:
    void clearSweeps(float originMs);
    void subscribe();
    void unsubscribe();

    std::vector<CurveDefinition> CurveDefinitions;
    QString definitionsAddress_;
    ConnectorSampleSource connectorSource_;
    const CurveSampleSource* source_ = &connectorSource_;
    QPointer<mdlSimulatorConnector> subscribed_;
    PlotMargins curveMargins_;
    // The curve time at which the sweep restarts at the left edge: the running mode time when the
    // curves were unfrozen, else 0 (a start and a mode change restart the mode time).
    float sweepOriginMs_ = 0.0F;
    bool changedThisFrame_ = false;
};

} // namespace pneumora
