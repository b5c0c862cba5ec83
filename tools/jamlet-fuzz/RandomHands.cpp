/*
 * Draws a set of hand classes, possibly empty: about one time in three scattered ones, each with a
 * chance of one in eight, otherwise pairs from rank 0 on and unbroken runs below each high card.
 */
#include "RandomHands.h"

engine::HandSet randomHands(std::mt19937_64 &random)
{
    using namespace engine;
    HandSet hands;
    std::uniform_int_distribution<int> rank(0, kRanks);
    if (std::uniform_int_distribution<int>(0, 2)(random) == 0) {
        std::uniform_int_distribution<int> bit(0, 7);
        for (int i = 0; i < kClasses; ++i)
            if (bit(random) == 0)
                hands.set(std::size_t(i));
        return hands;
    }
    for (int r = 0; r < rank(random) && r < kRanks; ++r)
        hands.set(std::size_t(HandClass{r, r, false}.index()));
    for (bool suited : {true, false})
        for (int high = 0; high < kRanks - 1; ++high) {
            // A reach equal to high adds nothing; high 0 with reach 3 sets lows 1 to 3.
            const int reach = std::uniform_int_distribution<int>(high, kRanks - 1)(random);
            for (int low = high + 1; low <= reach; ++low)
                hands.set(std::size_t(HandClass{high, low, suited}.index()));
        }
    return hands;
}
