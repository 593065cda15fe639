#pragma once

#include "ButtonsActionRegister.h"
#include "Component.h"
#include "SwitchableAutoButtonGroupPresenter.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// An Auto/Manual pair in the scene, bound to the scene's one group of its setting. It shows the five
// display objects the group's state asks for; `groupState` is the same state for a look that binds.
class SwitchableAutoButtonGroupView : public platform::Component, public ISwitchableAutoButtonGroupView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString parameter READ parameter WRITE setParameter NOTIFY parameterChanged)
    Q_PROPERTY(QObject* autoButton MEMBER _autoButton)
    Q_PROPERTY(QObject* manualButton MEMBER _manualButton)
    Q_PROPERTY(QObject* autoActive MEMBER _autoActive)
    Q_PROPERTY(QObject* autoRegular MEMBER _autoRegular)
    Q_PROPERTY(QObject* autoDisabled MEMBER _autoDisabled)
    Q_PROPERTY(QObject* manualActive MEMBER _manualActive)
    Q_PROPERTY(QObject* manualRegular MEMBER _manualRegular)
    // 0 automatic, 1 manual, 2 disabled.
    Q_PROPERTY(int groupState READ groupState NOTIFY groupStateChanged)

public:
    using platform::Component::Component;
    ~SwitchableAutoButtonGroupView() override;

    QString parameter() const;
    void setParameter(const QString& name);
    int groupState() const { return static_cast<int>(_shown); }

    void SwitchToManualMode() override;
    void SwitchToAutoMode() override;
    void SwitchToDisabledMode() override;

    SwitchableAutoButtonGroupPresenter* Presenter() const { return _presenter; }

Q_SIGNALS:
    void groupStateChanged();
    void parameterChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void Show(ButtonGroupState state, std::initializer_list<bool> shown);

    mdlVentilatorParameterType _parameter = mdlVentilatorParameterType::PEEP_Mode;
    SwitchableAutoButtonGroupPresenter* _presenter = nullptr;
    QPointer<QObject> _autoButton, _manualButton;
    QPointer<QObject> _autoActive, _autoRegular, _autoDisabled, _manualActive, _manualRegular;
    ButtonsActionRegister _buttons;
    ButtonGroupState _shown = ButtonGroupState::Manual;
};

} // namespace pneumora
