/*
 * Connects the two circle buttons and the limit bar to a LimitsContainerPresenter. The store has
 * to be injected before onCreated, which finds the bar and the buttons and builds the presenter
 * from the buttons' parameter types. While enabled, a button's event asks the presenter for a
 * fresh bound, which comes back through the Update methods; store changes reach the bar the same
 * way.
 */
#include "LimitsContainerView.h"

#include "CircleButtonOf.h"
#include "Injector.h"
#include "SceneTree.h"

namespace pneumora {

namespace {

// A missing button becomes Invalid, which the presenter treats as a limit that does not exist.
mdlVentilatorParameterType typeOf(const mdlCircleButton* button) {
    return button != nullptr ? button->VentilatorParameterType : mdlVentilatorParameterType::Invalid;
}

} // namespace

LimitsContainerView::~LimitsContainerView() = default;

void LimitsContainerView::inject(platform::Injector& injector) {
    platform::Component::inject(injector);
    if (injector.canProvide<MainStore>()) {
        _store = &injector.get<MainStore>();
    }
}

void LimitsContainerView::onCreated() {
    if (QObject* object = sceneObject()) {
        _limitBar = platform::SceneTree::find<LimitBarView>(object, platform::Inactive::Include);
    }
    _topButton = circleButtonOf(_topButtonItem);
    _bottomButton = circleButtonOf(_bottomButtonItem);
    if (_store != nullptr) {
        // The types are read once here, so the buttons must carry their parameter types by this
        // point.
        _presenter =
            std::make_unique<LimitsContainerPresenter>(typeOf(_topButton), typeOf(_bottomButton), *_store);
        _presenter->View = this;
    }
}

void LimitsContainerView::onEnabled() {
    // Without a store there is no presenter, and the button events stay unsubscribed; this is why
    // OnTopDefaults and OnBottomDefaults can use the presenter unchecked.
    if (!_presenter) {
        return;
    }
    if (_topButton) {
        _topButton->OnHotButtonViewWillAppear.subscribe(this, &LimitsContainerView::OnTopDefaults);
    }
    if (_bottomButton) {
        _bottomButton->OnHotButtonViewWillAppear.subscribe(this, &LimitsContainerView::OnBottomDefaults);
    }
    _presenter->Enable();
}

void LimitsContainerView::onDisabled() {
    // The buttons are held by QPointer, so one destroyed in the meantime reads as null and is
    // skipped.
    if (_topButton) {
        _topButton->OnHotButtonViewWillAppear.unsubscribe(this, &LimitsContainerView::OnTopDefaults);
    }
    if (_bottomButton) {
        _bottomButton->OnHotButtonViewWillAppear.unsubscribe(this, &LimitsContainerView::OnBottomDefaults);
    }
    if (_presenter) {
        _presenter->Disable();
    }
}

void LimitsContainerView::OnTopDefaults() {
    _presenter->OnTopButtonSetDefaultValues();
}

void LimitsContainerView::OnBottomDefaults() {
    _presenter->OnBottomButtonSetDefaultValues();
}

void LimitsContainerView::UpdateTopButtonMinValue(float minLimit) {
    if (_topButton) {
        _topButton->MinValue = minLimit;
    }
}

void LimitsContainerView::UpdateBottomButtonMaxValue(float maxLimit) {
    if (_bottomButton) {
        _bottomButton->MaxValue = maxLimit;
    }
}

void LimitsContainerView::UpdateLimitBarView(float topLimit, float bottomLimit, float topValue,
                                             float bottomValue) {
    if (_limitBar) {
        // Only the fields are set; LimitBarView turns them into heights at its next update.
        _limitBar->TopLimit = topLimit;
        _limitBar->BottomLimit = bottomLimit;
        _limitBar->TopValue = topValue;
        _limitBar->BottomValue = bottomValue;
    }
}

} // namespace pneumora
