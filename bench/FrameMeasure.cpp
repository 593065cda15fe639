/*
 * Takes the timings of a window from its frameSwapped signal while the calling thread keeps the
 * event loop turning. Both measure and untilDrawnWith connect a handler, request a frame, wait in
 * runUntil and disconnect again. The handlers write to local variables of the waiting function, so
 * they must be gone before it returns.
 */
#include "FrameMeasure.h"

#include "ProcessStatus.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <ctime>

namespace pneumora::bench {

namespace {

// Only the difference between two calls is of use; 2 s and 500000000 ns give 2.5.
double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace

bool runUntil(const std::function<bool()>& condition, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the time, so one that already holds succeeds even with a
    // limit of 0. A slow condition or event handler can overrun the limit, as nothing interrupts
    // it.
    while (!condition()) {
        if (clock.elapsed() > milliseconds) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

FrameFigures measure(QQuickWindow& window, int milliseconds, Pacing pacing) {
    int frames = 0;
    qint64 slowest = 0;
    QElapsedTimer sinceLast;
    sinceLast.start();
    const bool unpaced = pacing == Pacing::AsFastAsItDraws;
    const auto swapped = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] {
        ++frames;
        // The first interval starts before the connection, so the wait for the first frame counts
        // towards the slowest as well.
        slowest = std::max(slowest, sinceLast.restart());
        if (unpaced) {
            window.update();
        }
    });
    window.update();
    QElapsedTimer clock;
    clock.start();
    const double processorAtStart = processSeconds();
    // The extra second lets the condition end the wait, not the timeout.
    runUntil([&] { return clock.elapsed() >= milliseconds; }, milliseconds + 1000);
    // The time really elapsed is the divisor, so an overrun does not raise the rate: 200 frames in
    // 4 s are 50 a second, and 1 s of processor time over them is 5 ms a frame.
    const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    const double processor = processSeconds() - processorAtStart;
    QObject::disconnect(swapped);
    return {frames / seconds, static_cast<double>(slowest), frames > 0 ? processor * 1000.0 / frames : 0.0};
}

QQuickItem* findItem(QQuickItem* root, const QString& name) {
    if (root->objectName() == name) {
        return root;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, name)) {
            return found;
        }
    }
    return nullptr;
}

qint64 untilDrawnWith(QQuickWindow& window, const std::function<bool()>& ready,
                      const QElapsedTimer& sinceLaunch) {
    qint64 drawn = -1;
    qint64 checking = 0;
    QElapsedTimer check;
    const auto swapped = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] {
        // Frames may still arrive before the wait notices the result; the first match must stand.
        if (drawn >= 0) {
            return;
        }
        check.start();
        const bool done = ready();
        // The successful check is included too: a match at 900 ms after three checks of 10 ms each
        // gives 870.
        checking += check.elapsed();
        if (done) {
            drawn = sinceLaunch.elapsed() - checking;
        }
    });
    window.update();
    runUntil([&] { return drawn >= 0; }, 30000);
    QObject::disconnect(swapped);
    return drawn;
}

void printFigure(QTextStream& out, const QString& name, double value) {
    out << QStringLiteral("figure %1 %2\n").arg(name).arg(value, 0, 'f', 2);
}

void printFigures(QTextStream& out, const QString& view, const FrameFigures& paced,
                  const FrameFigures& unpaced) {
    printFigure(out, view + QStringLiteral("_paced_fps"), paced.framesPerSecond);
    printFigure(out, view + QStringLiteral("_paced_slowest_ms"), paced.slowestMilliseconds);
    printFigure(out, view + QStringLiteral("_fps"), unpaced.framesPerSecond);
    printFigure(out, view + QStringLiteral("_cpu_ms"), unpaced.processorMilliseconds);
    printFigure(out, view + QStringLiteral("_memory_mb"), statusMegabytes("VmRSS:"));
    out.flush();
}

} // namespace pneumora::bench
