#pragma once

#include <QStringList>

namespace pneumora::bench {

// Runs the real application in a window at 1920 x 1080 on the display it is given (software OpenGL under
// Xvfb) and prints the frames a second while the patient is ventilated: in the room, then at the screen
// after the camera's flight; then, in a second run, the launch to the onboarding and the showroom's main
// and explore views. Returns the process's exit code.
int measureFrameRate(const QStringList& arguments);

} // namespace pneumora::bench
