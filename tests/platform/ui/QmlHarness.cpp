/*
 * Compiles QML text with one engine, hangs the result in a window and advances the frame loop by
 * hand, so time passes just as far as run() is told. Both loaders wrap their text through
 * source(), keep the created root in m_root and, on success, end with a 16 ms run. Engine warnings
 * collect in m_warnings, and the destructor reports them before it takes the objects down.
 */
#include "QmlHarness.h"

#include "FrameLoop.h"
#include "Runtime.h"
#include "Scene.h"
#include "SceneManager.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlError>
#include <gtest/gtest.h>

namespace platform::test {

QmlHarness::QmlHarness()
    : m_window(std::make_unique<QQuickWindow>())
    , m_runtime(std::make_unique<Runtime>(m_engine)) {
    m_engine.addImportPath(QStringLiteral(PNEUMORA_QML_DIR));
    QObject::connect(&m_engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
        for (const QQmlError& error : errors) {
            m_warnings.append(error.toString());
        }
    });
    m_window->resize(1280, 720);
    m_window->show();
    m_runtime->attachWindow(*m_window, false);
}

QmlHarness::~QmlHarness() {
    // Checked before teardown, so warnings raised while the objects are being destroyed do not
    // count.
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(QLatin1Char('\n')).toStdString();
    // A scene's root is left to the runtime. A root from load() belongs to the harness and is
    // deleted while the runtime still exists; a null root after a failed load is harmless.
    if (m_sceneLoaded) {
        m_runtime.reset();
    } else {
        delete m_root;
        m_runtime.reset();
    }
    // Carries out pending deleteLater() requests now, while the window and the engine are still
    // alive as members.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QByteArray QmlHarness::source(const QByteArray& body, const QByteArray& extraImports) const {
    return "import QtQuick\nimport Pneumora.Platform.Ui\n" + extraImports + "\n" + body;
}

QQuickItem* QmlHarness::loadScene(const QByteArray& body, const QByteArray& extraImports) {
    m_sceneLoaded = true;
    QQmlComponent component(&m_engine);
    component.setData(source(body, extraImports), QUrl(QStringLiteral("qrc:/test/Scene.qml")));
    Scene* scene = m_runtime->scenes().load(component, SceneManager::LoadOptions{});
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
    // Sets the visual parent only; the QObject ownership stays with the harness.
    m_root->setParentItem(m_window->contentItem());
    // One frame first: Qt's animation timer carries its last tick over from the previous run's loop, so
    // the first tick of a new loop may jump.
    run(16);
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

// A run of 40 steps 16, 16 and 8 ms, handed on in seconds. With 0 the loop is skipped, yet queued
// events and polishing are still handled once.
void QmlHarness::run(int milliseconds) {
    constexpr int frame = 16;
    QCoreApplication::processEvents();
    polish(m_window->contentItem());
    for (int passed = 0; passed < milliseconds; passed += frame) {
        const int step = std::min(frame, milliseconds - passed);
        m_runtime->loop().step(step / 1000.0);
        QCoreApplication::processEvents();
        polish(m_window->contentItem());
    }
}

} // namespace platform::test
