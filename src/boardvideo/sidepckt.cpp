// Side Pocket board: see the header.
#include "boardvideo/sidepckt.h"

#include <array>

#include "core/cpuint.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/sndintrf.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/prom_colours.h"
#include "video/tilemap.h"

namespace {

Tilemap* bg_tilemap = nullptr;
uint8_t latch_300c = 0;

// The microcontroller: tables 3, 2 and 1 lie one after another, so reading
// on past one table continues into the next.
struct Mcu {
    const uint8_t* tables;  // 35 entries
    int table_start[4];     // index of tables 1-3 (entry 0 unused)
    uint8_t answer = 0;
    uint8_t dividend = 0;
    int division = 0;  // 0 idle, 1 take the dividend, 2 take the divisor
    int table = 0;     // 0 none, 1-3
    int index = 0;     // into `tables`, from the current table's start
};

constexpr int TABLE_ENTRIES = 16 + 16 + 3;
constexpr std::array<uint8_t, TABLE_ENTRIES> world_tables = {
    189, 115, 128, 189, 115, 167, 189, 115, 224, 126, 114, 86,  255, 255, 255, 255, 142, 66,
    173, 88,  236, 133, 221, 76,  173, 159, 0,   76,  126, 66,  162, 255, 5,   3,   2};
constexpr std::array<uint8_t, TABLE_ENTRIES> japan_tables = {
    189, 113, 200, 189, 113, 239, 189, 114, 40,  126, 112, 158, 255, 255, 255, 255, 142, 66,
    178, 88,  236, 133, 221, 76,  173, 159, 0,   76,  126, 66,  167, 255, 5,   3,   0};

Mcu world{world_tables.data(), {0, 32, 16, 0}};
Mcu japan{japan_tables.data(), {0, 32, 16, 0}};

void mcu_command(Mcu& m, uint8_t v) {
    raise_cpu_interrupt(0, 2);  // the 6809's FIRQ
    if (m.division == 1) {
        m.dividend = v;
        m.answer = v;
        m.division = 2;
        return;
    }
    if (m.division == 2) {
        // No divisor: the answer reads as all ones.
        m.answer = v ? static_cast<uint8_t>(m.dividend / v) : 0xFF;
        m.division = 0;
        return;
    }
    switch (v) {
        case 1:
        case 2:
        case 3:
            m.table = v;
            m.index = m.table_start[v];
            m.answer = m.tables[m.index++];
            break;
        case 4:
            m.answer = 4;
            m.division = 1;
            break;
        case 6:
            // Past the last entry of table 1 the answer stays as it is.
            if (m.table && m.index < TABLE_ENTRIES) m.answer = m.tables[m.index++];
            break;
        default: break;
    }
}

Mcu* current = &world;

void get_tile_info(int col, int row) {
    const int o = 32 * row + 31 - col;
    const uint8_t attr = colorram[o];
    const GraphicsSet* gfx = Machine->gfx[0];
    const uint32_t code = (videoram[o] + 256u * (attr & 7)) % static_cast<uint32_t>(gfx->total_elements);
    tile_info_set(gfx, code, static_cast<uint32_t>(((attr & 0x10) >> 3) | ((attr & 0x20) >> 5)));
    tile_info.flags = tile_split(attr >> 7);
    tile_info.priority = 0;
}

void cell_write(uint8_t* ram, uint32_t offset, uint32_t data) {
    if (!ram || offset >= 0x400 || ram[offset] == static_cast<uint8_t>(data)) return;
    ram[offset] = static_cast<uint8_t>(data);
    if (bg_tilemap) tilemap_invalidate_tile(bg_tilemap, 31 - static_cast<int>(offset & 31), static_cast<int>(offset >> 5));
}

}  // namespace

void sidepckt_reset_state() {
    for (Mcu* m : {&world, &japan}) m->answer = m->dividend = 0, m->division = m->table = m->index = 0;
    latch_300c = 0;
}

void sidepckt_sound_command_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, 2);  // the 6502's NMI
}

void sidepckt_ym3526_irq(int32_t state) { drive_irq_line(1, 0, state); }

void sidepckt_300c_w(uint32_t, uint32_t data) { latch_300c = static_cast<uint8_t>(data); }

uint32_t sidepckt_mcu_r(uint32_t) { return current->answer; }

void sidepckt_mcu_w(uint32_t, uint32_t data) {
    current = &world;
    mcu_command(world, static_cast<uint8_t>(data));
}

void sidepctj_mcu_w(uint32_t, uint32_t data) {
    current = &japan;
    mcu_command(japan, static_cast<uint8_t>(data));
}

void sidepckt_videoram_w(uint32_t offset, uint32_t data) { cell_write(videoram, offset, data); }
void sidepckt_colorram_w(uint32_t offset, uint32_t data) { cell_write(colorram, offset, data); }

void sidepckt_palette_from_prom(uint8_t* palette, uint16_t*, const uint8_t* color_prom) {
    for (int i = 0; i < 256; i++) {
        const uint8_t a = color_prom[i], b = color_prom[256 + i];
        palette[3 * i + 0] = prom_level4(a >> 4);
        palette[3 * i + 1] = prom_level4(a);
        palette[3 * i + 2] = prom_level4(b);
    }
}

int32_t sidepckt_video_start() {
    bg_tilemap = tilemap_new(get_tile_info, TILEMAP_SPLIT, 8, 8, 32, 32);
    if (!bg_tilemap) return 1;
    bg_tilemap->transmask[0] = 0xFF;
    bg_tilemap->transmask[1] = 0x01;
    return 0;
}

void sidepckt_draw_screen(Bitmap* bitmap, int32_t) {
    if (!bg_tilemap || !videoram || !colorram) return;
    tilemap_fetch_tiles(nullptr);
    tilemap_paint_tiles(nullptr);
    tilemap_copy_to_bitmap(bitmap, bg_tilemap, TILEMAP_BACK);
    const ClipRect& visible = Machine->drv->visible_area;
    for (int32_t offs = 0; spriteram && offs + 3 < spriteram_size && offs < 256; offs += 4) {
        const uint8_t* s = spriteram + offs;
        const uint8_t a = s[1];
        const uint32_t code = s[3] + 256u * (a & 3);
        for (int dx : {-2, -258})
            drawgfx(bitmap, Machine->gfx[1], code, a >> 4, (a >> 3) & 1, (a >> 2) & 1, s[2] + dx, s[0], &visible,
                    TRANSPARENCY_ONE_PEN, 0);
    }
    tilemap_copy_to_bitmap(bitmap, bg_tilemap, 0x40);
}
