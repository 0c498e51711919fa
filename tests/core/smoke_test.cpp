/*
 * Checks the root driver entry's fields and that reseeding with one value replays the same draws.
 */
#include <gtest/gtest.h>

#include "core/driver.h"
#include "core/random.h"

TEST(GameList, RootEntryIsNotAGame) {
    EXPECT_EQ(driver_root.flags, GAME_NOT_A_GAME);
    EXPECT_STREQ(driver_root.name, "");
    EXPECT_EQ(driver_root.clone_of, nullptr);
}

TEST(Random, SameSeedSameSequence) {
    vorn_random_seed(42);
    // Declarators initialise left to right, so a holds the first draw and b the second.
    int a = vorn_rand(), b = vorn_rand();
    vorn_random_seed(42);
    EXPECT_EQ(vorn_rand(), a);
    EXPECT_EQ(vorn_rand(), b);
}
