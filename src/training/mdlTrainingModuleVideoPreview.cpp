/*
 * Signals only a real change, since Refresh may call set every frame.
 */
#include "mdlTrainingModuleVideoPreview.h"

namespace pneumora {

void mdlTrainingModuleVideoPreview::set(bool complete) {
    if (Complete != complete) {
        Complete = complete;
        Q_EMIT changed();
    }
}

} // namespace pneumora
