#pragma once

#include "Component.h"
#include "Event.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace platform {
class Input;
}

namespace pneumora {

// The cursor of the frozen waveforms. Enabling it freezes the curves (sampling stops) and switches the
// curve drawings to their cursor look; disabling it switches them back. The cursor is a fraction 0..1
// of the curve width: the arrow keys (or A and D) move it, faster with Shift and slower with Control,
// the wheel three times as fast, and a press on a curve puts it under the pointer (the drawing maps the
// pointer in its own coordinates, so this follows any window size). It starts disabled.
class mdlTrendCursorControl : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(TrendCursorControl)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool freezeActive READ freezeActive NOTIFY freezeActiveChanged)
    Q_PROPERTY(double arrowSpeedSlow MEMBER f_arrowSpeedSlow)
    Q_PROPERTY(double arrowSpeedNormal MEMBER f_arrowSpeedNormal)
    Q_PROPERTY(double arrowSpeedFast MEMBER f_arrowSpeedFast)
    Q_PROPERTY(double leftSnapRange MEMBER f_leftSnapRange)
    Q_PROPERTY(double rightSnapRange MEMBER f_rightSnapRange)

public:
    explicit mdlTrendCursorControl(QObject* parent = nullptr);

    double value() const { return curNormValue; }
    // The cursor's slider: clamped to 0..1, announced only on a change.
    void setValue(double value);
    bool freezeActive() const { return b_freezeIsActive; }

    // Puts the cursor at a fraction of the curve width from a press, snapping near both ends.
    Q_INVOKABLE void placeAt(double fraction);
    // Sets the slider to the value 0.01 s later, as a deferred edit from a drawing.
    void EditSlider(double value);

    // What the drawings listen to: the cursor's fraction; 0 when the cursor is switched on and
    // -1000000 when it is switched off; the time scale (always 1).
    platform::Event<float> onUpdateTrendCursor;
    platform::Event<float> onUpdateTrendCursorMode;
    platform::Event<float> onUpdateTrendCursorTimescale;

    static constexpr float CursorOff = -1000000.0F;

    double f_arrowSpeedSlow = 0.0005;
    double f_arrowSpeedNormal = 0.0035;
    double f_arrowSpeedFast = 0.01;
    double f_leftSnapRange = 0.02;
    double f_rightSnapRange = 0.02;

Q_SIGNALS:
    void valueChanged();
    void freezeActiveChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate(double seconds) override;

private:
    double arrowStep() const;

    QPointer<platform::Input> input_;
    bool b_freezeIsActive = false;
    double curNormValue = 0.0;
    double temp = 0.0;
};

} // namespace pneumora
