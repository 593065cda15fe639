#include "ButtonsActionRegister.h"
#include "SceneFixture.h"
#include "SceneObject.h"
#include "TestViews.h"

using namespace pneumora;
using platform::SceneObject;

class Resolver : public SceneFixture {};

TEST_F(Resolver, FromARootFindsActiveViewsByConcreteClassAndExactId) {
    auto* first = new GaugeView(item("first"), QStringLiteral("main"));
    auto* second = new GaugeView(item("second"), QStringLiteral("main"));
    auto* hidden = item("hidden");
    new GaugeView(hidden, QStringLiteral("hidden"));
    auto* unnamed = new GaugeView(item("unnamed"));
    SceneObject::setActive(hidden, false);

    const DIResolver resolver(&root);
    EXPECT_EQ(resolver.Resolve<GaugeView>(QStringLiteral("main")), first);
    EXPECT_EQ(resolver.ResolveAll<GaugeView>(), (std::vector<GaugeView*>{first, second, unnamed}));
    EXPECT_EQ(resolver.Resolve<GaugeView>(QString()), unnamed);
    EXPECT_TRUE(resolver.CanResolve<GaugeView>());
    EXPECT_FALSE(resolver.CanResolve<ReactiveView>()); // neither a base class ...
    EXPECT_FALSE(resolver.CanResolve<IGaugeView>());   // ... nor an interface is a key
    EXPECT_TRUE(errors().isEmpty());

    EXPECT_EQ(resolver.Resolve<GaugeView>(QStringLiteral("hidden")), nullptr);
    EXPECT_EQ(resolver.Resolve<GaugeView>(QStringLiteral("Main")), nullptr);
    EXPECT_EQ(resolver.ResolveAll<IGaugeView>(), std::nullopt);
    EXPECT_EQ(errors(), QStringList({"Type pneumora::GaugeView with ID hidden not registered in DI resolver.",
                                     "Type pneumora::GaugeView with ID Main not registered in DI resolver.",
                                     "Type pneumora::IGaugeView not registered in DI resolver."}));
}

TEST_F(Resolver, FromAMapKeepsOrderAndAnEqualEntryOnceUnderTheLastType) {
    auto automatic = std::make_shared<GaugePresenter>();
    auto manual = std::make_shared<GaugePresenter>();
    ResolverMap map;
    map.Add<GaugePresenter>(automatic, QStringLiteral("auto"))
        .Add<GaugePresenter>(manual, QStringLiteral("manual"))
        .Add<IReactivePresenter<GaugePresenter, IGaugeView>>(automatic, QStringLiteral("auto"));
    const DIResolver resolver(map);
    EXPECT_EQ(resolver.ResolveAll<GaugePresenter>(), (std::vector<GaugePresenter*>{manual.get()}));
    using Interface = IReactivePresenter<GaugePresenter, IGaugeView>;
    EXPECT_EQ(resolver.Resolve<Interface>(QStringLiteral("auto")), static_cast<Interface*>(automatic.get()));
}

TEST_F(Resolver, AddPresenterPairsBothSidesThenComposesChildren) {
    auto* gauge = new GaugeView(item("gauge"), QStringLiteral("left"));
    auto* tabs = new TestTabView(item("tabs"));
    tabs->setResolveId(QStringLiteral("left"));
    const auto presenter = std::make_shared<GaugePresenter>();
    DIResolver resolver(&root);
    const auto returned = resolver.AddPresenter<GaugePresenter, GaugeView, IGaugeView>(
        presenter, QStringLiteral("left"),
        [](GaugePresenter& composing) { composing.journal.push_back("onCompose"); });
    EXPECT_EQ(returned, presenter);
    EXPECT_EQ(gauge->presenter, presenter);
    EXPECT_EQ(presenter->view, static_cast<IGaugeView*>(gauge));
    EXPECT_EQ(presenter->journal, (std::vector<std::string>{"onCompose", "compose left"}));
    ASSERT_NE(presenter->tabs, nullptr);
    EXPECT_EQ(tabs->presenter(), presenter->tabs);
}

