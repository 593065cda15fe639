#include "FreedMemory.h"

#include <QFile>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Resident pages of this process, from the kernel's own count.
long residentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

} // namespace

// Blocks freed in the middle of the heap, below a block still held, stay resident until they are handed
// back: after the hand-back most of them no longer count against the process.
TEST(FreedMemory, HandsBackBlocksFreedBelowOneStillHeld) {
#if !defined(__GLIBC__)
    GTEST_SKIP() << "only the GNU C library keeps freed blocks resident this way";
#endif
    constexpr std::size_t kBlock = 16 * 1024;
    constexpr std::size_t kBlocks = 4096; // 64 MB in blocks far below the size the library maps apart
    std::vector<void*> blocks;
    blocks.reserve(kBlocks);
    for (std::size_t i = 0; i < kBlocks; ++i) {
        blocks.push_back(std::malloc(kBlock));
        std::memset(blocks.back(), 1, kBlock);
    }
    void* held = std::malloc(kBlock); // keeps the heap's top from shrinking on its own
    std::memset(held, 1, kBlock);
    for (void* block : blocks) {
        std::free(block);
    }

    const long before = residentKilobytes();
    platform::ReturnFreedMemory();
    const long after = residentKilobytes();
    std::free(held);

    ASSERT_GT(before, 0);
    EXPECT_GT(before - after, 32 * 1024) << "resident before " << before << " kB, after " << after << " kB";
}
