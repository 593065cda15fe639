/*
 * Declares the QML side of the expiratory-trigger chooser. The scene supplies two button groups,
 * of which one is active after a choice, and two lists of buttons whose clicks choose a trigger.
 * The base class decides when to compose and connect; this class says what to compose, which
 * clicks mean what, and which group to show.
 */
#pragma once

#include "SwitchableEtsPaltrixCircleButtonPresenter.h"
#include "TriggerChooserView.h"

#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace pneumora {

// The buttons of the expiratory-trigger chooser, two per trigger.
class SwitchableEtsPaltrixCircleButtonView : public TriggerChooserView,
                                             public ISwitchableEtsPaltrixCircleButtonView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* etsButtons MEMBER etsButtons)
    Q_PROPERTY(QQuickItem* paltrixButtons MEMBER paltrixButtons)
    Q_PROPERTY(QQmlListProperty<QObject> etsButtonList READ etsButtonListProperty)
    Q_PROPERTY(QQmlListProperty<QObject> paltrixButtonList READ paltrixButtonListProperty)

public:
    explicit SwitchableEtsPaltrixCircleButtonView(QObject* parent = nullptr);
    ~SwitchableEtsPaltrixCircleButtonView() override;

    QQuickItem *etsButtons = nullptr, *paltrixButtons = nullptr;
    // Each list can hold several buttons, and all of them make the same choice.
    QList<QObject*> etsButtonList, paltrixButtonList;
    // QML works directly on the QList through this property, so the list must live as long as the
    // view does.
    QQmlListProperty<QObject> etsButtonListProperty() { return {this, &etsButtonList}; }
    QQmlListProperty<QObject> paltrixButtonListProperty() { return {this, &paltrixButtonList}; }

    void SwitchToEtsStateButtons() override;
    void SwitchToPaltrixStateButtons() override;
    // Null until `Compose` has run.
    SwitchableEtsPaltrixCircleButtonPresenter* Presenter() const { return presenter_.get(); }

protected:
    TriggerChooserPresenter* Compose(MainStore& store, SceneRefManagerPresenter& sceneReferences) override;
    void ConnectButtons() override;

private:
    struct Group;
    // Declared before `presenter_` and so destroyed after it, because the chooser keeps references
    // to the group's state presenters.
    std::unique_ptr<Group> group_;
    std::unique_ptr<SwitchableEtsPaltrixCircleButtonPresenter> presenter_;
};

} // namespace pneumora
