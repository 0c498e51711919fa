// Express Raider board: see the header.
#include "boardvideo/exprraid.h"

#include <cstring>

#include "core/cpuint.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/prom_colours.h"

uint8_t* exprraid_bg_registers = nullptr;
int32_t exprraid_coin_latch = 0;

void exprraid_reset_state() { exprraid_coin_latch = 0; }

uint32_t exprraid_vblank_r(uint32_t) {
    const uint32_t v = read_input_port(0);
    if (v & 0x02) suspend_active_cpu_for_timeslice();
    return v;
}

uint32_t exprraid_2800_r(uint32_t) {
    const uint8_t* ram = memory_region_base(MEMREGION_CPU1);
    return ram && memory_region_size(MEMREGION_CPU1) > 0x02A9 ? ram[0x02A9] : 0xFF;
}

uint32_t exprraid_2801_r(uint32_t) { return 2; }

void exprraid_sound_command_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, 4);  // the 6809's NMI
}

void exprraid_ym3526_irq(int32_t state) { drive_irq_line(1, 0, state); }

// One NMI per coin (port 3 bits 6-7, active low).
int32_t exprraid_interrupt() {
    if ((read_input_port(3) & 0xC0) == 0xC0) {
        exprraid_coin_latch = 0;
        return interrupt_gen_none();
    }
    if (exprraid_coin_latch) return interrupt_gen_none();
    exprraid_coin_latch = 1;
    return interrupt_gen_nmi();
}

// The first 32 KB of the tile ROM spread over 64 KB, each 4 KB block twice.
void exprraid_gfx_expand() {
    uint8_t* gfx = memory_region_base(MEMREGION_GFX3);
    if (!gfx || memory_region_size(MEMREGION_GFX3) < 0x10000) return;
    for (int k = 7; k >= 0; k--) {
        std::memmove(gfx + 0x1000 * (2 * k + 1), gfx + 0x1000 * k, 0x1000);
        std::memmove(gfx + 0x1000 * (2 * k), gfx + 0x1000 * k, 0x1000);
    }
}

void exprraid_patch_vblank_reads(uint8_t* rom, uint32_t size) {
    for (uint32_t i = 0; i + 4 <= size; i++)
        if (rom[i] == 0x4B && rom[i + 1] == 0x00 && rom[i + 2] == 0x29 && rom[i + 3] == 0x02) rom[i] = 0xA5, rom[i + 1] = 0xFF;
}

void exprraid_game_init() {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    if (rom && memory_region_size(MEMREGION_CPU1) >= 0x10000) {
        rom[0xFFFA] = rom[0xFFF7];
        rom[0xFFFB] = rom[0xFFF6];
        rom[0xFFFC] = rom[0xFFF1];
        rom[0xFFFD] = rom[0xFFF0];
        rom[0xFFFE] = rom[0xFFF3];
        rom[0xFFFF] = rom[0xFFF2];
    }
    wexpress_game_init();
}

void wexpress_game_init() {
    exprraid_gfx_expand();
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    const int64_t size = memory_region_size(MEMREGION_CPU1);
    if (rom) exprraid_patch_vblank_reads(rom, static_cast<uint32_t>(size < 0x10000 ? size : 0x10000));
}

void wexpresb_game_init() { exprraid_gfx_expand(); }

void exprraid_palette_from_prom(uint8_t* palette, uint16_t*, const uint8_t* color_prom) {
    for (int i = 0; i < 256; i++) {
        palette[3 * i + 0] = prom_level4(color_prom[i]);
        palette[3 * i + 1] = prom_level4(color_prom[256 + i]);
        palette[3 * i + 2] = prom_level4(color_prom[512 + i]);
    }
}

namespace {

void draw_background(Bitmap* bitmap, bool priority_only) {
    const uint8_t* map = memory_region_base(MEMREGION_GFX4);
    if (!map || memory_region_size(MEMREGION_GFX4) < 0x8000) return;
    const uint8_t* r = exprraid_bg_registers;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int i = 255; i >= 0; i--) {
        int y = 16 * (i >> 4) - r[4];
        const bool lower = y < -7;
        if (lower) y += 256;
        int x = 16 * (i & 15) - (lower ? r[6] : r[5]);
        const bool right = x < -7;
        if (right) x += 256;
        const int page = r[(lower ? 2 : 0) | (right ? 1 : 0)] & 0x3F;
        const uint8_t code = map[page * 256 + i];
        const uint8_t attr = map[0x4000 + page * 256 + i];
        if (priority_only && !(attr & 0x80)) continue;
        drawgfx(bitmap, Machine->gfx[2 + (((attr & 3) << 1) | (code >> 7))], code & 0x7Fu, (attr >> 3) & 3u,
                (attr >> 2) & 1, 0, x, y, &visible, TRANSPARENCY_OPAQUE, 0);
    }
}

}  // namespace

void exprraid_draw_screen(Bitmap* bitmap, int32_t) {
    if (!exprraid_bg_registers || !videoram || !colorram || !spriteram) return;
    draw_background(bitmap, false);
    for (int32_t offs = 0; offs + 3 < spriteram_size && offs < 4 * 128; offs += 4) {
        const uint8_t* s = spriteram + offs;
        const uint8_t a = s[1];
        const int x = ((248 - s[2]) & 0xFF) - 8;
        const uint32_t code = s[3] + 256u * ((a >> 5) & 7);
        const uint32_t colour = (a & 3u) | ((a & 8u) >> 1);
        drawgfx(bitmap, Machine->gfx[1], code, colour, (a >> 2) & 1, 0, x, s[0], nullptr, TRANSPARENCY_ONE_PEN, 0);
        if (a & 0x10)
            drawgfx(bitmap, Machine->gfx[1], code + 1, colour, (a >> 2) & 1, 0, x, s[0] + 16, nullptr,
                    TRANSPARENCY_ONE_PEN, 0);
    }
    draw_background(bitmap, true);
    const ClipRect& visible = Machine->drv->visible_area;
    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        const uint8_t c = colorram[i];
        drawgfx(bitmap, Machine->gfx[0], ((c & 7u) << 8) | videoram[i], (c >> 4) & 1u, 0, 0, 8 * (i & 31), 8 * (i >> 5),
                &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}
