#pragma once

class QQuickWindow;

namespace platform {

class Runtime;

// Gives a run the UI layer's run-wide parts, held by its run-wide injector so that they go with the run:
// the navigation channel (the current one, or a new one that becomes current) and the input snapshot, which
// listens to the window and which the frame loop takes once a frame before the updates. Call once per run,
// after the window exists; a second call only moves the input to the new window.
void attachUserInterface(Runtime& runtime, QQuickWindow& window);

} // namespace platform
