#pragma once

namespace pneumora {

// The manual view of a setting: a store-bound circle button the trainee sets by hand.
class ICircleButtonManualView {
public:
    virtual ~ICircleButtonManualView() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// Shows or hides the manual view once one is bound; the trigger choosers hold one per trigger kind.
class CircleButtonManualPresenter {
public:
    ICircleButtonManualView* View = nullptr;
    void Show();
    void Hide();
};

} // namespace pneumora
