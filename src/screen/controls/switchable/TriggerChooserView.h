#pragma once

#include "Component.h"

#include <QList>
#include <QQuickItem>
#include <functional>
#include <initializer_list>
#include <vector>

namespace pneumora {

class MainStore;
class SceneRefManagerPresenter;
class TriggerChooserPresenter;

// What the inspiratory and expiratory trigger choosers share: the store and scene references they are
// composed with, the buttons' clicks held while enabled, and the chooser's enable step after them.
class TriggerChooserView : public platform::Component {
    Q_OBJECT

public:
    explicit TriggerChooserView(QObject* parent = nullptr);
    ~TriggerChooserView() override;

protected:
    // Builds the chooser's presenters over the views under it and returns the chooser; called once, when
    // the view is created with a store.
    virtual TriggerChooserPresenter* Compose(MainStore& store, SceneRefManagerPresenter& sceneReferences) = 0;
    // Connects every button group to the handler of its kind, through ConnectClicks.
    virtual void ConnectButtons() = 0;
    void ConnectClicks(const QList<QObject*>& buttons, const std::function<void()>& call);
    // Hides the other kinds' button groups, then shows the chosen one.
    static void ShowOnly(QQuickItem* shown, std::initializer_list<QQuickItem*> hidden);

    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void disconnectAll();

    MainStore* store_ = nullptr;
    SceneRefManagerPresenter* sceneReferences_ = nullptr;
    TriggerChooserPresenter* chooser_ = nullptr;
    std::vector<QMetaObject::Connection> connections_;
};

} // namespace pneumora
