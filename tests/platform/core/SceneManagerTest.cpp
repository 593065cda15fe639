/*
 * Drives the scene manager through short QML scenes and checks loading, searching, activation,
 * persistence, instancing and per-scene injection. The lifecycle tests step the loop by hand and
 * read the Recorder journal; each take empties it, so a comparison covers just the hooks since the
 * last take. Injected, created and enabled come during an activating load itself, while started
 * and the unloading of replaced scenes wait for the next frame. Panel, Installer and Consumer are
 * extra components registered for use in the QML text.
 */
#include "Component.h"
#include "Injector.h"
#include "Recorder.h"
#include "Scene.h"
#include "SceneFixture.h"
#include "SceneObject.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtQml/qqml.h>
#include <string>
#include <vector>

using platform::Inactive;
using platform::Scene;
using platform::SceneManager;
using Journal = std::vector<std::string>;

namespace {

// A marker interface that a component may implement, to search by interface.
class Shows {
public:
    virtual ~Shows() = default;
    virtual QString what() const = 0;
};

// Component comes first among the bases because moc requires the QObject base to be first.
class Panel : public platform::Component, public Shows {
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER title_)

public:
    using Component::Component;
    QString what() const override { return title_; }

private:
    QString title_;
};

// Lives once per scene load.
struct SceneCounter {
    int uses = 0;
};

// Declares the per-scene binding, as the container's installers do.
class Installer : public platform::Component {
    Q_OBJECT

public:
    using Component::Component;

protected:
    void install(platform::Injector& injector) override {
        // Consumers of one scene share the counter, and the next load gets a new one.
        injector.bind<SceneCounter>(platform::Injector::Lifetime::Scene);
    }
};

class Consumer : public platform::Component {
    Q_OBJECT

public:
    using Component::Component;
    SceneCounter* counter = nullptr;

protected:
    void inject(platform::Injector& injector) override {
        counter = &injector.get<SceneCounter>();
        ++counter->uses;
    }
};

// Holds two panels with the tag Panel, of which the one under Drawer is inactive. Searches
// therefore find one by default and two with Inactive::Include, the drawer first.
const char* const menuScene = R"(import QtQuick
    import Pneumora.Platform
    import Pneumora.Test
    Item {
        Recorder { label: "menu" }
        Item { objectName: "Drawer"; SceneObject.tag: "Panel"; SceneObject.active: false
               Panel { title: "drawer" } }
        Item { objectName: "Toolbar"; SceneObject.tag: "Panel"; Panel { title: "toolbar" } }
    })";

const char* const ventilatorScene = R"(import QtQuick
    import Pneumora.Test
    Item { objectName: "Ventilator"; Recorder { label: "ventilator" } })";

class SceneManagerTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // SetUp runs before each test, but the static limits the registration to once per process.
        static const bool registered = [] {
            qmlRegisterType<Panel>("Pneumora.Test", 1, 0, "Panel");
            qmlRegisterType<Installer>("Pneumora.Test", 1, 0, "Installer");
            qmlRegisterType<Consumer>("Pneumora.Test", 1, 0, "Consumer");
            return true;
        }();
        Q_UNUSED(registered)
    }
};

TEST_F(SceneManagerTest, ALoadUnloadsTheOtherScenesAtTheNextFrame) {
    Scene* menu = loadQml("Menu", menuScene);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(scenes->activeScene(), menu);
    QSignalSpy unloaded(scenes.get(), &SceneManager::sceneUnloaded);
    QSignalSpy activeChanged(scenes.get(), &SceneManager::activeSceneChanged);
    // Drops the menu's own load entries so that the next take shows the second load alone.
    takeJournal();

    Scene* ventilator = loadQml("Ventilator", ventilatorScene);
    ASSERT_NE(ventilator, nullptr);
    EXPECT_EQ(unloaded.count(), 0);
    EXPECT_EQ(takeJournal(), (Journal{"ventilator:injected", "ventilator:created", "ventilator:enabled"}));
    // The menu has already left the list, although its unloading is still to come.
    EXPECT_EQ(scenes->scenes(), QList<Scene*>{ventilator});
    EXPECT_EQ(scenes->activeScene(), ventilator);
    ASSERT_EQ(activeChanged.count(), 1);
    EXPECT_EQ(activeChanged.at(0).at(0).value<Scene*>(), ventilator);

    loop->step(0.016);
    ASSERT_EQ(unloaded.count(), 1);
    EXPECT_EQ(unloaded.at(0).at(1).toString(), QStringLiteral("Menu"));
    // The old scene goes before the new one starts. The menu never saw a frame, so it has no
    // started entry.
    EXPECT_EQ(takeJournal(), (Journal{"menu:disabled", "menu:destroyed", "ventilator:started"}));
}

