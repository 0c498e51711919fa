// The program's entry. The game-list window comes with the shell; until then
// the program only reports that there is nothing to show.
#include <cstdio>

#include "core/driver.h"

int vornce3_main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    if (game_list_count() == 0) {
        std::printf("VornCE3: no games are available in this build.\n");
        return 0;
    }
    std::printf("VornCE3: %d games known.\n", game_list_count());
    return 0;
}
