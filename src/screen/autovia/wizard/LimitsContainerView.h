/*
 * Declares the component that owns the limits presenter and is also the view it talks to. QML
 * supplies the two button items, from which the buttons' logic is looked up later.
 */
#pragma once

#include "Component.h"
#include "LimitBarView.h"
#include "LimitsContainerPresenter.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace pneumora {

class mdlCircleButton;

// Two circle buttons of an upper and a lower limit with the limit bar among the container's children.
class LimitsContainerView : public platform::Component, public ILimitsContainerView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* topButton MEMBER _topButtonItem)
    Q_PROPERTY(QObject* bottomButton MEMBER _bottomButtonItem)

public:
    using platform::Component::Component;
    ~LimitsContainerView() override;

    void UpdateTopButtonMinValue(float minLimit) override;
    void UpdateBottomButtonMaxValue(float maxLimit) override;
    void UpdateLimitBarView(float topLimit, float bottomLimit, float topValue, float bottomValue) override;

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void OnTopDefaults();
    void OnBottomDefaults();

    // These are the items as QML gives them; the next pair holds the logic found through
    // circleButtonOf, null if none was found.
    QPointer<QObject> _topButtonItem, _bottomButtonItem;
    QPointer<mdlCircleButton> _topButton, _bottomButton;
    QPointer<LimitBarView> _limitBar;
    MainStore* _store = nullptr;
    // Declared last and so destroyed first: its destructor drops the store subscriptions while the
    // other members still exist.
    std::unique_ptr<LimitsContainerPresenter> _presenter;
};

} // namespace pneumora
