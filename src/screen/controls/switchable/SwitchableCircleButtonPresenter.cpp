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
    : _automatic(automatic)
    , _manual(manual)
    , _adapters(std::move(adapters))
    , _switchParameter(switchParameter)
    , _store(store) {}

SwitchableCircleButtonPresenter::~SwitchableCircleButtonPresenter() {
    OnDisable();
}

void SwitchableCircleButtonPresenter::OnEnable() {
    _unsubscribe =
        _store.Subscribe(Selectors::GetParameterValueSelector(_switchParameter), [this](float value) {
            if (value != 0.0F) {
                _manual.Hide();
                _automatic.Show();
            } else {
                _automatic.Hide();
                _manual.Show();
            }
        });
}

void SwitchableCircleButtonPresenter::OnDisable() {
    if (_unsubscribe) {
        std::exchange(_unsubscribe, nullptr)();
    }
}

} // namespace pneumora
