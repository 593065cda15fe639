#include "QmlHarness.h"

#include "FrameLoop.h"
#include "Injector.h"
#include "Scene.h"
#include "SceneManager.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlError>
#include <gtest/gtest.h>

namespace platform::test {

namespace {

// Qt's animation timer stops the driver whenever no animation runs and, on the next start, takes the
// real clock as the driver's start time: simulated time would jump. One endless animation keeps the
// driver running for the whole test run.
class KeepClockRunning : public QAbstractAnimation {
public:
    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int) override {}
};

} // namespace

TestClock& testClock() {
    static TestClock* clock = [] {
        auto* created = new TestClock;
        created->install();
        (new KeepClockRunning)->start();
        return created;
    }();
    return *clock;
}

QmlHarness::QmlHarness()
    : m_window(std::make_unique<QQuickWindow>()) {
    testClock();
    m_engine.addImportPath(QStringLiteral(PNEUMORA_QML_DIR));
    QObject::connect(&m_engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
        for (const QQmlError& error : errors) {
            m_warnings.append(error.toString());
        }
    });
    m_window->resize(1280, 720);
    m_window->show();
}

QmlHarness::~QmlHarness() {
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(QLatin1Char('\n')).toStdString();
    if (m_scenes) {
        m_scenes->unloadAllNow();
    } else {
        delete m_root;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QByteArray QmlHarness::source(const QByteArray& body, const QByteArray& extraImports) const {
    return "import QtQuick\nimport Pneumora.Platform.Ui\n" + extraImports + "\n" + body;
}

QQuickItem* QmlHarness::loadScene(const QByteArray& body, const QByteArray& extraImports) {
    m_loop = std::make_unique<FrameLoop>();
    m_runScope = std::make_unique<Injector>();
    m_scenes = std::make_unique<SceneManager>(m_engine, *m_loop, *m_runScope);
    m_scenes->setHost(m_window->contentItem());
    QQmlComponent component(&m_engine);
    component.setData(source(body, extraImports), QUrl(QStringLiteral("qrc:/test/Scene.qml")));
    Scene* scene = m_scenes->load(component, SceneManager::LoadOptions{});
    if (scene == nullptr) {
        ADD_FAILURE() << component.errorString().toStdString();
        return nullptr;
    }
    m_root = qobject_cast<QQuickItem*>(scene->root());
    run(16);
    return m_root;
}

QQuickItem* QmlHarness::load(const QByteArray& body, const QByteArray& extraImports) {
    QQmlComponent component(&m_engine);
    component.setData(source(body, extraImports), QUrl(QStringLiteral("qrc:/test/Snippet.qml")));
    QObject* object = component.create();
    if (object == nullptr) {
        ADD_FAILURE() << component.errorString().toStdString();
        return nullptr;
    }
    m_root = qobject_cast<QQuickItem*>(object);
    if (m_root == nullptr) {
        ADD_FAILURE() << "the snippet's root is not an Item";
        delete object;
        return nullptr;
    }
    m_root->setParentItem(m_window->contentItem());
    run();
    return m_root;
}

namespace {

// Positioners and layouts arrange their children when polished, which an offscreen window that draws
// nothing may not do on its own.
void polish(QQuickItem* item) {
    item->ensurePolished();
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        polish(child);
    }
}

} // namespace

void QmlHarness::run(int milliseconds) {
    constexpr int frame = 16;
    QCoreApplication::processEvents();
    polish(m_window->contentItem());
    for (int passed = 0; passed < milliseconds; passed += frame) {
        const int step = std::min(frame, milliseconds - passed);
        if (m_loop) {
            m_loop->step(step / 1000.0);
        }
        testClock().advanceBy(step);
        QCoreApplication::processEvents();
        polish(m_window->contentItem());
    }
}

} // namespace platform::test
