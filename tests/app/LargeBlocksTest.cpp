#include "LargeBlocks.h"

#include <QtTest>
#include <cstdlib>
#include <cstring>
#include <malloc.h>

namespace {

// Called through a pointer the compiler cannot see through, so that no
// allocation below is left out as unused.
void* (*volatile allocate)(std::size_t) = std::malloc;
void (*volatile release)(void*) = std::free;

void* touched(std::size_t size) {
    void* block = allocate(size);
    std::memset(block, 1, size);
    return block;
}

} // namespace

class LargeBlocksTest : public QObject {
    Q_OBJECT

private slots:
    // The pictures of a new size come after those of the old one are freed:
    // each must still be a mapping of its own, gone from the process once it
    // is freed, however large the blocks freed before it.
    void aLargeBlockAfterALargerOneIsFreedStillGoesBackToTheSystem() {
        mrkuz::keepLargeBlocksApart();
        release(touched(std::size_t(16) << 20)); // a picture at a large size
        const std::size_t size = std::size_t(1) << 20;
        const struct mallinfo2 before = mallinfo2();
        void* block = touched(size);
        const struct mallinfo2 holding = mallinfo2();
        release(block);
        const struct mallinfo2 after = mallinfo2();
        QVERIFY2(holding.hblkhd >= before.hblkhd + size,
                 qPrintable(QStringLiteral("the block came from the heap (%1 bytes mapped "
                                           "before, %2 while it was held)")
                                .arg(before.hblkhd)
                                .arg(holding.hblkhd)));
        QCOMPARE(after.hblkhd, before.hblkhd);
        QCOMPARE(after.arena, before.arena);
    }
};

QTEST_GUILESS_MAIN(LargeBlocksTest)
#include "LargeBlocksTest.moc"
