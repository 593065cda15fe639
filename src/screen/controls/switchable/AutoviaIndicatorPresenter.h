#pragma once

namespace pneumora {

// What the indicator of a switchable button shows: steady, or the direction of the controller's next
// change with its countdown.
class IAutoviaIndicatorView {
public:
    virtual ~IAutoviaIndicatorView() = default;
    virtual void SwitchToStable() = 0;
    virtual void SwitchToIncreasing(float outChangeValue) = 0;
    virtual void SwitchToDecreasing(float outChangeValue) = 0;
};

// Forwards to the indicator view once one is bound, so the automatic presenter can run before it is.
class AutoviaIndicatorPresenter {
public:
    IAutoviaIndicatorView* View = nullptr;
    void SwitchToStable();
    void SwitchToIncreasing(float outChangeValue);
    void SwitchToDecreasing(float outChangeValue);
};

} // namespace pneumora
