#pragma once

#include <QStringList>

namespace pneumora::bench {

// Draws, in each of three rounds and back to back, the bare scene shipped with the bench, the
// application in the room and at the screen while the patient is ventilated, and the application from
// its onboarding into the showroom, each in a window at 1920 x 1080 on the display it is given (software
// OpenGL under Xvfb), and prints the medians of their ratios to the bare scene. Returns the exit code.
int measureFrameRate(const QStringList& arguments);

} // namespace pneumora::bench
