#pragma once

#include <QStringList>

namespace pneumora::bench {

// One part of a round of `--frame-rate`, each in a process of its own so that launch and memory start
// afresh: "bare" draws the bare scene shipped with the bench, "simulator" the application in the room
// and at the screen while ventilating, "showroom" the application from its onboarding into the showroom.
// Prints its figures and returns the process's exit code.
int measureFrameRatePart(const QString& part, const QStringList& arguments);

} // namespace pneumora::bench
