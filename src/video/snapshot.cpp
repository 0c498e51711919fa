/*
 * Saves the current screen as a PNG file. It picks an unused name, opens the file, then passes
 * png_write_bitmap either the screen itself or a temporary copy cut to the visible area. The name
 * must be settled before opening, and the file is closed whether or not writing succeeded.
 */
#include "video/snapshot.h"

#include <cstdio>

#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/png.h"

int32_t save_screen_snapshot() {
    Bitmap* screen = Machine->scrbitmap;
    const GameEntry* game = Machine->gamedrv;
    const MachineDescription* drv = Machine->drv;
    if (!screen || !game || !game->name || !drv) return 0;

    char name[16];
    std::snprintf(name, sizeof name, "%.8s", game->name);
    // The counter gives up after every four-digit name is taken.
    for (int tries = 0; host_file_locate(name, HOST_FILETYPE_SNAPSHOT) && tries < 10000; tries++)
        std::snprintf(name, sizeof name, "%.4s%04d", game->name, static_cast<int>(snapshot_count++ % 10000));
    HostFile* file = host_file_open(name, name, HOST_FILETYPE_SNAPSHOT, 1);
    if (!file) return 0;

    int written = 0;
    if (drv->video_attributes & VIDEO_VECTOR_DISPLAY) {
        written = png_write_bitmap(file, screen);
    } else {
        const ClipRect& v = drv->visible_area;
        // The visible area's limits are inclusive, hence the + 1: 0 to 255 is 256 pixels.
        Bitmap* copy = host_bitmap_alloc(v.max_x - v.min_x + 1, v.max_y - v.min_y + 1, screen->depth);
        if (copy) {
            bitmap_blit(copy, screen, 0, 0, -v.min_x, -v.min_y, nullptr, TRANSPARENCY_OPAQUE, 0);
            written = png_write_bitmap(file, copy);
            host_bitmap_free(copy);
        }
    }
    host_file_close(file);
    return written ? 1 : 0;
}
