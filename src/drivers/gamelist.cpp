// The game list: every game entry of the program, in board-family order,
// ended by a null. The board families add their entries here.
#include "core/driver.h"

const GameEntry* const program_game_list[] = {
    nullptr,
};