TEST_F(SceneManagerTest, FindsAcrossAdditiveScenesByTypeInterfaceTagAndName) {
    ASSERT_NE(loadQml("Menu", menuScene), nullptr);
    ASSERT_NE(loadQml("Ventilator", ventilatorScene, {.additive = true}), nullptr);
    EXPECT_EQ(scenes->scenes().size(), 2);

    EXPECT_EQ(scenes->findAll<Recorder>().size(), 2U);
    // Only the toolbar panel is active, so the drawer is skipped although it comes first in the
    // scene.
    ASSERT_EQ(scenes->findAll<Shows>().size(), 1U);
    EXPECT_EQ(scenes->find<Shows>()->what(), QStringLiteral("toolbar"));
    const auto allPanels = scenes->findAll<Shows>(Inactive::Include);
    ASSERT_EQ(allPanels.size(), 2U);
    EXPECT_EQ(allPanels[0]->what(), QStringLiteral("drawer"));

    EXPECT_EQ(scenes->findByTag(QStringLiteral("Panel")).size(), 1U);
    EXPECT_EQ(scenes->findByTag(QStringLiteral("Panel"), Inactive::Include).size(), 2U);
    EXPECT_EQ(scenes->findByName(QStringLiteral("Drawer")), nullptr);
    EXPECT_NE(scenes->findByName(QStringLiteral("Drawer"), Inactive::Include), nullptr);
    EXPECT_NE(scenes->findByName(QStringLiteral("Ventilator")), nullptr);
    // The scene takes its name from the file name in its URL; findByName above matches the
    // objectName of an item instead.
    EXPECT_EQ(scenes->findScene(QStringLiteral("Ventilator"))->name(), QStringLiteral("Ventilator"));
}

TEST_F(SceneManagerTest, LoadsWithoutActivatingUntilAsked) {
    Scene* waiting = loadQml("Ventilator", ventilatorScene, {.additive = true, .activate = false});
    ASSERT_NE(waiting, nullptr);
    // A scene that is not activated gets no hook at all, not even injected, and a default search
    // passes over it.
    EXPECT_EQ(takeJournal(), Journal{});
    EXPECT_EQ(scenes->find<Recorder>(), nullptr);
    scenes->activate(waiting);
    EXPECT_EQ(takeJournal(), (Journal{"ventilator:injected", "ventilator:created", "ventilator:enabled"}));
    EXPECT_NE(scenes->find<Recorder>(), nullptr);
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveLoads) {
    Scene* menu = loadQml("Menu", menuScene);
    ASSERT_NE(menu, nullptr);
    QQuickItem* runner = scenes->createObject(QStringLiteral("Runner"));
    auto* recorder = scenes->addComponent<Recorder>(runner);
    // Set after addComponent, so entries written during that call carry an empty label; the take
    // below discards them.
    recorder->setLabel(QStringLiteral("runner"));
    scenes->keepAcrossLoads(runner);
    takeJournal();

    ASSERT_NE(loadQml("Ventilator", ventilatorScene), nullptr);
    loop->step(0.016);
    const Journal journal = takeJournal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "runner:destroyed"), 0);
    EXPECT_EQ(scenes->findByName(QStringLiteral("Runner")), runner);
    EXPECT_TRUE(scenes->sceneOf(runner)->isPersistent());

    // Works at once, without a frame step, and ends the ordinary scene before the persistent one.
    scenes->unloadAllNow();
    EXPECT_EQ(takeJournal(), (Journal{"ventilator:disabled", "ventilator:destroyed", "runner:disabled",
                                      "runner:destroyed"}));
}

TEST_F(SceneManagerTest, InstantiatesTemplatesSynchronouslyIntoTheLifecycle) {
    Scene* menu = loadQml("Menu", menuScene);
    ASSERT_NE(menu, nullptr);
    takeJournal();
    QQmlComponent rowTemplate(engine.get());
    rowTemplate.setData(R"(import QtQuick
        import Pneumora.Test
        Item { property string caption; Recorder { label: "row" } })",
                        QUrl(QStringLiteral("file:///scenes/Row.qml")));

    QObject* row =
        scenes->instantiate(rowTemplate, menu->root(), {{QStringLiteral("caption"), QStringLiteral("PEEP")}});
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->property("caption").toString(), QStringLiteral("PEEP"));
    EXPECT_EQ(qobject_cast<QQuickItem*>(row)->parentItem(), menu->root());
    // The hooks have run by the time instantiate returns; started is missing because no frame has
    // been stepped.
    EXPECT_EQ(takeJournal(), (Journal{"row:injected", "row:created", "row:enabled"}));

    // Under an inactive parent it is injected only.
    QObject* hidden =
        scenes->instantiate(rowTemplate, scenes->findByName(QStringLiteral("Drawer"), Inactive::Include));
    ASSERT_NE(hidden, nullptr);
    // The parent had to be looked up with Inactive::Include, since a default search does not
    // return Drawer.
    EXPECT_EQ(takeJournal(), Journal{"row:injected"});
}

