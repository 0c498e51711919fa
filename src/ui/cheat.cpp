// The cheat engine in its least form: started and stopped with the game, it
// loads no database and applies nothing, so high scores stay allowed.
#include "ui/ui.h"
#include "ui/ui_pages.h"

int32_t cheat_applied = 0;

void cheat_startup() { cheat_applied = 0; }

void cheat_shutdown() {}

void cheat_frame_update() {}

// The cheat menu comes with the cheat engine's menus; until then choosing
// "Cheat" returns to the setup menu at once.
void cheat_menu_run() {}
