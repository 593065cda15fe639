#include "PreparedShaders.h"

#include <QCoreApplication>
#include <QDir>
#include <QResource>

namespace pneumora {

void registerPreparedShaders() {
    // The collection holds the OpenGL shading languages only, which is what the application draws with
    // unless another graphics backend is asked for.
    const QByteArray backend = qgetenv("QSG_RHI_BACKEND");
    if (!backend.isEmpty() && backend != "opengl") {
        return;
    }
    // Once a process: the renderer reads the collection from the resources whenever a window's first
    // 3D view starts, and a second registration would only stack the same file.
    static const bool registered = QResource::registerResource(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("room-shaders.rcc")));
    Q_UNUSED(registered);
}

} // namespace pneumora
