#include "DIResolver.h"
#include "FrameLoop.h"
#include "Injector.h"
#include "Scene.h"
#include "SceneManager.h"
#include "SceneObject.h"
#include "TestViews.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>
#include <QtQml/qqml.h>
#include <gtest/gtest.h>

using namespace pneumora;

namespace {

// A strip as scene data writes it: tabs named by text, buttons and pages referenced by id.
constexpr const char* stripScene = R"(
import QtQuick
import Pneumora.Framework.Presenters
import Pneumora.Test

Item {
    TestButton { id: settingsButton; objectName: "settingsButton" }
    TestButton { id: alarmsButton; objectName: "alarmsButton" }
    Item { id: settingsPage; objectName: "settingsPage" }
    Item { id: alarmsPage; objectName: "alarmsPage" }
    Item {
        TestTabView {
            resolveId: "alarms"
            tabItems: [
                TabItem { tabType: "Settings"; tabButton: settingsButton; tabView: settingsPage },
                TabItem { tabType: "Alarms"; tabButton: alarmsButton; tabView: alarmsPage }
            ]
        }
    }
}
)";

bool isActive(QObject* root, const char* name) {
    return platform::SceneObject::of(
               platform::SceneTree::findByName(root, QString::fromLatin1(name), platform::Inactive::Include))
        ->isActive();
}

} // namespace

TEST(TabSelectorScene, AStripWrittenInQmlSwitchesPagesOnClicks) {
    qmlRegisterType<TestTabView>("Pneumora.Test", 1, 0, "TestTabView");
    qmlRegisterType<TestButton>("Pneumora.Test", 1, 0, "TestButton");
    QQmlEngine engine;
    engine.addImportPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../qml"));
    platform::FrameLoop loop;
    platform::Injector runScope;
    platform::SceneManager scenes(engine, loop, runScope);

    QQmlComponent component(&engine);
    component.setData(QByteArray(stripScene), QUrl(QStringLiteral("file:///scenes/Strip.qml")));
    platform::Scene* scene = scenes.load(component, {});
    ASSERT_NE(scene, nullptr) << component.errorString().toStdString();

    auto presenter = std::make_shared<TabSelectorPresenter<TestPage>>(nullptr);
    DIResolver resolver(scene->root());
    resolver.AddPresenter<TabSelectorPresenter<TestPage>, TestTabView, ITabSelectorView<TestPage>>(
        presenter, QStringLiteral("alarms"));
    ASSERT_NE(presenter->View(), nullptr);
    loop.step(0.02);
    EXPECT_TRUE(isActive(scene->root(), "settingsPage"));
    EXPECT_FALSE(isActive(scene->root(), "alarmsPage"));

    auto* alarmsButton = qobject_cast<TestButton*>(platform::SceneTree::findByName(
        scene->root(), QStringLiteral("alarmsButton"), platform::Inactive::Include));
    ASSERT_NE(alarmsButton, nullptr);
    alarmsButton->click();
    loop.step(0.02);
    EXPECT_FALSE(isActive(scene->root(), "settingsPage"));
    EXPECT_TRUE(isActive(scene->root(), "alarmsPage"));
    scenes.unloadAllNow();
}
