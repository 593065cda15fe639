/*
 * Sets up a fresh engine, loop, injector and scene manager for each test, and loads scenes from
 * text through a temporary QML component.
 */
#include "SceneFixture.h"

#include "Recorder.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QUrl>

void SceneFixture::SetUp() {
    Recorder::registerType();
    Recorder::journal().clear();
    Recorder::setReaction({});
    engine = std::make_unique<QQmlEngine>();
    engine->addImportPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../qml"));
    loop = std::make_unique<platform::FrameLoop>();
    runScope = std::make_unique<platform::Injector>();
    scenes = std::make_unique<platform::SceneManager>(*engine, *loop, *runScope);
}

void SceneFixture::TearDown() {
    // Cleared first, so that hooks fired while the scenes are destroyed do not call into a
    // finished test. The rest goes in reverse order of creation, since the scene manager was built
    // on the other three.
    Recorder::setReaction({});
    scenes.reset();
    runScope.reset();
    loop.reset();
    engine.reset();
}

platform::Scene* SceneFixture::loadQml(const char* name, const char* qml,
                                       platform::SceneManager::LoadOptions options) {
    QQmlComponent component(engine.get());
    component.setData(QByteArray(qml),
                      QUrl(QStringLiteral("file:///scenes/%1.qml").arg(QString::fromLatin1(name))));
    return scenes->load(component, options);
}

std::vector<std::string> SceneFixture::takeJournal() {
    std::vector<std::string> entries;
    entries.swap(Recorder::journal());
    return entries;
}
