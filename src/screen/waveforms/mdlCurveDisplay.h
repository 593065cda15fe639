#pragma once

#include "CurveGeometry.h"
#include "CurvePlot.h"
#include "mdlCurveManager.h"

#include <QPointer>
#include <QVariantList>

namespace pneumora {

// One waveform of the screen: the sweep of one sweep buffer against time, with the time axis and its
// ticks, the value axis with the scale's ticks, the lines of settings (the upper pressure limit), the
// marks of spontaneously triggered breaths and, while the curves are frozen, the cursor line with a
// readout of value and time. The labels are texts that the scene places from `labels`; they are rebuilt
// only when the scale changes or the curves freeze or unfreeze.
class mdlCurveDisplay : public CurvePlot {
    Q_OBJECT
    QML_NAMED_ELEMENT(CurveDisplay)
    Q_PROPERTY(int curve READ curve WRITE setCurve NOTIFY curveChanged)
    Q_PROPERTY(bool halfSize MEMBER halfSize NOTIFY labelsChanged)
    Q_PROPERTY(bool hideExtraLabel MEMBER hideExtraLabel NOTIFY labelsChanged)
    Q_PROPERTY(bool forceShowSpontTriggers MEMBER forceShowSpontTriggers)
    // The trigger marks' colours, from the style.
    Q_PROPERTY(QColor flowTriggerColor MEMBER flowTriggerColor)
    Q_PROPERTY(QColor pressureTriggerColor MEMBER pressureTriggerColor)
    Q_PROPERTY(QColor paltrixTriggerColor MEMBER paltrixTriggerColor)
    Q_PROPERTY(QString name READ name NOTIFY labelsChanged)
    Q_PROPERTY(QString unit READ unit NOTIFY labelsChanged)
    Q_PROPERTY(QColor color READ color NOTIFY labelsChanged)
    Q_PROPERTY(QVariantList labels READ labels NOTIFY labelsChanged)
    Q_PROPERTY(QString extraText READ extraText NOTIFY extraTextChanged)
    Q_PROPERTY(bool cursorShown READ cursorShown NOTIFY cursorChanged)
    Q_PROPERTY(QString cursorText READ cursorText NOTIFY cursorChanged)
    Q_PROPERTY(QString cursorTimeText READ cursorTimeText NOTIFY cursorChanged)
    Q_PROPERTY(double cursorX READ cursorX NOTIFY cursorChanged)
    Q_PROPERTY(bool showsCurve READ showsCurve NOTIFY curveChanged)
    // The eye of the third trigger kind, beside the value axis at the time axis (item coordinates).
    Q_PROPERTY(bool eyeIconShown READ eyeIconShown NOTIFY eyeIconChanged)
    Q_PROPERTY(QPointF eyeIconPosition READ eyeIconPosition NOTIFY labelsChanged)

public:
    static constexpr float NoCursor = -1000000000.0F;

    explicit mdlCurveDisplay(QQuickItem* parent = nullptr);
    ~mdlCurveDisplay() override;

    int curve() const { return curve_; }
    void setCurve(int curve);
    bool showsCurve() const { return curve_ >= 0 && curve_ < 10; }

    QString name() const { return name_; }
    QString unit() const { return unit_; }
    QColor color() const;
    QVariantList labels() const { return labels_; }
    QString extraText() const { return extraText_; }
    bool cursorShown() const { return trendCursorPosition != NoCursor; }
    bool eyeIconShown() const { return eyeIconShown_; }
    QPointF eyeIconPosition() const;
    QString cursorText() const { return cursorText_; }
    QString cursorTimeText() const { return cursorTimeText_; }
    // The cursor's x in the item's own coordinates (Qt's, for the scene).
    double cursorX() const { return trendCursorPosition; }

    // A press at x (item coordinates) while frozen puts the cursor there.
    Q_INVOKABLE void placeCursorAt(double x);

    const CurveAxes& axes() const { return axes_; }
    mdlCurveBuffer* buffer() const;
    void TrendCursorControl_onUpdateTrendCursor(float fraction);
    void IncrementTrendCursorPosition(float increment);

    bool halfSize = false;
    bool hideExtraLabel = false;
    bool forceShowSpontTriggers = false;
    QColor flowTriggerColor, pressureTriggerColor, paltrixTriggerColor;

Q_SIGNALS:
    void curveChanged();
    void labelsChanged();
    void extraTextChanged();
    void cursorChanged();
    void eyeIconChanged();

protected:
    void buildMesh(StrokeMesh& mesh) override;
    void onAttached(mdlCurveManager& manager) override;
    void onDetaching(mdlCurveManager& manager) override;
    void onSamples() override;
    void CalcValues() override;
    void CreateLabels() override;

private:
    void addAxes(StrokeMesh& mesh) const;
    void addAdditionalLines(StrokeMesh& mesh) const;
    void addTriggerMarks(StrokeMesh& mesh, const mdlCurveBuffer& buffer) const;
    void updateReadout(const mdlCurveBuffer& buffer);
    void updateExtraText();
    void UpdatePaltrixEyeIcon();
    float furthestRight(const mdlCurveBuffer& buffer) const;
    float newestSampleX(const mdlCurveBuffer& buffer) const;

    QPointer<mdlTrendCursorControl> cursor_; // the cursor listened to while attached
    int curve_ = -1;
    CurveAxes axes_;
    int _lastActiveScale = -1;
    unsigned lastRevision_ = 0;
    float trendCursorPosition = NoCursor;
    QString name_;
    QString unit_;
    QVariantList labels_;
    QString extraText_;
    QString cursorText_ = QStringLiteral("---");
    QString cursorTimeText_ = QStringLiteral("---");
    bool counted_ = false;
    bool eyeIconShown_ = false;
};

} // namespace pneumora
