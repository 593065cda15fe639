// Temporary: prints what the scenarios show.
#include "CorvaneLibrary2.h"
#include "Ventilator.h"

#include <cstdio>
#include <cstdlib>

using namespace test;

int main(int argc, char** argv) {
    int scenario = std::atoi(argv[1]);
    for (float frc : {0.7f, 0.75f}) {
        for (float share : {0.5f, 0.55f}) {
            for (float mno : {26.f}) {
                startLibrary(scenario);
                setParameter("frc_mod", frc);
                setParameter("c_pt_recr", share);
                setParameter("c_mno", mno);
                if (argc > 2) setParameter("c_mnc", std::atof(argv[2]));
                if (argc > 3) setParameter("c_atel_q", std::atof(argv[3]));
                Settings s;
                s.fio2 = 0.6;
                Breath b = ventilate(s, 900);
                s.peep = 15;
                Breath p = ventilate(s, 900);
                std::printf("frc %.2f share %.2f mno %.0f: C %.1f PF %.0f PaCO2 %.1f | PEEP15 C %.1f PF %.0f peak %.1f\n", frc, share, mno,
                            b.outputs[4], b.outputs[5] / 0.6, b.outputs[6], p.outputs[4], p.outputs[5] / 0.6, p.outputs[10]);
            }
        }
    }
}