TEST_F(Resolver, AViewMissingForAddPresenterLeavesThePresenterUnattached) {
    DIResolver resolver(&root);
    const auto presenter = std::make_shared<GaugePresenter>();
    EXPECT_EQ((resolver.AddPresenter<GaugePresenter, GaugeView, IGaugeView>(presenter, QStringLiteral("x"))),
              presenter);
    EXPECT_EQ(presenter->view, nullptr);
    EXPECT_TRUE(presenter->journal.empty());
    EXPECT_EQ(errors().size(), 1);
}

TEST_F(Resolver, CompoundControlHandsItsResolverToChildViewsInHierarchyOrder) {
    std::vector<std::string> journal;
    auto* control = item("control");
    auto* owner = new GaugeView(control);
    auto* upper = new NeedleView(item("upper", control), journal);
    auto* lower = new NeedleView(item("lower", control), journal);
    auto upperPresenter = std::make_shared<GaugePresenter>();
    ResolverMap map;
    map.Add<GaugePresenter>(upperPresenter, QStringLiteral("upper"))
        .Add<GaugePresenter>(std::make_shared<GaugePresenter>(), QStringLiteral("lower"));
    const DIResolver resolver = DIResolver::CreateInstanceAndCallResolveOnHierarchy(map, *owner);
    EXPECT_EQ(journal, (std::vector<std::string>{"upper", "lower"}));
    EXPECT_EQ(upper->found, upperPresenter.get());
    EXPECT_NE(lower->found, nullptr);
    EXPECT_EQ(resolver.ResolveAll<GaugePresenter>()->size(), 2U);
}

TEST_F(Resolver, ADestroyedViewIsNoLongerFound) {
    auto* doomed = item("doomed");
    new GaugeView(doomed, QStringLiteral("x"));
    const DIResolver resolver(&root);
    delete doomed;
    EXPECT_EQ(resolver.Resolve<GaugeView>(QStringLiteral("x")), nullptr);
}

class ReactiveViewLifecycle : public SceneFixture {};

TEST_F(ReactiveViewLifecycle, RootObjectIsActiveExactlyWhileTheViewIsEnabled) {
    auto* object = item("view");
    auto* content = item("content", object);
    auto* view = new GaugeView(object);
    view->setRootObject(content);
    view->setEnabled(false);
    attach();
    EXPECT_FALSE(SceneObject::of(content)->isActive()); // created while disabled
    view->setEnabled(true);
    EXPECT_TRUE(SceneObject::of(content)->isActive());
    view->setEnabled(false);
    EXPECT_FALSE(SceneObject::of(content)->isActive());
}

class ButtonRegister : public SceneFixture {};

TEST_F(ButtonRegister, RemovesExactlyTheLastCallbackItWasGiven) {
    TestButton button;
    ButtonsActionRegister actions;
    std::vector<std::string> clicks;
    actions.AddActionFor(&button, [&] { clicks.emplace_back("first"); });
    actions.AddActionFor(&button, [&] { clicks.emplace_back("second"); });
    button.click();
    actions.RemoveActionFor(&button);
    actions.RemoveActionFor(&button);
    button.click();
    TestButton other;
    actions.RemoveActionFor(&other); // never registered
    EXPECT_EQ(clicks, (std::vector<std::string>{"first", "second", "first"}));
}

TEST_F(ButtonRegister, AFailingCallbackIsLoggedNotThrownThroughQt) {
    TestButton button;
    ButtonsActionRegister actions;
    actions.AddActionFor(&button, [] { throw std::runtime_error("broken"); });
    button.click();
    ASSERT_EQ(errors().size(), 1);
    EXPECT_TRUE(errors().front().contains(QStringLiteral("broken")));
}
