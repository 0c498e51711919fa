// Entries whose ROM list is not known (see unknown_roms.h).
#include "drivers/unknown_roms.h"

#include <cstdio>


int32_t unknown_roms_video_start() {
    char text[160];
    std::snprintf(text, sizeof text, "The ROM list of \"%s\" is not known, so it cannot be run.\n",
                  Machine->gamedrv && Machine->gamedrv->name ? Machine->gamedrv->name : "");
    report_startup_error(text);
    return 1;
}

void unknown_roms_draw(Bitmap*, int32_t) {}
