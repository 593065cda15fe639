#include "FrameRate.h"
#include "FrameRateParts.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

// The figures need Qt Quick but no screen: the offscreen platform serves when none is chosen. The frame
// rates (--frame-rate) need a real display, since the offscreen platform draws no 3D.
int main(int argc, char* argv[]) {
    const bool framePart = argc > 2 && qstrcmp(argv[1], "--frame-rate-part") == 0;
    const bool frameRate = framePart || (argc > 1 && qstrcmp(argv[1], "--frame-rate") == 0);
    if (!frameRate && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    if (framePart) {
        return pneumora::bench::measureFrameRatePart(application.arguments().at(2),
                                                     application.arguments().mid(3));
    }
    if (frameRate) {
        return pneumora::bench::measureFrameRate(application.arguments().mid(2));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
