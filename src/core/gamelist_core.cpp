/*
 * Supplies the root entry and game list; the count is rescanned each call, 0 for a null list.
 */
#include "core/driver.h"

const GameEntry driver_root = {
    "driverBIG", nullptr, "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, GAME_NOT_A_GAME,
};

const GameEntry* const* game_list = program_game_list;

int game_list_count() {
    int n = 0;
    while (game_list && game_list[n]) n++;
    return n;
}
