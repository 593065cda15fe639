#include "CorvaneLibrary2.h"
#include "Ventilator.h"
#include <cstdio>
using namespace test;
int main() {
    startLibrary(2);
    Settings s; s.volume = 420; s.rate = 20; s.fio2 = 0.6;
    for (int i = 0; i < 6; ++i) {
        auto o = ventilate(s, 600).outputs;
        std::printf("PaCO2 %.1f PetCO2 %.1f VA %.0f VCO2 %.1f PAmean %.1f PaO2 %.1f open %.1f\n", o[6], o[0], o[33], o[40], 863 * o[40] / o[33], o[5], o[18]);
    }
}
