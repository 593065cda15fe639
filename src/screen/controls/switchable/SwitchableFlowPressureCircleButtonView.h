/*
 * Declares the QML side of the inspiratory-trigger chooser. The scene supplies one button group
 * per trigger kind and one list of clickable buttons per kind. The groups decide what is visible,
 * while the lists decide which choice a click makes; the two are separate properties, so a new
 * button has to be put in the right list as well as in the scene.
 */
#pragma once

#include "SwitchableFlowPressureCircleButtonPresenter.h"
#include "TriggerChooserView.h"

#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace pneumora {

// The buttons of the inspiratory-trigger chooser, three per trigger.
class SwitchableFlowPressureCircleButtonView : public TriggerChooserView,
                                               public ISwitchableFlowPressureCircleButtonView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* flowButtons MEMBER flowButtons)
    Q_PROPERTY(QQuickItem* pressureButtons MEMBER pressureButtons)
    Q_PROPERTY(QQuickItem* paltrixButtons MEMBER paltrixButtons)
    Q_PROPERTY(QQmlListProperty<QObject> flowButtonList READ flowButtonListProperty)
    Q_PROPERTY(QQmlListProperty<QObject> pressureButtonList READ pressureButtonListProperty)
    Q_PROPERTY(QQmlListProperty<QObject> paltrixButtonList READ paltrixButtonListProperty)

public:
    explicit SwitchableFlowPressureCircleButtonView(QObject* parent = nullptr);
    ~SwitchableFlowPressureCircleButtonView() override;

    // Null until the scene assigns them.
    QQuickItem *flowButtons = nullptr, *pressureButtons = nullptr, *paltrixButtons = nullptr;
    QList<QObject*> flowButtonList, pressureButtonList, paltrixButtonList;
    // Wraps the QList itself, so buttons that QML adds land in the list that `ConnectButtons`
    // reads. A button added after connecting gets no handler until the view is enabled again.
    QQmlListProperty<QObject> flowButtonListProperty() { return {this, &flowButtonList}; }
    QQmlListProperty<QObject> pressureButtonListProperty() { return {this, &pressureButtonList}; }
    QQmlListProperty<QObject> paltrixButtonListProperty() { return {this, &paltrixButtonList}; }

    void SwitchToFlowStateButtons() override;
    void SwitchToPressureStateButtons() override;
    void SwitchToPaltrixStateButtons() override;
    // Null until `Compose` has run, and for good if the store or the scene references are not
    // available.
    SwitchableFlowPressureCircleButtonPresenter* Presenter() const { return presenter_.get(); }

protected:
    TriggerChooserPresenter* Compose(MainStore& store, SceneRefManagerPresenter& sceneReferences) override;
    void ConnectButtons() override;

private:
    struct Group;
    // Must stay ahead of `presenter_`: members are destroyed in reverse order, and the chooser
    // refers to the state presenters in the group.
    std::unique_ptr<Group> group_;
    std::unique_ptr<SwitchableFlowPressureCircleButtonPresenter> presenter_;
};

} // namespace pneumora
