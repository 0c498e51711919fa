/*
 * Draws a screen from three layers, back to front: a background cached in the generic temporary
 * bitmap, a foreground and sprites drawn straight onto the screen. The port handlers only store
 * scroll and flip values in the shared sauro state, and sauro_video_update reads them on its next
 * run. The background redraws just its dirty cells, so whatever changes how a cached cell looks
 * must mark it dirty, as the flip handler does. Two more handlers pass command bytes through a
 * latch to the sound side, and an interrupt routine serves the second CPU.
 */
#include "boardvideo/sauro.h"

#include <cstring>

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

SauroState sauro;
uint8_t* sauro_fg_videoram = nullptr;
uint8_t* sauro_fg_colorram = nullptr;

void sauro_reset_for_test() { sauro = SauroState{}; }

void sauro_game_init() {
    uint8_t* ram = memory_region_base(MEMREGION_CPU1);
    // The clear below ends at 0xE0FF, so a region shorter than 0xE100 bytes is left untouched.
    if (!ram || memory_region_size(MEMREGION_CPU1) < 0xE100) return;
    std::memset(ram + 0xE000, 0, 0x100);
    ram[0xE000] = 1;
}

// Forcing bit 7 makes even command 0 arrive as a non-zero byte, 0x80.
void sauro_sound_command_w(uint32_t, uint32_t data) { write_sound_latch1_w(0, data | 0x80); }

uint32_t sauro_sound_command_r(uint32_t) {
    // The value must be taken before the latch is cleared, or the command would be lost.
    const uint32_t value = read_sound_latch1_r(0);
    clear_sound_latch1_w(0, 0);
    return value;
}

int32_t sauro_sound_interrupt() {
    // One call serves both interrupts: the NMI is raised here and the IRQ code goes back to the
    // caller.
    raise_cpu_interrupt(1, z80_core_ops.nmi_int_code);
    return z80_core_ops.irq_int_code;
}

void sauro_scroll_bg_w(uint32_t, uint32_t data) { sauro.scroll_bg = static_cast<uint8_t>(data); }

// The foreground scroll's low three bits pass through a small permutation
// on the board, another one when the screen is flipped.
void sauro_scroll_fg_w(uint32_t, uint32_t data) {
    static constexpr uint8_t normal[8] = {2, 1, 4, 3, 6, 5, 0, 7};
    static constexpr uint8_t flipped[8] = {0, 7, 2, 1, 4, 3, 6, 5};
    const uint8_t* t = sauro.flip ? flipped : normal;
    // Writing 0x0A stores 0x0C normally (2 becomes 4) and 0x0A when flipped. The table is chosen
    // at write time, so a later flip leaves the stored scroll as it is.
    sauro.scroll_fg = static_cast<uint8_t>(t[data & 7] | (data & 0xF8));
}

void sauro_flip_screen_w(uint32_t, uint32_t data) {
    if (data == sauro.flip) return;
    sauro.flip = static_cast<uint8_t>(data);
    // Cached cells were drawn in the old orientation and position, so each has to be drawn again.
    if (video_dirty_cells && videoram_size > 0) std::memset(video_dirty_cells, 1, static_cast<size_t>(videoram_size));
}

void sauro_palette_init(uint8_t* palette, uint16_t*, const uint8_t* prom) {
    auto level = [](uint8_t v) {
        // The weights add up to 255, so 15 gives full brightness and 5 gives 14 + 67 = 81.
        return static_cast<uint8_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1));
    };
    for (int i = 0; i < 1024; i++) {
        palette[3 * i + 0] = level(prom[i]);
        palette[3 * i + 1] = level(prom[1024 + i]);
        palette[3 * i + 2] = level(prom[2048 + i]);
    }
}

void sauro_video_update(Bitmap* bitmap, int32_t) {
    if (!videoram || !colorram || !video_dirty_cells || !video_temp_bitmap || !sauro_fg_videoram ||
        !sauro_fg_colorram || !spriteram)
        return;
    const ClipRect* clip = &Machine->drv->visible_area;
    const bool f = sauro.flip != 0;
    const int cells = videoram_size < 1024 ? videoram_size : 1024;

    if (const GraphicsSet* g = Machine->gfx[1]) {
        for (int i = 0; i < cells; i++) {
            if (!video_dirty_cells[i]) continue;
            video_dirty_cells[i] = 0;
            const uint8_t a = colorram[i];
            // Cells run down the columns: cell 33 is column 1, row 1, at (8, 8).
            int x = (i >> 5) * 8, y = (i & 31) * 8;
            if (f) x = 248 - x, y = 248 - y;
            // Attribute 0x2B with code byte 0x10 gives tile 0x310, colour 2, mirrored in x.
            drawgfx(video_temp_bitmap, g, ((a & 7u) << 8) | videoram[i], a >> 4, ((a >> 3) & 1) ^ f, f, x, y, nullptr,
                    TRANSPARENCY_OPAQUE, 0);
            sauro.tiles_drawn++;
        }
    }
    const int scroll = f ? sauro.scroll_bg : -sauro.scroll_bg;
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 1, &scroll, 0, nullptr, clip, TRANSPARENCY_OPAQUE, 0);

    if (const GraphicsSet* g = Machine->gfx[0]) {
        for (int i = 0; i < 1024; i++) {
            const uint8_t a = sauro_fg_colorram[i];
            const uint32_t code = sauro_fg_videoram[i] + 256u * (a & 7);
            if (code == 25) continue;  // the blank the game fills the layer with
            // The mask wraps a column that scrolls off the left round to the right: column 0 with
            // scroll 3 lands at 253.
            int x = (((i >> 5) * 8) - sauro.scroll_fg) & 0xFF, y = (i & 31) * 8;
            if (f) x = 248 - x, y = 248 - y;
            drawgfx(bitmap, g, code, a >> 4, ((a >> 3) & 1) ^ f, f, x, y, clip, TRANSPARENCY_ONE_PEN, 0);
        }
    }

    const GraphicsSet* g = Machine->gfx[2];
    if (!g) return;
    for (int offs = 3; offs + 3 < spriteram_size && offs < spriteram_size - 1; offs += 4) {
        const uint8_t b0 = spriteram[offs], b1 = spriteram[offs + 1], b2 = spriteram[offs + 2],
                      b3 = spriteram[offs + 3];
        if (b0 == 248) continue;
        int x;
        // Bit 3 tells the two screen edges apart. With it set, 250 means -6, partly off the left;
        // with it clear, a position below 64 is not drawn.
        if (b3 & 0x08)
            x = b2 > 192 ? b2 - 256 : b2;
        else if (b2 < 64)
            continue;
        else
            x = b2;
        const int sx = f ? (-x - 21) & 0xFF : x, sy = f ? b0 + 4 : 236 - b0;
        drawgfx(bitmap, g, b1 + 256u * (b3 & 3), b3 >> 4, ((b3 >> 2) & 1) ^ f, f, sx, sy, clip, TRANSPARENCY_ONE_PEN, 0);
    }
}
