/*
 * Checks when components get their lifecycle hooks: on load, at the first frame, when objects are
 * activated or components enabled, and at destruction. Recorder components append "label:hook" to
 * a journal, and takeJournal() returns what has gathered and empties it, so each check sees only
 * the entries since the last one. Reactions set on the recorder let a test change the tree from
 * inside a hook. The load test compares whole trees with their expected hook order, and the later
 * tests change a live scene step by step.
 */
#include "Lifecycle.h"

#include "Component.h"
#include "Recorder.h"
#include "Routine.h"
#include "Scene.h"
#include "SceneFixture.h"
#include "SceneObject.h"

#include <QPointer>
#include <QQuickItem>
#include <string>
#include <vector>

using platform::Inactive;
using platform::Lifecycle;
using platform::SceneObject;
using platform::SceneTree;
using Journal = std::vector<std::string>;

namespace {

// A scene's QML with the journal expected right after loading and after the first frame. The name
// also serves as the scene name and as the suffix of the test name.
struct LoadCase {
    const char* name;
    const char* qml;
    Journal afterLoad;
    Journal atFirstFrame;
};

// GoogleTest finds this by argument type and prints the name in its messages instead of the raw
// bytes of the struct.
void PrintTo(const LoadCase& loadCase, std::ostream* out) {
    *out << loadCase.name;
}

class LifecycleLoadTest : public SceneFixture, public testing::WithParamInterface<LoadCase> {};

TEST_P(LifecycleLoadTest, RunsHooksInTreeOrder) {
    ASSERT_NE(loadQml(GetParam().name, GetParam().qml), nullptr);
    EXPECT_EQ(takeJournal(), GetParam().afterLoad);
    loop->step(0.016);
    EXPECT_EQ(takeJournal(), GetParam().atFirstFrame);
    // Started runs once per component, so a second frame adds nothing.
    loop->step(0.016);
    EXPECT_EQ(takeJournal(), Journal{});
}

// Hooks run as passes over the tree: the whole scene is injected before anything is created, and
// created before anything is enabled. Injection reaches inactive objects too, while created waits
// until the object is active in the hierarchy. A disabled component on an active object is still
// created, but is neither enabled nor started.
INSTANTIATE_TEST_SUITE_P(
    Trees, LifecycleLoadTest,
    testing::Values(
        LoadCase{
            "AllActive",
            R"(import QtQuick
                    import Pneumora.Test
                    Item {
                        Recorder { label: "root" }
                        Recorder { label: "second" }
                        Item { Recorder { label: "child" }
                               Item { Recorder { label: "grandchild" } } }
                        Item { Recorder { label: "sibling" } }
                    })",
            {"root:injected", "second:injected", "child:injected", "grandchild:injected", "sibling:injected",
             "root:created", "second:created", "child:created", "grandchild:created", "sibling:created",
             "root:enabled", "second:enabled", "child:enabled", "grandchild:enabled", "sibling:enabled"},
            {"root:started", "second:started", "child:started", "grandchild:started", "sibling:started"}},
        LoadCase{"InactiveChild",
                 R"(import QtQuick
                    import Pneumora.Platform
                    import Pneumora.Test
                    Item {
                        Recorder { label: "root" }
                        Item { SceneObject.active: false
                               Recorder { label: "child" }
                               Item { Recorder { label: "grandchild" } } }
                    })",
                 {"root:injected", "child:injected", "grandchild:injected", "root:created", "root:enabled"},
                 {"root:started"}},
        LoadCase{"DisabledComponentIsCreated",
                 R"(import QtQuick
                    import Pneumora.Test
                    Item {
                        Recorder { label: "off"; enabled: false }
                        Item { Recorder { label: "child" } }
                    })",
                 {"off:injected", "child:injected", "off:created", "child:created", "child:enabled"},
                 {"child:started"}},
        LoadCase{"InactiveRoot",
                 R"(import QtQuick
                    import Pneumora.Platform
                    import Pneumora.Test
                    Item { SceneObject.active: false
                           Recorder { label: "root" }
                           Item { Recorder { label: "child" } } })",
                 {"root:injected", "child:injected"},
                 {}}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

class LifecycleTest : public SceneFixture {
protected:
    // root > panel (inactive) > inner
    platform::Scene* loadPanelScene() {
        return loadQml("Panels", R"(import QtQuick
            import Pneumora.Platform
            import Pneumora.Test
            Item {
                Recorder { label: "root" }
                Item { objectName: "panel"; SceneObject.active: false
                       Recorder { objectName: "panelRecorder"; label: "panel" }
                       Item { objectName: "inner"; Recorder { label: "inner" } } }
            })");
    }
    QQuickItem* item(const char* name) {
        // The panel starts inactive, so the lookup has to include inactive objects. The result is
        // null once the object has left the tree.
        return qobject_cast<QQuickItem*>(scenes->findByName(QString::fromLatin1(name), Inactive::Include));
    }
};

