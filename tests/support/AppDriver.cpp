/*
 * Runs the application inside the test process on a clock the driver steps, and feeds its window
 * mouse, touch and key events. A tap or touch first goes through tapPoint, which finds the control
 * and refuses one a person could not reach; the event is then sent and one frame is stepped, so
 * the effect is visible when the call returns. Problems are recorded as non-fatal gtest failures
 * and the step returns early. The application object is made by start and destroyed by stop, while
 * the private folder and the log watcher last as long as the driver.
 */
#include "AppDriver.h"

#include "FrameLoop.h"
#include "ItemAtPoint.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace support {
namespace {

// A clock stepped by hand draws only once the window's idle wait of a few milliseconds of real time has
// passed, and positioners place their children only as a frame is drawn. A tap right after a step could
// then aim at where a row's button was before the row changed. The frame the user sees is laid out: lay
// out the control's ancestors, from the top, before aiming.
void layOutAncestors(QQuickItem* control) {
    // Collected from the control upwards and then walked in reverse, because a parent's layout
    // sets the positions its children are measured from.
    std::vector<QQuickItem*> chain;
    for (QQuickItem* item = control; item != nullptr; item = item->parentItem()) {
        chain.push_back(item);
    }
    for (auto item = chain.rbegin(); item != chain.rend(); ++item) {
        (*item)->ensurePolished();
    }
}

// Depth first over the item tree, hidden items included, then over QObject children for items that are
// not part of the visual tree yet.
QQuickItem* findItem(QQuickItem* root, const QString& objectName, bool visibleOnly) {
    // The root is tested before its children, so a parent wins over a descendant of the same name.
    // isVisible is also false for an item whose ancestor is hidden.
    if (root->objectName() == objectName && (!visibleOnly || root->isVisible())) {
        return root;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, objectName, visibleOnly)) {
            return found;
        }
    }
    return nullptr;
}

// Panels share element names ("ButtonCancel" of a popup and of a panel): the shown one is the one a
// person means, so a visible item wins over a hidden one that comes first.
QQuickItem* findItem(QQuickItem* root, const QString& objectName) {
    if (QQuickItem* visible = findItem(root, objectName, true)) {
        return visible;
    }
    // A hidden match is still returned, so tapPoint can report "it is hidden" rather than that no
    // such item exists.
    return findItem(root, objectName, false);
}

// An item counts as inside itself.
bool isInside(const QQuickItem* item, const QQuickItem* ancestor) {
    for (const QQuickItem* current = item; current != nullptr; current = current->parentItem()) {
        if (current == ancestor) {
            return true;
        }
    }
    return false;
}

// Gives the C++ class and the objectName, so a QML Rectangle named Cover reads as QQuickRectangle
// "Cover".
QString describe(const QQuickItem* item) {
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(item->metaObject()->className()), item->objectName());
}

// Created at the first touch and then reused, so a press and its release come from the same
// device.
QPointingDevice* touchScreen() {
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

} // namespace

// The member order matters: folder_ is declared before the two paths taken from it, and warnings_
// before application_, so the watcher is destroyed after the application.
AppDriver::AppDriver(pneumora::ApplicationOptions options)
    : options_(std::move(options))
    , settingsFile_(folder_.filePath(QStringLiteral("settings.json")))
    , dataFolder_(folder_.filePath(QStringLiteral("data")))
    , warnings_(std::make_unique<FailOnWarnings>()) {
    // The screen's settings synchronisation names the trigger types of every settings load it makes.
    warnings_->tolerate(QStringLiteral("Insp trigger typet et to: "));
    warnings_->tolerate(QStringLiteral("Exp trigger typet et to: "));
}

// The application is stopped before the unmet expectations are collected, so a message announced
// for the shutdown still counts as met.
AppDriver::~AppDriver() {
    stop();
    for (const QString& part : warnings_->takeUnmet()) {
        ADD_FAILURE() << "Expected a log message containing: " << part.toStdString();
    }
}

