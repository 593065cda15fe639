#pragma once

#include "Component.h"
#include "VentilatorParameterType.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace pneumora {

class IAutoviaModel;
class IClosedLoopOutputSource;
class MainStore;
class SceneRefManagerPresenter;
class SwitchableCircleButtonPresenter;

// A setting that the closed loop may set or the trainee may set by hand. When created it composes the
// automatic, indicator and manual presenters with two adapters of the adapted setting and hands them to
// the views under it.
class SwitchableCircleButtonView : public platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString switchParameter READ switchParameterName WRITE setSwitchParameterName)
    Q_PROPERTY(QString adaptedParameter READ adaptedParameterName WRITE setAdaptedParameterName)
    Q_PROPERTY(QString parameterValueContext MEMBER parameterValueContext)

public:
    explicit SwitchableCircleButtonView(QObject* parent = nullptr);
    ~SwitchableCircleButtonView() override;

    mdlVentilatorParameterType switchParameter = mdlVentilatorParameterType::Invalid;
    mdlVentilatorParameterType adaptedParameter = mdlVentilatorParameterType::Invalid;
    QString parameterValueContext = QStringLiteral("Universal"); // read by nothing

    Q_INVOKABLE void SwitchButtonStateToAuto() {}
    Q_INVOKABLE void SwitchButtonStateToManual() {}
    SwitchableCircleButtonPresenter* Presenter() const { return presenter_.get(); }

    QString switchParameterName() const;
    void setSwitchParameterName(const QString& name);
    QString adaptedParameterName() const;
    void setAdaptedParameterName(const QString& name);

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    struct Group;
    std::unique_ptr<Group> group_;
    std::unique_ptr<SwitchableCircleButtonPresenter> presenter_;
    MainStore* store_ = nullptr;
    SceneRefManagerPresenter* sceneReferences_ = nullptr;
    const IClosedLoopOutputSource* outputs_ = nullptr;
    const IAutoviaModel* autovia_ = nullptr;
};

} // namespace pneumora