TEST_F(LifecycleTest, HookDeactivatingAChildKeepsItFromBeingCreated) {
    // Set before loading, because the hook it reacts to already runs during the load.
    Recorder::setReaction([this](Recorder& recorder, const std::string& hook) {
        if (recorder.label() == QStringLiteral("root") && hook == "created") {
            SceneObject::setActive(item("panel"), false);
        }
    });
    ASSERT_NE(loadQml("Deactivating", R"(import QtQuick
        import Pneumora.Test
        Item {
            Recorder { label: "root" }
            Item { objectName: "panel"; Recorder { label: "panel" } }
        })"),
              nullptr);
    // The panel was injected in the earlier pass, but by the time the created pass would reach it,
    // it is inactive and is passed over.
    EXPECT_EQ(takeJournal(), (Journal{"root:injected", "panel:injected", "root:created", "root:enabled"}));
}

TEST_F(LifecycleTest, ActivityTogglesRunHooksDownTheSubtreeOnce) {
    ASSERT_NE(loadPanelScene(), nullptr);
    loop->step(0.016);
    takeJournal();
    QQuickItem* panel = item("panel");
    // Activity also drives the item's visibility, so an inactive panel is hidden.
    EXPECT_FALSE(panel->isVisible());

    SceneObject::setActive(panel, true);
    // The subtree is handled in passes here as well: both components are created before either is
    // enabled.
    EXPECT_EQ(takeJournal(), (Journal{"panel:created", "inner:created", "panel:enabled", "inner:enabled"}));
    EXPECT_TRUE(panel->isVisible());
    // Setting the value it already has must run no hooks.
    SceneObject::setActive(panel, true);
    EXPECT_EQ(takeJournal(), Journal{});
    loop->step(0.016);
    EXPECT_EQ(takeJournal(), (Journal{"panel:started", "inner:started"}));

    SceneObject::setActive(panel, false);
    EXPECT_EQ(takeJournal(), (Journal{"panel:disabled", "inner:disabled"}));
    SceneObject::setActive(panel, true);
    // Created and started belong to the first activation, so this second one brings back only
    // enabled, even after a frame.
    loop->step(0.016);
    EXPECT_EQ(takeJournal(), (Journal{"panel:enabled", "inner:enabled"}));

    // Under an inactive parent the own flag changes nothing in the hierarchy.
    SceneObject::setActive(item("inner"), false);
    EXPECT_EQ(takeJournal(), Journal{"inner:disabled"});
    SceneObject::setActive(panel, false);
    // Inner was already off through its own flag, so only the panel reports being disabled.
    EXPECT_EQ(takeJournal(), Journal{"panel:disabled"});
    // The flag is stored but has no effect yet, because the parent is still inactive. It counts
    // once the panel comes back, where inner is enabled along with it.
    SceneObject::setActive(item("inner"), true);
    EXPECT_EQ(takeJournal(), Journal{});
    SceneObject::setActive(panel, true);
    EXPECT_EQ(takeJournal(), (Journal{"panel:enabled", "inner:enabled"}));
}

TEST_F(LifecycleTest, EnabledFlagIsTheComponentsOwn) {
    ASSERT_NE(loadPanelScene(), nullptr);
    // The component is found through its object, as the panel and its recorder carry different
    // object names.
    auto* recorder = qobject_cast<Recorder*>(scenes->findByName(QStringLiteral("panel"), Inactive::Include)
                                                 ->findChild<Recorder*>(QStringLiteral("panelRecorder")));
    ASSERT_NE(recorder, nullptr);
    loop->step(0.016);
    takeJournal();
    // Disabling while inactive runs nothing; activating then creates it but does not enable it.
    recorder->setEnabled(false);
    SceneObject::setActive(item("panel"), true);
    EXPECT_EQ(takeJournal(), (Journal{"panel:created", "inner:created", "inner:enabled"}));
    recorder->setEnabled(true);
    EXPECT_EQ(takeJournal(), Journal{"panel:enabled"});
    loop->step(0.016);
    // Inner comes first although it lies deeper in the tree, because it was enabled before the
    // panel's recorder was.
    EXPECT_EQ(takeJournal(), (Journal{"inner:started", "panel:started"}));
    recorder->setEnabled(false);
    // The repeat changes nothing, so the journal holds a single disabled entry.
    recorder->setEnabled(false);
    EXPECT_EQ(takeJournal(), Journal{"panel:disabled"});
}

