#pragma once

#include "DIResolver.h"
#include "EnumNames.h"
#include "ReactiveInterfaces.h"
#include "ReactiveView.h"
#include "TabSelectorView.h"

#include <QQuickItem>
#include <memory>
#include <string>
#include <vector>

namespace pneumora {

// clang-format off
#define TEST_PAGES(X) X(Settings, 0) X(Alarms, 1) X(Trends, 2)
// clang-format on
PNEUMORA_DECLARE_ENUM(TestPage, int, TEST_PAGES);

// Stands for a widget button: anything with a clicked() signal.
class TestButton : public QQuickItem {
    Q_OBJECT

public:
    explicit TestButton(QQuickItem* parent = nullptr)
        : QQuickItem(parent) {}
    void click() { Q_EMIT clicked(); }

Q_SIGNALS:
    void clicked();
};

class TestTabView : public TabSelectorView<TestPage> {
    Q_OBJECT

public:
    explicit TestTabView(QObject* parent = nullptr)
        : TabSelectorView<TestPage>(parent) {}
};

// Stands for a named navigation view: shown and hidden through invokable methods, instantly or animated.
class TestAnimatedView : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void show(bool instant) { calls.push_back(instant ? "show instantly" : "show animated"); }
    Q_INVOKABLE void hide(bool instant) { calls.push_back(instant ? "hide instantly" : "hide animated"); }

    std::vector<std::string> calls;
};

class GaugePresenter;

class IGaugeView : public IReactiveViewOf<GaugePresenter> {};

// A presenter that remembers its view and, when composed, attaches a tab strip presenter as its child.
class GaugePresenter : public IReactivePresenter<GaugePresenter, IGaugeView> {
public:
    void SetView(IGaugeView* view) override { this->view = view; }
    void Compose(DIResolver& resolver, const QString& id) override {
        journal.push_back("compose " + id.toStdString());
        if (resolver.CanResolve<TestTabView>()) {
            tabs = resolver
                       .AddPresenter<TabSelectorPresenter<TestPage>, TestTabView, ITabSelectorView<TestPage>>(
                           std::make_shared<TabSelectorPresenter<TestPage>>(nullptr), id);
        }
    }

    IGaugeView* view = nullptr;
    std::shared_ptr<TabSelectorPresenter<TestPage>> tabs;
    std::vector<std::string> journal;
};

class GaugeView : public ReactiveView, public IGaugeView {
    Q_OBJECT

public:
    explicit GaugeView(QObject* parent = nullptr, QString id = {})
        : ReactiveView(parent)
        , _id(std::move(id)) {}
    QString ResolveID() const override { return _id; }
    void SetPresenter(std::shared_ptr<GaugePresenter> presenter) override {
        this->presenter = std::move(presenter);
    }

    std::shared_ptr<GaugePresenter> presenter;

private:
    QString _id;
};

// A child of a compound control that takes its presenter out of the control's own resolver.
class NeedleView : public platform::Component, public IHasOwnDIScope {
    Q_OBJECT

public:
    explicit NeedleView(QObject* parent, std::vector<std::string>& journal)
        : Component(parent)
        , _journal(journal) {}
    void Resolve(DIResolver& resolver) override {
        found = resolver.Resolve<GaugePresenter>(parent()->objectName());
        _journal.push_back(parent()->objectName().toStdString());
    }

    GaugePresenter* found = nullptr;

private:
    std::vector<std::string>& _journal;
};

} // namespace pneumora
