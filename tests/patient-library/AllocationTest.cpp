// No allocation per sample or per breath once the patient runs: every operator new in the process is
// counted while a minute of ventilation runs.
#include "CorvaneLibrary2.h"
#include "Ventilator.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

namespace {
// Atomic because operator new may be called from any thread; relaxed order suffices, as only the
// total matters.
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, but operator new must not, so a size of zero asks for one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

// Both delete forms must be replaced along with new, since its memory comes from malloc and has to
// go back through free.
void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

using namespace test;

TEST(Allocation, NoneWhileVentilating) {
    startLibrary(1);
    Settings s;
    std::array<float, 98> outputs{};
    std::array<float, 10> autoSet{};
    std::array<float, 10> spontaneous{};
    std::array<float, 47> law{};
    float perKg = vml_to_vpkg_CL2(500, 1);
    // Runs 12 breaths of 250 samples, 3000 in all; in each breath samples 0 to 82 pass 300 and the
    // other 167 pass 5.
    auto minute = [&] {
        for (int breath = 0; breath < 12; ++breath) {
            callAKRL_CL2(100, 35, 0, 5, 0.21f, 0, 0, 1, 1, 1, 0, 0, law.data());
            callModelETS_PmaxPlim_CL2(12, perKg, 0, 0.21f, 5, 0.5f, -1, 60, 0, 60, 0, 0, outputs.data(),
                                      autoSet.data());
            getLastSpontOut_CL2(spontaneous.data());
            for (int k = 0; k < 250; ++k) {
                float time = 0, data = k < 83 ? 300.0f : 5.0f, out[7];
                callRCmodel_inclMetabolics_CL2(&time, &data, 1, k < 83 ? 1 : 2, 1, out, out + 1, out + 2,
                                               out + 3, out + 4, out + 5, out + 6);
            }
        }
    };
    // A first run absorbs one-time allocations, so the counted second run shows only the steady
    // state.
    minute();
    long before = allocations.load();
    minute();
    EXPECT_EQ(allocations.load() - before, 0);
}

} // namespace
