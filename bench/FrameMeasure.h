#pragma once

#include <QString>
#include <QTextStream>
#include <functional>

class QElapsedTimer;
class QQuickItem;
class QQuickWindow;

namespace pneumora::bench {

// Spins the event loop until the condition holds; false if it did not within the time.
bool runUntil(const std::function<bool()>& condition, int milliseconds);

struct FrameFigures {
    double framesPerSecond = 0.0;
    double slowestMilliseconds = 0.0;   // the longest time between two frames
    double processorMilliseconds = 0.0; // processor time of all the process's threads a frame, which
                                        // other work on the machine does not change as it does the rate
};

// Paced: the frames the scene draws by itself, one a tick of its clock while the curves move; what a
// trainee sees. Unpaced: every frame asks for the next, so the figure is what the machine could sustain.
enum class Pacing { AsTheSceneDraws, AsFastAsItDraws };

FrameFigures measure(QQuickWindow& window, int milliseconds, Pacing pacing);

// The first item of that name in the subtree, hidden ones included.
QQuickItem* findItem(QQuickItem* root, const QString& name);

// Waits for the first frame drawn while `ready` holds, checking once a frame. Returns the milliseconds
// since `sinceLaunch`'s start less the time the checks themselves took, or -1 after 30 s.
qint64 untilDrawnWith(QQuickWindow& window, const std::function<bool()>& ready,
                      const QElapsedTimer& sinceLaunch);

// One child's figures on standard output, one "figure <name> <value>" a line, for the rounds to collect.
void printFigure(QTextStream& out, const QString& name, double value);
void printFigures(QTextStream& out, const QString& view, const FrameFigures& paced,
                  const FrameFigures& unpaced);

} // namespace pneumora::bench
