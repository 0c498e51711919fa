// The program's entry. The game-list window comes with the shell; until then
// the program only reports what it has to show.
#include <cstdio>

#include "core/driver.h"

int vornce3_main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    int games = game_list_count();
    if (games == 0) {
        std::printf("VornCE3: this build has no games, so there is nothing to run.\n");
        return 0;
    }
    std::printf("VornCE3: %d game%s known; the game list is not available yet.\n", games, games == 1 ? "" : "s");
    return 0;
}
