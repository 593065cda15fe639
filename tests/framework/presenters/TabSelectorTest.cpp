#include "SceneFixture.h"
#include "SceneObject.h"
#include "TestViews.h"

using namespace pneumora;
using platform::SceneObject;

namespace {

bool shown(QObject* page) {
    return SceneObject::of(page)->isActive();
}

} // namespace

// A strip of three pages; the trends page has no button. The presenter is attached as a composition
// root would, and the tab clicks are recorded with the index the presenter held at that moment.
class TabSelector : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        view = new TestTabView(item("strip"));
        for (const char* name : {"Settings", "Alarms", "Trends"}) {
            auto* tab = new TabItem(view);
            tab->setTabType(QString::fromLatin1(name));
            tab->setTabView(item(QString::fromLatin1(name) + "Page"));
            if (std::string_view(name) != "Trends") {
                auto* button = new TestButton(&root);
                buttons.push_back(button);
                tab->setTabButton(button);
            }
            pages.push_back(tab->tabView());
            view->addTabItem(tab);
        }
        presenter =
            std::make_shared<TabSelectorPresenter<TestPage>>(std::make_shared<TabSelectorModel<TestPage>>());
        presenter->TabSelected.subscribe(std::function<void(int)>(
            [this](int index) { clicks.emplace_back(index, presenter->SelectedIndexProperty); }));
        attach();
        DIResolver resolver(&root);
        resolver.AddPresenter<TabSelectorPresenter<TestPage>, TestTabView, ITabSelectorView<TestPage>>(
            presenter, {});
        frame();
    }

    std::vector<bool> visible() const { return {shown(pages[0]), shown(pages[1]), shown(pages[2])}; }

    TestTabView* view = nullptr;
    std::vector<TestButton*> buttons;
    std::vector<QObject*> pages;
    std::shared_ptr<TabSelectorPresenter<TestPage>> presenter;
    std::vector<std::pair<int, int>> clicks; // (pressed index, index held while told)
};

TEST_F(TabSelector, ClickReportsThenSelectsAndTheNextFrameShowsIt) {
    EXPECT_EQ(visible(), (std::vector<bool>{true, false, false}));
    buttons[1]->click();
    buttons[1]->click();
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}}));
    EXPECT_EQ(visible(), (std::vector<bool>{true, false, false})); // not before the frame
    frame();
    EXPECT_EQ(visible(), (std::vector<bool>{false, true, false}));
}

TEST_F(TabSelector, WritingTheIndexReportsNothingAndShowsATabWithoutButton) {
    presenter->SelectedIndexProperty = 2;
    frame();
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(visible(), (std::vector<bool>{false, false, true}));
    for (const int outside : {-1, 3}) {
        presenter->SelectedIndexProperty = outside;
        frame();
        EXPECT_EQ(visible(), (std::vector<bool>{false, false, false})) << outside;
    }
}

TEST_F(TabSelector, EachEnableLeavesExactlyOneCallbackPerButton) {
    view->setEnabled(false);
    view->setEnabled(true);
    view->setEnabled(false);
    view->setEnabled(true);
    buttons[0]->click();
    EXPECT_EQ(clicks.size(), 1U);
    view->setEnabled(false);
    buttons[0]->click();
    EXPECT_EQ(clicks.size(), 1U);
}

TEST_F(TabSelector, ADisabledStripKeepsItsIndexAndShowsItWhenEnabledAgain) {
    view->setEnabled(false);
    presenter->SelectedIndexProperty = 1;
    frame();
    EXPECT_EQ(visible(), (std::vector<bool>{true, false, false}));
    view->setEnabled(true);
    frame();
    EXPECT_EQ(visible(), (std::vector<bool>{false, true, false}));
}

TEST_F(TabSelector, ShowAndHideActOnTheLastItemOfATabAndReportUnknownTabs) {
    auto* strip = item("second strip");
    auto* twice = new TestTabView(strip);
    std::vector<QObject*> contents;
    for (const char* name : {"Settings", "Alarms", "Settings"}) {
        auto* tab = new TabItem(strip);
        tab->setTabType(QString::fromLatin1(name));
        tab->setTabView(item(QStringLiteral("content %1").arg(contents.size())));
        contents.push_back(tab->tabView());
        twice->addTabItem(tab);
    }
    attach();
    twice->HideTab(TestPage::Settings);
    EXPECT_EQ(std::vector<bool>({shown(contents[0]), shown(contents[2])}), std::vector<bool>({true, false}));
    twice->Render(0); // by index, the first of the two
    EXPECT_EQ(std::vector<bool>({shown(contents[0]), shown(contents[2])}), std::vector<bool>({true, false}));

    twice->ShowTab(TestPage::Trends);
    EXPECT_EQ(errors(), QStringList({"Tab <b>Trends</b> not registered."}));
}

TEST_F(TabSelector, AnAnimatedViewIsShownAndHiddenInstantlyEveryFrame) {
    auto* strip = item("animated strip");
    auto* animatedStrip = new TestTabView(strip);
    TestAnimatedView settings;
    TestAnimatedView alarms;
    for (auto [name, view] : {std::pair{"Settings", &settings}, std::pair{"Alarms", &alarms}}) {
        auto* tab = new TabItem(strip);
        tab->setTabType(QString::fromLatin1(name));
        tab->setAnimatedView(view);
        tab->setTabView(item(QString::fromLatin1(name) + " fallback")); // unused beside an animated view
        animatedStrip->addTabItem(tab);
    }
    attach();
    animatedStrip->Render(1);
    EXPECT_EQ(settings.calls, (std::vector<std::string>{"hide instantly"}));
    EXPECT_EQ(alarms.calls, (std::vector<std::string>{"show instantly"}));
    EXPECT_TRUE(errors().isEmpty());
}
