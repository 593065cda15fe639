#include "BakeJourneys.h"
#include "ShaderHarvest.h"

#include <QGuiApplication>
#include <QTextStream>

using namespace pneumora::shaderbake;

// pneumora-shaderbake OUTPUT.qsbc: walks the room and the showroom at both graphics qualities and
// writes the material shaders they draw with. Needs a display (the 3D views draw only with a graphics
// driver); the build runs it under a virtual one where there is none.
int main(int argc, char* argv[]) {
    // The shaders are generated here, not read from a collection that an earlier build left.
    qputenv("QT_QUICK3D_DISABLE_GENSHADERS", "1");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (app.arguments().size() != 2) {
        err << "usage: pneumora-shaderbake OUTPUT.qsbc\n";
        return 2;
    }
    ShaderHarvest harvest;
    for (const int quality : {0, 1}) {
        if (!bakeRoom(quality, harvest)) {
            err << "The room did not come up at graphics quality " << quality << "\n";
            return 1;
        }
        if (!bakeShowroom(quality, harvest)) {
            err << "The showroom's views did not come up at graphics quality " << quality << "\n";
            return 1;
        }
    }
    if (!harvest.write(app.arguments().at(1))) {
        err << "Cannot write " << app.arguments().at(1) << "\n";
        return 1;
    }
    err << harvest.size() << " material shaders prepared\n";
    return 0;
}
