#pragma once

#include <QByteArray>
#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <memory>

namespace platform {
class Runtime;
} // namespace platform

namespace platform::test {

// A clock for Qt's animation timer that moves only when a test says so.
// Loads QML snippets into an offscreen window of a platform run, whose frame loop the test steps: QML
// animations, transitions and scheduled calls run on its clock. Any QML warning fails the test.
class QmlHarness {
public:
    QmlHarness();
    ~QmlHarness();

    // Creates the snippet (imports added) as the window's content; nullptr and a test failure on error.
    QQuickItem* load(const QByteArray& body, const QByteArray& extraImports = {});
    // The same as a scene: its components go through their lifecycle, and run() steps the frame loop.
    QQuickItem* loadScene(const QByteArray& body, const QByteArray& extraImports = {});
    template <typename T> T* find(const char* name) const {
        if (m_root == nullptr) {
            return nullptr;
        }
        if (auto* root = qobject_cast<T*>(m_root);
            root != nullptr && m_root->objectName() == QLatin1String(name)) {
            return root;
        }
        return m_root->findChild<T*>(QString::fromLatin1(name));
    }
    QQuickItem* root() const { return m_root; }
    QQuickWindow& window() { return *m_window; }
    QQmlEngine& engine() { return m_engine; }
    Runtime& runtime() { return *m_runtime; }

    // Lets queued work run, then steps the frame loop by milliseconds, one frame of at most 16 ms at a time.
    void run(int milliseconds = 0);
    QStringList warnings() const { return m_warnings; }

private:
    QByteArray source(const QByteArray& body, const QByteArray& extraImports) const;

    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<Runtime> m_runtime;
    bool m_sceneLoaded = false;
    QQuickItem* m_root = nullptr;
    QStringList m_warnings;
};

} // namespace platform::test
