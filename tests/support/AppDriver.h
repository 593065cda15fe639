#pragma once

#include "Application.h"
#include "FailOnWarnings.h"

#include <QDateTime>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class QQuickItem;
class QQuickWindow;

namespace support {

// Drives the real application the way a person would, for journeys: starts it with a private settings
// file and data folder, steps its frames, taps controls with real pointer events, presses keys, reads
// labels and takes screenshots. From its construction on, every Qt warning and every uncaught exception
// fails the test, unless announced through warnings().expect before it comes. Starting
// again after `stop` keeps the same settings and data, as a restart of the application would.
//
// The failing checks use gtest's ADD_FAILURE and return, so a journey reads as a plain list of steps;
// a step that cannot go on (no such control) also returns nullptr or an empty text.
class AppDriver {
public:
    explicit AppDriver(pneumora::ApplicationOptions options = {});
    ~AppDriver();
    AppDriver(const AppDriver&) = delete;
    AppDriver& operator=(const AppDriver&) = delete;

    // Starts the application; `arguments` are extra command-line options. False (and a failure) when
    // it did not start.
    bool start(const QStringList& arguments = {});
    void stop();
    bool isRunning() const;

    pneumora::Application& application() { return *application_; }
    QQuickWindow& window() const;
    const QString& settingsFile() const { return settingsFile_; }
    const QString& dataFolder() const { return dataFolder_; }
    FailOnWarnings& warnings() { return *warnings_; }

    // Runs frames of the given length, letting Qt deliver events and draw between them.
    void stepFrames(int count, double secondsPerFrame = 1.0 / 60.0);
    // Runs frames of 1/60 s until `seconds` have passed on the application's clock.
    void stepSeconds(double seconds);
    void setWallClock(const QDateTime& dateTime);

    // The item of that objectName, searched depth first from the window: the first visible one, else the
    // first hidden one; nullptr (and a failure) when there is none.
    QQuickItem* item(const QString& objectName) const;
    // Presses and releases at the middle of the control with the mouse, then runs a frame. Fails without
    // tapping when the control is hidden, outside the window or covered by another item.
    bool tap(const QString& objectName);
    // The same with a touch point.
    bool touch(const QString& objectName);
    // Taps at a point of the control, in its own coordinates (for a control whose middle lies under
    // another, such as the area around a popup), with the same checks.
    bool tapAt(const QString& objectName, QPointF localPoint);
    // Presses and releases a key, then runs a frame.
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Holds a key down (without auto-repeat) until keyUp; each runs a frame.
    void keyDown(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void keyUp(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The `text` of a label or text field; a failure when the item has none.
    QString text(const QString& objectName) const;

    // Saves what the window shows as <working folder>/screenshots/<name>.png and returns the path.
    QString saveScreenshot(const QString& name) const;

private:
    // The middle of the control in window coordinates, when a person could tap it there.
    std::optional<QPointF> tapPoint(const QString& objectName, std::optional<QPointF> localPoint = {});
    // A failure naming the step when the application is not running.
    bool expectRunning(const char* step) const;
    void processEvents() const;

    pneumora::ApplicationOptions options_;
    QTemporaryDir folder_;
    QString settingsFile_;
    QString dataFolder_;
    std::unique_ptr<FailOnWarnings> warnings_;
    std::unique_ptr<pneumora::Application> application_;
};

} // namespace support