TEST_F(SceneManagerTest, TakesInComponentsThatQmlMakesLater) {
    Scene* rows = loadQml("Rows", R"(import QtQuick
        import Pneumora.Test
        Item { function addRow() { rowModel.append({ caption: "added" }) }
               ListModel { id: rowModel; ListElement { caption: "first" } }
               Repeater { model: rowModel; Item { Recorder { label: caption } } } })");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(takeJournal(), (Journal{"first:injected", "first:created", "first:enabled"}));
    // Lets the first row start, so that its entry does not mix with those of the added row.
    loop->step(0.016);
    takeJournal();
    QMetaObject::invokeMethod(rows->root(), "addRow");
    // The appended row gets no hook inside the call; the scene manager takes it in at the next
    // step, where all four hooks run together.
    EXPECT_EQ(takeJournal(), Journal{});
    loop->step(0.016);
    EXPECT_EQ(takeJournal(), (Journal{"added:injected", "added:created", "added:enabled", "added:started"}));
    EXPECT_EQ(scenes->findAll<Recorder>().size(), 2U);
}

// Shown under the window's host item, a scene still takes in what QML makes later: the nearest scene root
// above a component decides its scene, not the outermost item.
TEST_F(SceneManagerTest, TakesInComponentsThatQmlMakesLaterUnderTheHost) {
    QQuickItem host;
    scenes->setHost(&host);
    Scene* rows = loadQml("Rows", R"(import QtQuick
        import Pneumora.Test
        Item { function addRow() { rowModel.append({ caption: "added" }) }
               ListModel { id: rowModel }
               Repeater { model: rowModel; Item { Recorder { label: caption } } } })");
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(qobject_cast<QQuickItem*>(rows->root())->parentItem(), &host);
    loop->step(0.016);
    takeJournal();
    QMetaObject::invokeMethod(rows->root(), "addRow");
    loop->step(0.016);
    EXPECT_EQ(takeJournal(), (Journal{"added:injected", "added:created", "added:enabled", "added:started"}));
    // The host is a local and dies with the test body, while the scene manager lives until
    // TearDown, so it is let go first.
    scenes->setHost(nullptr);
}

TEST_F(SceneManagerTest, SceneScopeIsFreshForEachLoad) {
    // The installer stands last, yet both consumers get the counter, so install has to run over
    // the whole scene before the first inject.
    const char* const scene = R"(import QtQuick
        import Pneumora.Test
        Item { Consumer {} Item { Consumer {} } Installer {} })";
    Scene* first = loadQml("Simulator", scene);
    ASSERT_NE(first, nullptr);
    const auto consumers = scenes->findAll<Consumer>();
    ASSERT_EQ(consumers.size(), 2U);
    EXPECT_EQ(consumers[0]->counter, consumers[1]->counter);
    EXPECT_EQ(consumers[0]->counter->uses, 2);

    loop->step(0.016);
    Scene* second = loadQml("Simulator", scene);
    ASSERT_NE(second, nullptr);
    loop->step(0.016);
    const auto again = scenes->findAll<Consumer>();
    ASSERT_EQ(again.size(), 2U);
    // A counter kept from the first load would read 4 here, 2 from each load.
    EXPECT_EQ(again[0]->counter->uses, 2);
}

TEST_F(SceneManagerTest, ReportsBrokenScenesAndQuitsOnce) {
    // The width binding has no value, so the text does not parse and load returns null.
    EXPECT_EQ(loadQml("Broken", "import QtQuick\nItem { width: }"), nullptr);
    EXPECT_EQ(scenes->load(QUrl(QStringLiteral("file:///nowhere/Missing.qml"))), nullptr);

    QSignalSpy quit(scenes.get(), &SceneManager::quitRequested);
    scenes->quit();
    scenes->quit();
    // The second quit call adds no signal.
    EXPECT_EQ(quit.count(), 1);
    EXPECT_TRUE(scenes->isQuitting());
}

} // namespace

#include "SceneManagerTest.moc"
