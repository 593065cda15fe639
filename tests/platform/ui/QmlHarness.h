#pragma once

#include <QAnimationDriver>
#include <QByteArray>
#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <memory>

namespace platform {
class FrameLoop;
class Injector;
class SceneManager;
} // namespace platform

namespace platform::test {

// A clock for Qt's animation timer that moves only when a test says so.
// Qt's timer adds elapsed() to the time at which it started the driver, so elapsed() counts from there.
class TestClock : public QAnimationDriver {
public:
    qint64 elapsed() const override { return m_milliseconds - m_startedAt; }
    void advanceBy(int milliseconds) {
        m_milliseconds += milliseconds;
        advance();
    }

protected:
    void start() override {
        m_startedAt = m_milliseconds;
        QAnimationDriver::start();
    }

private:
    qint64 m_milliseconds = 0;
    qint64 m_startedAt = 0;
};

// Loads QML snippets into an offscreen window and steps time. Every QML warning is collected, so a
// test can require a clean run.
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

    // Lets queued work run, then moves the animation clock on by milliseconds in steps of one frame.
    void run(int milliseconds = 0);
    QStringList warnings() const { return m_warnings; }

private:
    QByteArray source(const QByteArray& body, const QByteArray& extraImports) const;

    QQmlEngine m_engine;
    std::unique_ptr<FrameLoop> m_loop;
    std::unique_ptr<Injector> m_runScope;
    std::unique_ptr<SceneManager> m_scenes;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_root = nullptr;
    QStringList m_warnings;
};

TestClock& testClock();

} // namespace platform::test
