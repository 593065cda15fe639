#pragma once

#include <QMatrix4x4>

namespace pneumora {

class AutoviaIndicatorPresenter;
class CircleButtonAutoModel;
class IAutoviaModel;

// The automatic view of a switchable button: shown while the closed loop sets the setting.
class ICircleButtonAutoView {
public:
    virtual ~ICircleButtonAutoView() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void UpdateCometTransform(const QMatrix4x4& modelMatrix, bool stopped, bool increasing) = 0;
    virtual void ShowBlockedUI() = 0;
    virtual void ShowCometUI() = 0;
};

// Each frame, turns the comet and sets the indicator from the controller's state output, while the closed
// loop runs.
class CircleButtonAutoPresenter {
public:
    CircleButtonAutoPresenter(AutoviaIndicatorPresenter& indicator, CircleButtonAutoModel& model,
                              const IAutoviaModel* autoviaModel);
    ICircleButtonAutoView* View = nullptr;
    void Show();
    void Hide();
    void Update(float seconds);

private:
    AutoviaIndicatorPresenter& indicator_;
    CircleButtonAutoModel& model_;
    const IAutoviaModel* autoviaModel_;
};

} // namespace pneumora
