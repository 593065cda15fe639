/*
 * Colours a list of items once at the start, and writes a running frame count or a given number to
 * the log.
 */
#include "SceneDebugAids.h"

#include <QDebug>

namespace pneumora {

void DebugUtility::onStarted() {
    for (QQuickItem* container : containers) {
        // Items that declare no color property are skipped.
        if (container != nullptr && container->metaObject()->indexOfProperty("color") >= 0) {
            container->setProperty("color", BackGround);
        }
    }
}

// The counter is raised after it is read, so the first frame logs 0.
void LogValue::onUpdate(double seconds) {
    Q_UNUSED(seconds)
    qInfo().noquote() << QStringLiteral("FrameCounter: %1").arg(_frameCounter++);
}

void LogValue::LogFloatValue(float value) {
    qInfo().noquote() << QStringLiteral("logged value: %1").arg(value);
}

} // namespace pneumora
