// Jackal video.
//
// Everything lies in the main CPU's region whatever page the CPU sees:
// control bytes at 0x0000-0x0003, scroll values at 0x0020, tile attributes
// at 0x2000 and codes at 0x2400 (page 0), the main sprite list at 0x3000 or
// 0x3800 and the second list at the same place of page 1. Tiles are drawn
// into the temporary bitmap as their cells change and copied with scroll.
#include "boardvideo/jackal.h"

#include <cstring>

#include "boardvideo/konami_sprite_shapes.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"

namespace {

// Turns the CPU's memory into a frame in three layers. Changed playfield cells are redrawn into
// the temporary bitmap, that bitmap is copied to the screen with the scroll the control bytes
// select, and the two sprite lists go on top. The start routine must have succeeded first, because
// the update draws nothing without the dirty flags and temporary bitmap. The update also points
// the shared videoram and colorram at page 0 of the CPU region.
constexpr uint32_t CELLS = 0x400;
constexpr uint32_t PAGE1 = 0x10000;
constexpr uint32_t LIST_SIZE = 0x500;

// One sprite entry of either list; `second` selects the second list's rules.
void draw_sprite(Bitmap* bitmap, const uint8_t* e, bool second, const ClipRect& clip) {
    const GraphicsSet* large = Machine->gfx[second ? 2 : 1];
    const GraphicsSet* small = Machine->gfx[second ? 4 : 3];
    const uint32_t color = e[1] >> 4;
    const int flipx = (e[4] >> 5) & 1, flipy = (e[4] >> 6) & 1;
    int x = e[3], y = e[2];
    const uint32_t size = e[4] & 0x0C;
    if (size == 0) {
        if (second) {
            // Lets second-list sprites enter from the top and left edges: y 250 becomes -6, and
            // flag bit 0 takes 256 off x.
            if (y > 240) y -= 256;
            if (e[4] & 1) x -= 256;
        }
        const uint32_t code = e[0] + 256u * (e[1] & 3);
        if (e[4] & 0x10)
            konami_sprite_square32(bitmap, large, code, color, flipx, flipy, x, y, &clip);
        else
            drawgfx(bitmap, large, code, color, flipx, flipy, x, y, &clip, TRANSPARENCY_ONE_PEN, 0);
        return;
    }
    if (second && (x >= 240 || (e[4] & 1))) return;
    // Bits 2-3 of byte 1 choose one of four small tiles. Bytes 0x10 and 0x2D give 64 + 3 + 1024 =
    // 1091 in colour 2; size 8 then puts tile 1089 eight lines below it.
    const uint32_t code = 4u * e[0] + ((e[1] >> 2) & 3) + 1024u * (e[1] & 3);
    drawgfx(bitmap, small, code, color, flipx, flipy, x, y, &clip, TRANSPARENCY_ONE_PEN, 0);
    if (size == 0x8) drawgfx(bitmap, small, code - 2, color, flipx, flipy, x, y + 8, &clip, TRANSPARENCY_ONE_PEN, 0);
    if (size == 0x4) drawgfx(bitmap, small, code + 1, color, flipx, flipy, x + 8, y, &clip, TRANSPARENCY_ONE_PEN, 0);
}

}  // namespace

void jackal_palette_setup(uint8_t*, uint16_t* colortable, const uint8_t* color_prom) {
    // Both 256-byte lookups must be present; otherwise their entries fall back to colours 0 and
    // 16.
    const bool proms = color_prom && memory_region_size(MEMREGION_PROMS) >= 0x200;
    for (int k = 0; k < 512; k++) colortable[k] = static_cast<uint16_t>(k);
    for (int k = 0; k < 256; k++) {
        colortable[512 + k] = static_cast<uint16_t>(proms ? color_prom[k] & 0x0F : 0);
        colortable[768 + k] = static_cast<uint16_t>(proms ? (color_prom[0x100 + k] & 0x0F) + 16 : 16);
    }
}

int32_t jackal_video_start() {
    videoram_size = CELLS;
    return generic_vh_start();
}

void jackal_video_stop() { generic_vh_shutdown(); }

void jackal_video_update(Bitmap* bitmap, int32_t) {
    const uint8_t* m = memory_region_base(MEMREGION_CPU1);
    if (!m || memory_region_size(MEMREGION_CPU1) < 0x20000 || !video_dirty_cells || !video_temp_bitmap) return;
    // The temporary bitmap holds pixels already mapped to pens, so a palette change makes every
    // cell stale.
    if (palette_apply_changes()) std::memset(video_dirty_cells, 1, CELLS);
    const uint8_t* ctrl = m;
    const uint8_t* scroll = m + 0x20;
    colorram = const_cast<uint8_t*>(m + 0x2000);
    videoram = const_cast<uint8_t*>(m + 0x2400);
    spriteram_size = LIST_SIZE;
    const uint32_t list = (ctrl[3] & 0x08) ? 0x3800 : 0x3000;

    for (int n = CELLS - 1; n >= 0; n--) {
        if (!video_dirty_cells[n]) continue;
        video_dirty_cells[n] = 0;
        const uint8_t a = colorram[n];
        // Attribute bits 4-5 serve twice, as code bits 10-11 and as the flips. Code byte 0x12 with
        // attribute 0x90 gives 18 + 512 + 1024 = 1554, flipped in x.
        const uint32_t code = videoram[n] + 256u * (a >> 6) + 1024u * ((a >> 4) & 3);
        drawgfx(video_temp_bitmap, Machine->gfx[0], code, 0, (a >> 4) & 1, (a >> 5) & 1, 8 * (n % 32), 8 * (n / 32),
                nullptr, TRANSPARENCY_OPAQUE, 0);
    }

    int rowscroll[32], colscroll[32];
    int rows = 0, cols = 0;
    if (ctrl[2] & 0x08) {
        rows = 32;
        for (int r = 0; r < 32; r++) rowscroll[r] = -scroll[r];
    }
    if (ctrl[2] & 0x04) {
        cols = 32;
        for (int k = 0; k < 32; k++) colscroll[k] = -scroll[k];
    }
    // A nonzero whole-screen value replaces the table built above; zero leaves that table, or no
    // scroll, in force.
    if (ctrl[0]) cols = 1, colscroll[0] = -ctrl[0];
    if (ctrl[1]) rows = 1, rowscroll[0] = -ctrl[1];
    const ClipRect& clip = Machine->drv->visible_area;
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, rows, rowscroll, cols, colscroll, &clip, TRANSPARENCY_OPAQUE, 0);

    const uint8_t* second = m + PAGE1 + list;
    for (uint32_t o = 0; o <= 240; o += 5) draw_sprite(bitmap, second + o, true, clip);
    const uint8_t* main_list = m + list;
    auto draw_main = [&](uint32_t o) {
        const uint8_t* e = main_list + o;
        if (e[2] >= 240 || (e[4] & 1)) return;
        draw_sprite(bitmap, e, false, clip);
    };
    // Later draws cover earlier ones, so the entry at 285 ends up on top and the one at 0 lowest
    // in this list. The last entry ends at byte 1269, inside the 0x500-byte list.
    for (uint32_t o = 0; o <= 280; o += 5) draw_main(o);
    for (uint32_t o = 1265; o >= 285; o -= 5) draw_main(o);
}
