/*
 * Defines the two-way contract between a horizon bar and its presenter, and the QML component that
 * implements the bar. The component calls Update on the presenter, which answers through the view
 * interface with a state switch and a filled Horizon. The results are cached in private fields
 * that QML reads through properties sharing one signal.
 */
#pragma once

#include "Component.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace pneumora {

// What a horizon bar shows: its active or passive content, and the value against its current limits.
class IHorizonView {
public:
    virtual ~IHorizonView() = default;
    virtual void SwitchViewToActive() = 0;
    virtual void SwitchViewToPassive() = 0;
    // Value and limits must be in the same unit, since they are compared and scaled together. The
    // labels are separate texts, so they may show another unit, as with kPa.
    struct Horizon {
        float value = 0.0F;
        float currentMinLimit = 0.0F;
        float currentMaxLimit = 0.0F;
        QString currentMinLimitLabel;
        QString currentMaxLimitLabel;
        float targetShift = 0.0F;
        // False by default, so a horizon whose presenter does not set it shows no marker and no
        // limit texts.
        bool isRunning = false;
        bool isSpontBased = false;
    };
    virtual void UpdateHorizon(const Horizon& horizon) = 0;
};

// The virtual destructor matters because the presenters are owned and deleted through pointers to
// this base.
class IHorizonPresenter {
public:
    virtual ~IHorizonPresenter() = default;
    // Not owned. HorizonView sets it during injection; until then it is null and the presenters'
    // Update returns at once.
    IHorizonView* View = nullptr;
    virtual void Update() = 0;
};

// One horizon bar, bound by its id ("oxygenation", "co2elimination", "spontHorizontal",
// "spontVertical") to its presenter. Positions are fractions of the bar's width for QML to place.
class HorizonView : public platform::Component, public IHorizonView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString resolveId MEMBER resolveId)
    Q_PROPERTY(bool active READ active NOTIFY horizonChanged)
    Q_PROPERTY(bool markerShown READ markerShown NOTIFY horizonChanged)
    Q_PROPERTY(double markerX READ markerX NOTIFY horizonChanged)
    Q_PROPERTY(double boxLow READ boxLow NOTIFY horizonChanged)
    Q_PROPERTY(double boxHigh READ boxHigh NOTIFY horizonChanged)
    Q_PROPERTY(QString minLimitText READ minLimitText NOTIFY horizonChanged)
    Q_PROPERTY(QString maxLimitText READ maxLimitText NOTIFY horizonChanged)
    Q_PROPERTY(bool minLimitRaised READ minLimitRaised NOTIFY horizonChanged)
    Q_PROPERTY(bool maxLimitRaised READ maxLimitRaised NOTIFY horizonChanged)
    Q_PROPERTY(QString targetShiftText READ targetShiftText NOTIFY horizonChanged)

public:
    using platform::Component::Component;
    // Has to match one of the registered ids exactly; otherwise no presenter is found and the bar
    // keeps its initial state.
    QString resolveId;

    void SwitchViewToActive() override;
    void SwitchViewToPassive() override;
    void UpdateHorizon(const Horizon& horizon) override;

    bool active() const { return active_; }
    bool markerShown() const { return markerShown_; }
    double markerX() const { return markerX_; }
    double boxLow() const { return boxLow_; }
    double boxHigh() const { return boxHigh_; }
    QString minLimitText() const { return minText_; }
    QString maxLimitText() const { return maxText_; }
    bool minLimitRaised() const { return minRaised_; }
    bool maxLimitRaised() const { return maxRaised_; }
    QString targetShiftText() const { return targetShiftText_; }

Q_SIGNALS:
    // One signal serves all the displayed properties, so QML rereads each of them after any single
    // change.
    void horizonChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onUpdate(double seconds) override;

private:
    // Borrowed from HorizonPresenters, which must outlive its use here. Null means that onUpdate
    // does nothing.
    IHorizonPresenter* presenter_ = nullptr;
    // Starts active, so a bar without a presenter shows its active content with the marker hidden.
    bool active_ = true;
    bool markerShown_ = false;
    // These three starting positions equal the default HorizonPlacement divided by 100, the same
    // place the bar takes when its limits give no range.
    double markerX_ = 0.5;
    double boxLow_ = 0.25;
    double boxHigh_ = 0.75;
    QString minText_;
    QString maxText_;
    bool minRaised_ = false;
    bool maxRaised_ = false;
    QString targetShiftText_;
};

} // namespace pneumora
