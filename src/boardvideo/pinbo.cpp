// Pinbo board: the sound command, the coin NMI, the flip register, the PROM
// palette and the frame.
#include "boardvideo/pinbo.h"

#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/sndintrf.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

namespace {

// A command write latches a byte and interrupts the sound CPU, and the interrupt routine gives the
// game CPU its regular IRQ and its coin NMIs. Each frame repaints the dirty cells in a cached
// bitmap, copies it and adds the sprites. The flips are shared by both layers, and changing one
// invalidates the whole cache.
int flip_x = 0, flip_y = 0;
int cells_redrawn = 0;

// The weights add up to 255, so 15 gives full brightness; 5 gives 14 + 67 = 81.
uint8_t level4(int v) { return static_cast<uint8_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1)); }

}  // namespace

void pinbo_sound_command_w(uint32_t, uint32_t data) {
    // The latch is filled before the interrupt, so the handler finds the new command.
    write_sound_latch1_w(0, data);
    raise_cpu_interrupt(1, z80_core_ops.irq_int_code);
}

int32_t pinbo_interrupt() {
    // Slice 0 of a frame gives the IRQ. The later slices poll port 3, where bit 4 or bit 5 is
    // enough for an NMI.
    if (interrupt_loop_index() != 0) return (read_input_port(3) & 0x30) ? interrupt_gen_nmi() : interrupt_gen_none();
    return interrupt_gen_irq();
}

void pinbo_flipscreen_w(uint32_t, uint32_t data) {
    const int fx = data & 1, fy = (data >> 1) & 1;
    // Repeated writes of the same value return here and cost no full repaint.
    if (fx == flip_x && fy == flip_y) return;
    flip_x = fx;
    flip_y = fy;
    generic_mark_all_dirty();
}

void pinbo_palette_init(uint8_t* palette, uint16_t*, const uint8_t* p) {
    for (int i = 0; i < 256; i++) {
        palette[3 * i] = level4(p[i]);
        palette[3 * i + 1] = level4(p[256 + i]);
        palette[3 * i + 2] = level4(p[512 + i]);
    }
}

void pinbo_video_update(Bitmap* bitmap, int32_t) {
    const ClipRect& visible = Machine->drv->visible_area;
    cells_redrawn = 0;
    // The 0x400 limit keeps the row within 0-31 even if the video RAM is larger.
    for (int n = 0; videoram && colorram && video_dirty_cells && n < videoram_size && n < 0x400; n++) {
        if (!video_dirty_cells[n]) continue;
        video_dirty_cells[n] = 0;
        cells_redrawn++;
        const int col = n & 31, row = n >> 5;
        const uint8_t c = colorram[n];
        drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[n] + ((c & 0x70u) << 5), c & 15, flip_x, flip_y,
                8 * (flip_x ? 31 - col : col), 8 * (flip_y ? 31 - row : row), &visible, TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 0, nullptr, 0, nullptr, &visible, TRANSPARENCY_OPAQUE, 0);
    for (int offs = spriteram_size - 4; spriteram && offs >= 0; offs -= 4) {
        const uint8_t* s = spriteram + offs;
        // Bytes s[1] = 0x85 and s[2] = 0x13 give 0x05 | 0x40 | 0x80 = tile 0xC5, in colour 3 and
        // flipped vertically.
        const uint32_t tile = (s[1] & 0x3Fu) | 0x40u | ((s[2] & 0x30u) << 3);
        const int fx = ((s[1] >> 6) & 1) ^ flip_x, fy = ((s[1] >> 7) & 1) ^ flip_y;
        // The y byte counts upwards from the bottom, so flipping 240 - s[0] gives back s[0]. The
        // loop runs backwards, leaving the entry at offset 0 on top.
        drawgfx(bitmap, Machine->gfx[1], tile, s[2] & 15, fx, fy, flip_x ? 240 - s[3] : s[3],
                flip_y ? s[0] : 240 - s[0], &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}

void pinbo_reset_state() {
    flip_x = flip_y = 0;
    cells_redrawn = 0;
}
int pinbo_cells_redrawn() { return cells_redrawn; }