bool AppDriver::start(const QStringList& arguments) {
    if (isRunning()) {
        ADD_FAILURE() << "The application is already running";
        return false;
    }
    // The command line is read as main() reads it; the settings and data stay private all the same.
    pneumora::ApplicationOptions options =
        pneumora::ApplicationOptions::fromArguments(QStringList{QStringLiteral("pneumora")} + arguments);
    // A content folder given to the constructor wins over one from the arguments. The first scene
    // comes from the constructor's options in every case.
    if (!options_.contentFolder.isEmpty()) {
        options.contentFolder = options_.contentFolder;
    }
    options.firstScene = options_.firstScene;
    options.settingsFile = settingsFile_;
    options.dataFolder = dataFolder_;
    // With real time off, the clock moves by the driver's steps and not by how long the test
    // takes.
    options.realTime = false;
    application_ = std::make_unique<pneumora::Application>(std::move(options));
    if (!application_->start()) {
        ADD_FAILURE() << "The application did not start";
        application_.reset();
        return false;
    }
    // Keys go to the active window only.
    application_->window().requestActivate();
    if (!QTest::qWaitForWindowActive(&application_->window())) {
        ADD_FAILURE() << "The window was not shown and activated";
    }
    // A window that was not activated is a recorded failure, yet the application is running, so
    // start still returns true.
    return true;
}

// Does nothing when there is no application, so the destructor may call it after a test already
// has. The last pass over the event queue delivers what the teardown posted before the caller goes
// on.
void AppDriver::stop() {
    if (application_) {
        application_->stop();
        application_.reset();
        processEvents();
    }
}

bool AppDriver::isRunning() const {
    return application_ && application_->isRunning();
}

// Needs an existing application; the steps call expectRunning, directly or through item, before
// they use it.
QQuickWindow& AppDriver::window() const {
    return application_->window();
}

void AppDriver::stepFrames(int count, double secondsPerFrame) {
    if (!expectRunning("step frames")) {
        return;
    }
    // An exception is caught frame by frame: it fails the test, but the events are still processed
    // and the remaining frames still run.
    for (int frame = 0; frame < count; ++frame) {
        try {
            application_->frameLoop().step(secondsPerFrame);
        } catch (const std::exception& exception) {
            ADD_FAILURE() << "Uncaught exception: " << exception.what();
        }
        processEvents();
    }
}

void AppDriver::stepSeconds(double seconds) {
    if (!expectRunning("step seconds")) {
        return;
    }
    // The last frame is cut short to land on the end time: 0.04 s is two frames of 1/60 s and one
    // of about 0.0067 s. The 1e-9 tolerance keeps a rounding remainder from adding one more,
    // vanishingly short frame. The loop relies on each step advancing time().
    const double end = application_->frameLoop().time() + seconds;
    while (application_->frameLoop().time() < end - 1e-9) {
        stepFrames(1, std::min(1.0 / 60.0, end - application_->frameLoop().time()));
    }
}

void AppDriver::setWallClock(const QDateTime& dateTime) {
    if (!expectRunning("set the wall clock")) {
        return;
    }
    application_->frameLoop().setWallClock(dateTime);
}

QQuickItem* AppDriver::item(const QString& objectName) const {
    if (!expectRunning("find an item")) {
        return nullptr;
    }
    QQuickItem* found = findItem(window().contentItem(), objectName);
    if (found == nullptr) {
        ADD_FAILURE() << "No item named " << objectName.toStdString();
    }
    return found;
}

bool AppDriver::tap(const QString& objectName) {
    const std::optional<QPointF> point = tapPoint(objectName);
    if (!point) {
        return false;
    }
    // Scene coordinates are the window's own here, and toPoint rounds them to the nearest whole
    // pixel.
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, point->toPoint());
    stepFrames(1);
    return true;
}

bool AppDriver::tapAt(const QString& objectName, QPointF localPoint) {
    const std::optional<QPointF> point = tapPoint(objectName, localPoint);
    if (!point) {
        return false;
    }
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, point->toPoint());
    stepFrames(1);
    return true;
}

