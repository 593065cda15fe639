/*
 * Loads small QML scenes through the content loader and follows them from request to activation,
 * unloading or failure. Loading, building and unloading progress as the loader is advanced, so the
 * tests step frames and check the state between them. A recording host counts the builds and notes
 * the label of each scene root it tears down, which shows when the loader really acted.
 */
#include "ContentFixture.h"
#include "ContentLoader.h"
#include "LogCapture.h"
#include "SceneHost.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QVariant>

namespace platform {
namespace {

// Builds like the plain host and records what it was asked to do.
class RecordingHost : public PlainSceneHost {
public:
    QObject* build(QQmlComponent& scene) override {
        ++built;
        return PlainSceneHost::build(scene);
    }
    void tearDown(QObject* root) override {
        // The label is read before the base class gets the root, since the object may be gone
        // afterwards.
        tornDown.push_back(root->property("label").toString());
        PlainSceneHost::tearDown(root);
    }
    int built = 0;
    QStringList tornDown;
};

class SceneLoadTest : public support::ContentFixture {
protected:
    // The temporary folder belongs to the base class and therefore exists by now. The loader
    // member is already constructed too, so the scene file appears only after the loader was made.
    SceneLoadTest() {
        addFile(QStringLiteral("scenes/Small.qml"),
                "import QtQml\nQtObject { property string label: \"small\" }\n");
    }

    QQmlEngine engine;
    RecordingHost host;
    // Declared last because it takes the addresses of the engine and the host. Members are
    // destroyed in reverse order, so the loader goes before both.
    ContentLoader loader{ContentFolder(root()), &engine, &host};
};

TEST_F(SceneLoadTest, ASceneLoadsWithoutActivationAndIsBuiltOnTheFrameAfterActivate) {
    auto scene = loader.loadScene(QStringLiteral("scenes/Small.qml"), SceneLoad::Activation::Later);
    // stepUntil gives up after 200 frames without failing the test, so the assertion that follows
    // is what catches a load that never ends.
    stepUntil(loader, [&] { return scene->isDone(); });
    ASSERT_TRUE(scene->succeeded()) << scene->error().toStdString() << int(scene->status());
    // One more frame gives the loader the chance to build too early, which the count of 0 rules
    // out.
    loader.advance();
    EXPECT_EQ(host.built, 0) << "a scene loaded for later is not built";

    bool activated = false;
    scene->whenActivated([&activated](ContentLoad&) { activated = true; });
    scene->activate();
    EXPECT_FALSE(scene->isActive()) << "activation happens on a frame";
    loader.advance();
    ASSERT_TRUE(scene->isActive());
    EXPECT_TRUE(activated);
    EXPECT_EQ(scene->root()->property("label").toString(), QStringLiteral("small"));
    // A further frame after activation must not build the scene a second time.
    loader.advance();
    EXPECT_EQ(host.built, 1);
}

TEST_F(SceneLoadTest, UnloadingTakesEffectOnTheNextFrame) {
    auto scene = loader.loadScene(QStringLiteral("scenes/Small.qml"), SceneLoad::Activation::OnLoad);
    stepUntil(loader, [&] { return scene->isActive(); });
    ASSERT_TRUE(scene->isActive());

    bool unloaded = false;
    loader.unloadScene(scene, [&unloaded] { unloaded = true; });
    EXPECT_TRUE(scene->isActive()) << "never unloaded inside the call";
    EXPECT_TRUE(host.tornDown.isEmpty());
    loader.advance();
    EXPECT_TRUE(unloaded);
    EXPECT_EQ(host.tornDown, QStringList{QStringLiteral("small")});
    EXPECT_EQ(scene->status(), ContentLoad::Status::Released);
    // The load no longer counts as live although the test still holds its handle.
    EXPECT_EQ(loader.liveLoads(), 0u);
}

TEST_F(SceneLoadTest, ABrokenOrMissingSceneFailsWithItsFileAndLine) {
    addFile(QStringLiteral("scenes/Broken.qml"), "import QtQml\nQtObject {\n  property int x: \n}\n");
    addFile(QStringLiteral("scenes/Lost.qml"), "import QtQml\nQtObject {}\n");
    // Lost.qml exists and is valid QML, so its failure can come only from this injected error.
    loader.failLoadsOf(QStringLiteral("scenes/Lost.qml"), QStringLiteral("connection lost"));
    struct Case {
        const char* address;
        QStringList logged;
    };
    const std::vector<Case> cases = {
        {"scenes/Broken.qml", {QStringLiteral("scenes/Broken.qml"), QStringLiteral("Broken.qml:4")}},
        {"scenes/None.qml", {QStringLiteral("scenes/None.qml"), QStringLiteral("no such file")}},
        {"scenes/Lost.qml", {QStringLiteral("scenes/Lost.qml"), QStringLiteral("connection lost")}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.address);
        support::LogCapture log;
        auto scene = loader.loadScene(QString::fromUtf8(each.address), SceneLoad::Activation::OnLoad);
        stepUntil(loader, [&] { return scene->isDone(); });
        EXPECT_EQ(scene->status(), ContentLoad::Status::Failed);
        bool told = false;
        // The callback is registered after the load has failed and must run at once, as no frame
        // is stepped before the check.
        scene->whenActivated([&told](ContentLoad&) { told = true; });
        EXPECT_TRUE(told) << "waiting for the activation of a failed scene must not hang";
        EXPECT_TRUE(log.contains(each.logged)) << log.warnings().join(QLatin1Char('\n')).toStdString();
    }
    loader.advance();
    EXPECT_EQ(host.built, 0);
}

} // namespace
} // namespace platform
