#include "boardvideo/lkage.h"

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/timer.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/tilemap.h"

uint8_t* lkage_vreg = nullptr;
uint8_t* lkage_scroll = nullptr;
int32_t lkage_sound_nmi_enable = 0;
int32_t lkage_pending_nmi = 0;

namespace {

Tilemap* bg_tilemap = nullptr;
Tilemap* fg_tilemap = nullptr;
Tilemap* tx_tilemap = nullptr;
int bg_tile_bank = 0, fg_tile_bank = 0;

void set_tile(int set, int offset, uint32_t colour) {
    const GraphicsSet* g = Machine->gfx[set];
    uint32_t code = videoram ? videoram[offset] : 0;
    if (g && g->total_elements > 0) code %= static_cast<uint32_t>(g->total_elements);
    tile_info_set(g, code, colour);
    tile_info.flags = 0;
    tile_info.priority = 0;
}

void bg_info(int col, int row) { set_tile(bg_tile_bank ? 2 : 1, 0x800 + row * 32 + col, 0); }
void fg_info(int col, int row) { set_tile(fg_tile_bank ? 1 : 0, 0x400 + row * 32 + col, 1); }
void tx_info(int col, int row) { set_tile(0, row * 32 + col, 2); }

void sound_nmi_deliver(int32_t) {
    if (lkage_sound_nmi_enable)
        raise_cpu_interrupt(1, z80_core_ops.nmi_int_code);
    else
        lkage_pending_nmi = 1;
}

// Colours first..first+15 from palette row `row`.
void set_row(int first, int row) {
    if (!palette_ram) return;
    for (int j = 0; j < 16; j++) {
        const uint8_t* p = palette_ram + 32 * row + 2 * j;
        palette_change_color(first + j, static_cast<uint8_t>((p[1] & 0x0F) * 17), static_cast<uint8_t>((p[0] >> 4) * 17),
                             static_cast<uint8_t>((p[0] & 0x0F) * 17));
    }
}

void draw_sprites(Bitmap* bitmap, int priority) {
    if (!spriteram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    const GraphicsSet* gfx = Machine->gfx[3];
    for (int offs = 92; offs >= 0; offs -= 4) {
        const uint8_t* s = spriteram + offs;
        const uint8_t attr = s[2];
        if (((attr >> 7) & 1) != priority) continue;
        const uint32_t code = s[3] + ((attr & 0x04) ? 128u : 256u);
        if (code == 256) continue;
        const uint32_t colour = (attr >> 4) & 7u;
        const int fx = attr & 1, fy = (attr >> 1) & 1;
        const int x = s[0] - 16, y = 240 - s[1];
        if (attr & 0x08) {
            if (fy) {
                drawgfx(bitmap, gfx, code ^ 1, colour, fx, 1, x, y, &visible, TRANSPARENCY_ONE_PEN, 0);
                drawgfx(bitmap, gfx, code, colour, fx, 1, x, y - 16, &visible, TRANSPARENCY_ONE_PEN, 0);
            } else {
                drawgfx(bitmap, gfx, code ^ 1, colour, fx, 0, x, y - 16, &visible, TRANSPARENCY_ONE_PEN, 0);
                drawgfx(bitmap, gfx, code, colour, fx, 0, x, y, &visible, TRANSPARENCY_ONE_PEN, 0);
            }
        } else {
            drawgfx(bitmap, gfx, code, colour, fx, fy, x, y, &visible, TRANSPARENCY_ONE_PEN, 0);
        }
    }
}

}  // namespace

void lkage_reset_for_test() { lkage_sound_nmi_enable = lkage_pending_nmi = 0; }

uint32_t lkage_mcu_r(uint32_t) { return 0; }
uint32_t lkage_mcu_status_r(uint32_t) { return 3; }

uint32_t lkage_data_rom_r(uint32_t offset) {
    const uint8_t* rom = memory_region_base(MEMREGION_USER1);
    const int32_t size = memory_region_size(MEMREGION_USER1);
    return rom && offset < static_cast<uint32_t>(size) ? rom[offset] : 0xFF;
}

void lkage_sound_command_w(uint32_t, uint32_t data) {
    write_sound_latch1_w(0, data);
    timer_arm_once(TIME_NOW, 0, sound_nmi_deliver);
}

void lkage_sound_nmi_enable_w(uint32_t, uint32_t) {
    lkage_sound_nmi_enable = 1;
    if (lkage_pending_nmi) {
        raise_cpu_interrupt(1, z80_core_ops.nmi_int_code);
        lkage_pending_nmi = 0;
    }
}

void lkage_sound_nmi_disable_w(uint32_t, uint32_t) { lkage_sound_nmi_enable = 0; }

void lkage_sound_irq(int32_t state) { drive_irq_line(1, 0, state ? LINE_ASSERT : LINE_CLEAR); }

void lkage_videoram_w(uint32_t offset, uint32_t data) {
    if (!videoram || offset > 0xBFF || videoram[offset] == (data & 0xFF)) return;
    videoram[offset] = static_cast<uint8_t>(data);
    const int col = offset & 31, row = (offset >> 5) & 31;
    Tilemap* map = offset < 0x400 ? tx_tilemap : offset < 0x800 ? fg_tilemap : bg_tilemap;
    if (map) tilemap_invalidate_tile(map, col, row);
}

int32_t lkage_video_start() {
    bg_tile_bank = fg_tile_bank = 0;
    bg_tilemap = tilemap_new(bg_info, TILEMAP_OPAQUE, 8, 8, 32, 32);
    fg_tilemap = tilemap_new(fg_info, TILEMAP_TRANSPARENT, 8, 8, 32, 32);
    tx_tilemap = tilemap_new(tx_info, TILEMAP_TRANSPARENT, 8, 8, 32, 32);
    if (!bg_tilemap || !fg_tilemap || !tx_tilemap) return 1;
    fg_tilemap->transparent_pen = 0;
    tx_tilemap->transparent_pen = 0;
    return 0;
}

void lkage_video_stop() {}

void lkage_draw_screen(Bitmap* bitmap, int32_t) {
    const uint8_t r0 = lkage_vreg ? lkage_vreg[0] : 0, r1 = lkage_vreg ? lkage_vreg[1] : 0,
                  r2 = lkage_vreg ? lkage_vreg[2] : 0;
    if ((r1 & 0x08) != bg_tile_bank) {
        bg_tile_bank = r1 & 0x08;
        tilemap_invalidate_all_tiles(bg_tilemap);
    }
    if ((r0 & 0x04) != fg_tile_bank) {
        fg_tile_bank = r0 & 0x04;
        tilemap_invalidate_all_tiles(fg_tilemap);
    }
    for (int row = 0; row < 8; row++) set_row(16 * row, row);
    set_row(128, 0x30 | (r1 >> 4));
    set_row(144, 0x20 | (r1 >> 4));
    set_row(160, 0x11);
    if (lkage_scroll) {
        tilemap_change_scrollx(fg_tilemap, 0, lkage_scroll[2] + 8);
        tilemap_change_scrolly(fg_tilemap, 0, lkage_scroll[3]);
        tilemap_change_scrollx(bg_tilemap, 0, lkage_scroll[4] + 8);
        tilemap_change_scrolly(bg_tilemap, 0, lkage_scroll[5]);
    }
    tilemap_fetch_tiles(nullptr);
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    if (r2 == 0xF3) {
        tilemap_copy_to_bitmap(bitmap, bg_tilemap, 0);
        draw_sprites(bitmap, 1);
        tilemap_copy_to_bitmap(bitmap, fg_tilemap, 0);
        draw_sprites(bitmap, 0);
        tilemap_copy_to_bitmap(bitmap, tx_tilemap, 0);
    } else {
        tilemap_copy_to_bitmap(bitmap, tx_tilemap, TILEMAP_IGNORE_TRANSPARENCY);
    }
}
