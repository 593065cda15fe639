/*
 * Follows the switch parameter in the store and keeps one of the two views up: a value of 1, like
 * any other nonzero value, brings the automatic view, and 0 brings the manual one. The view that
 * goes is hidden before the other is shown. The subscription lasts from OnEnable to OnDisable.
 */
#include "SwitchableCircleButtonPresenter.h"

#include "CircleButtonAutoPresenter.h"
#include "CircleButtonManualPresenter.h"
#include "Selectors.h"

#include <utility>

namespace pneumora {

SwitchableCircleButtonPresenter::SwitchableCircleButtonPresenter(
    CircleButtonAutoPresenter& automatic, CircleButtonManualPresenter& manual,
    std::vector<CircleButtonAdapterPresenter*> adapters, mdlVentilatorParameterType switchParameter,
    MainStore& store)
    : automatic_(automatic)
    , manual_(manual)
    , adapters_(std::move(adapters))
    , switchParameter_(switchParameter)
    , store_(store) {}

SwitchableCircleButtonPresenter::~SwitchableCircleButtonPresenter() {
    // The callback captures `this`, so the subscription must not outlive the presenter.
    OnDisable();
}

void SwitchableCircleButtonPresenter::OnEnable() {
    unsubscribe_ =
        store_.Subscribe(Selectors::GetParameterValueSelector(switchParameter_), [this](float value) {
            if (value != 0.0F) {
                manual_.Hide();
                automatic_.Show();
            } else {
                automatic_.Hide();
                manual_.Show();
            }
        });
}

void SwitchableCircleButtonPresenter::OnDisable() {
    // The member is emptied as the function is taken out, so a second call, such as the
    // destructor's after a disable, does nothing.
    if (unsubscribe_) {
        std::exchange(unsubscribe_, nullptr)();
    }
}

} // namespace pneumora
