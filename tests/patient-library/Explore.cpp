/*
 * Prints the course of the closed loop for a reader and checks nothing. Each scenario runs for
 * four simulated hours with the controllers on, PEEP only where allowed.
 */
#include "CorvaneLibrary2.h"
#include "Ventilator.h"
#include <cstdio>
using namespace test;
int main() {
    for (int sc = 1; sc <= 4; ++sc) {
        startLibrary(sc);
        bool ards = sc == 2 || sc == 3;
        setZelviMode_CL2(ards, sc == 4, 0, 0, 5, 18);
        ClosedLoopRun run;
        run.minuteVolume = true; run.peep = isPEEPAutoAllowed_CL2(ards, sc == 4, 0) == 1; run.oxygen = true;
        double t = 0; int next = 0;
        while (t < 4 * 3600) {
            t += run.next().cycle;
            // Prints at the first breath past each quarter hour; as next starts at 0, the first
            // line comes right after the first breath.
            if (t > next * 900) {
                const auto& o = run.last.outputs; const auto& l = run.law;
                std::printf("sc %d t %5.0f min: SpO2 %.3f [%.2f %.2f] PetCO2 %.1f [%.0f %.0f] PaCO2 %.1f FiO2 %.2f PEEP %.0f %%MV %.0f rate %.1f VT %.0f Pinsp %.1f flags %g %g %g\n", sc, t / 60, o[1], l[23], l[22], o[0], l[25], l[24], o[6], l[7], l[6], l[8], l[0], run.last.tidalVolume, l[2], l[29], l[37], l[39]);
                ++next;
            }
        }
    }
}