bool AppDriver::touch(const QString& objectName) {
    const std::optional<QPointF> point = tapPoint(objectName);
    if (!point) {
        return false;
    }
    // Each touchEvent sequence is sent when its temporary dies at the end of the statement, so
    // press and release arrive as two events. The shared point id 0 makes them one touch.
    QTest::touchEvent(&window(), touchScreen()).press(0, point->toPoint());
    QTest::touchEvent(&window(), touchScreen()).release(0, point->toPoint());
    stepFrames(1);
    return true;
}

void AppDriver::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (!expectRunning("press a key")) {
        return;
    }
    QTest::keyClick(&window(), key, modifiers);
    stepFrames(1);
}

void AppDriver::keyDown(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (!expectRunning("press a key")) {
        return;
    }
    QTest::keyPress(&window(), key, modifiers);
    stepFrames(1);
}

void AppDriver::keyUp(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (!expectRunning("release a key")) {
        return;
    }
    QTest::keyRelease(&window(), key, modifiers);
    stepFrames(1);
}

QString AppDriver::text(const QString& objectName) const {
    const QQuickItem* label = item(objectName);
    if (label == nullptr) {
        return {};
    }
    // An item without the property gives an invalid QVariant and fails, while a label that is
    // merely empty gives a valid empty string and passes.
    const QVariant value = label->property("text");
    if (!value.isValid()) {
        ADD_FAILURE() << describe(label).toStdString() << " has no text";
        return {};
    }
    return value.toString();
}

QString AppDriver::saveScreenshot(const QString& name) const {
    if (!expectRunning("take a screenshot")) {
        return {};
    }
    // The folder depends on the working directory and is created when absent. A picture of the
    // same name is overwritten, and the path is returned even when saving failed.
    const QString folder = QDir::current().filePath(QStringLiteral("screenshots"));
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!window().grabWindow().save(path)) {
        ADD_FAILURE() << "Cannot save the screenshot " << path.toStdString();
    }
    return path;
}

// The checks run from cheap to costly, and each one records its own failure, so callers only need
// to return when no point comes back.
std::optional<QPointF> AppDriver::tapPoint(const QString& objectName, std::optional<QPointF> localPoint) {
    QQuickItem* control = item(objectName);
    if (control == nullptr) {
        return std::nullopt;
    }
    if (!control->isVisible() || control->opacity() <= 0.0 || control->width() <= 0 ||
        control->height() <= 0) {
        ADD_FAILURE() << "Cannot tap " << describe(control).toStdString() << ": it is hidden";
        return std::nullopt;
    }
    layOutAncestors(control);
    // Without a given point the middle is used, (50, 20) for a control of 100 by 40. mapToScene
    // also applies the scale and rotation of the control and its ancestors.
    const QPointF point =
        control->mapToScene(localPoint.value_or(QPointF(control->width() / 2, control->height() / 2)));
    if (!QRectF(QPointF(0, 0), window().size()).contains(point)) {
        ADD_FAILURE() << "Cannot tap " << describe(control).toStdString()
                      << ": the point is outside the window";
        return std::nullopt;
    }
    // The topmost item is often a part of the control, such as its label or mouse area, so a
    // descendant is accepted as well as the control itself.
    QQuickItem* top = itemAtPoint(window().contentItem(), point);
    if (top == nullptr || !isInside(top, control)) {
        ADD_FAILURE() << "Cannot tap " << describe(control).toStdString() << ": it is covered by "
                      << (top == nullptr ? std::string("nothing that takes a tap")
                                         : describe(top).toStdString());
        return std::nullopt;
    }
    return point;
}

// The step completes the message: "find an item" becomes "Cannot find an item: the application is
// not running".
bool AppDriver::expectRunning(const char* step) const {
    if (!isRunning()) {
        ADD_FAILURE() << "Cannot " << step << ": the application is not running";
        return false;
    }
    return true;
}

// Handles what is pending and returns without waiting for more.
void AppDriver::processEvents() const {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace support