TEST_F(LifecycleTest, DestroyRunsDisabledThenDestroyedWhileChildrenExist) {
    ASSERT_NE(loadPanelScene(), nullptr);
    SceneObject::setActive(item("panel"), true);
    loop->step(0.016);
    takeJournal();
    // These pointers turn null when their object is deleted, which lets the test tell removal from
    // the tree apart from deletion.
    QPointer<QQuickItem> panel = item("panel");
    QPointer<QQuickItem> inner = item("inner");
    bool innerExistedAtDestroy = false;
    // Looks at the tree from inside the panel's destroyed hook, the moment when a component may
    // still want to reach its children.
    Recorder::setReaction([&](Recorder& recorder, const std::string& hook) {
        if (recorder.label() == QStringLiteral("panel") && hook == "destroyed") {
            innerExistedAtDestroy = !inner.isNull() && inner->parentItem() == panel;
        }
    });

    Lifecycle::destroy(panel);
    // The whole subtree is disabled before the first destroyed hook runs, and parents come before
    // their children in both passes.
    EXPECT_EQ(takeJournal(),
              (Journal{"panel:disabled", "inner:disabled", "panel:destroyed", "inner:destroyed"}));
    EXPECT_TRUE(innerExistedAtDestroy);
    // Out of the tree at once, deleted at the next frame.
    EXPECT_EQ(scenes->findByName(QStringLiteral("panel"), Inactive::Include), nullptr);
    ASSERT_FALSE(panel.isNull());
    // The deletion itself adds no hooks, since destroyed already ran inside the destroy call.
    loop->step(0.016);
    EXPECT_TRUE(panel.isNull());
    EXPECT_EQ(takeJournal(), Journal{});
}

TEST_F(LifecycleTest, DestroyingNeverCreatedObjectsRunsNoHooks) {
    ASSERT_NE(loadPanelScene(), nullptr);
    takeJournal();
    // The panel never became active, so its components were injected but not created and have
    // nothing to undo.
    Lifecycle::destroy(item("panel"));
    EXPECT_EQ(takeJournal(), Journal{});
}

TEST_F(LifecycleTest, DestroyingAComponentFromItsOwnHook) {
    // The component destroys itself while its own started hook is still running. The object has to
    // survive until that hook returns.
    Recorder::setReaction([](Recorder& recorder, const std::string& hook) {
        if (recorder.label() == QStringLiteral("root") && hook == "started") {
            recorder.destroy();
        }
    });
    ASSERT_NE(loadPanelScene(), nullptr);
    takeJournal();
    loop->step(0.016);
    // Disabled and destroyed follow within the same frame, directly after the hook that asked for
    // them.
    EXPECT_EQ(takeJournal(), (Journal{"root:started", "root:disabled", "root:destroyed"}));
    loop->step(0.016);
    EXPECT_EQ(scenes->find<Recorder>(), nullptr);
}

// Counts before it first waits, so starting the routine already adds one. The counter is held by
// reference and must outlive the routine.
platform::Routine tickForever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await platform::nextFrame();
    }
}

TEST_F(LifecycleTest, RoutinesOfAComponentStopWhenItIsDestroyed) {
    int ticks = 0;
    platform::RoutineHandle handle;
    // The routine is started through the recorder, which ties it to that component's life rather
    // than to the scene.
    Recorder::setReaction([&](Recorder& recorder, const std::string& hook) {
        if (recorder.label() == QStringLiteral("inner") && hook == "enabled") {
            handle = recorder.startRoutine(tickForever(ticks));
        }
    });
    ASSERT_NE(loadPanelScene(), nullptr);
    SceneObject::setActive(item("panel"), true);
    loop->step(0.016);
    // One tick came from the start inside the enabled hook and one from the frame.
    EXPECT_EQ(ticks, 2);
    // Deactivation leaves it running; destruction stops it.
    SceneObject::setActive(item("panel"), false);
    loop->step(0.016);
    EXPECT_EQ(ticks, 3);
    Lifecycle::destroy(item("panel"));
    // The routine is stopped within the destroy call, not at the later deletion, so the next frame
    // leaves the count at 3.
    EXPECT_FALSE(handle.isRunning());
    loop->step(0.016);
    EXPECT_EQ(ticks, 3);
}

TEST_F(LifecycleTest, FrameHooksRunOnlyForStartedActiveEnabledComponents) {
    ASSERT_NE(loadPanelScene(), nullptr);
    // The search leaves out inactive objects by default, so it finds the root's recorder and not
    // those under the panel.
    auto* root = scenes->find<Recorder>();
    ASSERT_NE(root, nullptr);
    root->setRecordFrames(true);
    takeJournal();
    // With a fixed step of 20 ms, 45 ms holds two steps. Started comes before the first of them in
    // the same frame.
    loop->step(0.045); // two fixed steps, 5 ms carried over
    EXPECT_EQ(takeJournal(), (Journal{"root:started", "root:fixedUpdate", "root:fixedUpdate", "root:update",
                                      "root:lateUpdate"}));
    loop->step(0.015); // 20 ms accumulated: one fixed step
    EXPECT_EQ(takeJournal(), (Journal{"root:fixedUpdate", "root:update", "root:lateUpdate"}));
    root->setEnabled(false);
    // Throws away the disabled entry so that the check below sees frame hooks alone.
    takeJournal();
    // 0.1 s is long enough for several fixed steps, so an empty journal shows that a disabled
    // component gets neither fixed nor per-frame updates.
    loop->step(0.1);
    EXPECT_EQ(takeJournal(), Journal{});
}

} // namespace
