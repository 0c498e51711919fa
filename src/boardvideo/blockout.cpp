// Block Out board. The 68000's RAMs hold host words. Each plane word holds
// two pixels, the left one in its high byte; the overlay holds eight
// pixels a word in its low byte, the leftmost in bit 7.
#include "boardvideo/blockout.h"

#include <cstring>

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/cpuexec.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/sndintrf.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/word_ram.h"

// Keeps a composed picture of the two planes up to date as the CPU writes, and lays the one-bit
// overlay over it at each frame. A plane write that changes a word goes through update_pixels into
// blockout_temp_bitmap. blockout_video_update repaints that bitmap in full only after a palette
// change or a fresh start, copies it to the screen and then draws the overlay there, so the kept
// picture never holds overlay pixels.
uint8_t* blockout_videoram = nullptr;
uint8_t* blockout_frontvideoram = nullptr;
Bitmap* blockout_temp_bitmap = nullptr;

namespace {

constexpr uint32_t VIDEO_BYTES = 0x40000;
constexpr uint32_t FRONT_BYTES = 0x8000;
constexpr uint32_t PALETTE_BYTES = 0x400;
// A plane is 256 lines of 512 bytes, so the back one starts where the front one ends.
constexpr uint32_t BACK_PLANE = 0x20000;
// The bitmap starts unpainted: the first update draws every pixel.
bool redraw_all = true;

// The high half of data masks the bits to keep, the low half brings the new ones: old 0x1234 with
// data 0xFF000056 gives 0x1256. Byte writes thus leave the other byte of the word alone.
uint16_t masked(uint16_t old, uint32_t data) { return static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF)); }

uint32_t pen(uint32_t n) { return Machine->pens ? Machine->pens[n] : n; }

// Pixels x, x + 1 of line y: the front plane's, or the back plane's where
// the front is 0. Nothing is drawn outside the visible area.
void update_pixels(int x, int y) {
    const ClipRect& v = Machine->drv->visible_area;
    if (!blockout_temp_bitmap || x < v.min_x || x > v.max_x || y < v.min_y || y > v.max_y) return;
    const uint32_t at = uint32_t(y) * 512 + uint32_t(x);
    const uint16_t f = word_ram_get(blockout_videoram, VIDEO_BYTES, at);
    const uint16_t b = word_ram_get(blockout_videoram, VIDEO_BYTES, at + BACK_PLANE);
    // Front pixels use pens 1-255, back pixels pens 256-511. With f = 0x0500 and b = 0x1234 the
    // left pixel gets pen 5 and the right one 256 + 0x34 = 308.
    pixel_plot_current(blockout_temp_bitmap, x, y, pen((f >> 8) ? (f >> 8) : 256u + (b >> 8)));
    if (x + 1 <= v.max_x)
        pixel_plot_current(blockout_temp_bitmap, x + 1, y, pen((f & 0xFF) ? (f & 0xFFu) : 256u + (b & 0xFFu)));
}

// The four weights add up to 255, so a nibble of 15 gives full brightness; 5 gives 14 + 67 = 81.
uint8_t weigh(uint32_t v) {
    return static_cast<uint8_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1));
}

}  // namespace

// The level falls with each pass of the frame's interrupt loop: 6 at index 0, 5 at index 1.
int32_t blockout_interrupt() { return 6 - interrupt_loop_index(); }

uint32_t blockout_input_r(uint32_t offset) {
    switch (offset) {
        case 0:
        case 2:
        case 4:
        case 6:
        case 8: return read_input_port(int32_t(offset / 2)) & 0xFF;
        default:
            logerror("PC %06x - read input port %06x\n", active_cpu_pc(), 0x100000 + offset);
            return 0;
    }
}

void blockout_sound_command_w(uint32_t offset, uint32_t data) {
    if (offset != 0) return;
    // The latch is filled before the NMI is raised, so the sound CPU's handler finds the new
    // command.
    write_sound_latch1_w(0, data & 0xFF);
    raise_cpu_interrupt(1, z80_core_ops.nmi_int_code);
}

void blockout_ym2151_irq(int32_t state) { drive_irq_line(1, 0, state ? LINE_ASSERT : LINE_CLEAR); }

uint32_t blockout_videoram_r(uint32_t offset) { return word_ram_get(blockout_videoram, VIDEO_BYTES, offset); }

void blockout_videoram_w(uint32_t offset, uint32_t data) {
    offset &= ~1u;
    if (!blockout_videoram || offset + 2 > VIDEO_BYTES) return;
    const uint16_t old = word_ram_get(blockout_videoram, VIDEO_BYTES, offset), v = masked(old, data);
    if (v == old) return;
    std::memcpy(blockout_videoram + offset, &v, 2);
    // Runs after the store because update_pixels reads both planes back from RAM. The masks drop
    // the plane bit: offset 0x20402 in the back plane gives x 2, y 2, the same pixels as 0x402 in
    // the front.
    update_pixels(int(offset & 0x1FF), int((offset >> 9) & 0xFF));
}

uint32_t blockout_frontvideoram_r(uint32_t offset) { return word_ram_get(blockout_frontvideoram, FRONT_BYTES, offset); }

void blockout_frontvideoram_w(uint32_t offset, uint32_t data) {
    offset &= ~1u;
    if (!blockout_frontvideoram || offset + 2 > FRONT_BYTES) return;
    const uint16_t v = masked(word_ram_get(blockout_frontvideoram, FRONT_BYTES, offset), data);
    // Nothing is redrawn here: the overlay is read from RAM afresh at each update.
    std::memcpy(blockout_frontvideoram + offset, &v, 2);
}

void blockout_set_color(int n, uint16_t word) { palette_change_color(n, weigh(word), weigh(word >> 4), weigh(word >> 8)); }

void blockout_palette_ram_w(uint32_t offset, uint32_t data) {
    offset &= ~1u;
    if (!palette_ram || offset + 2 > PALETTE_BYTES) return;
    const uint16_t v = masked(word_ram_get(palette_ram, PALETTE_BYTES, offset), data);
    std::memcpy(palette_ram + offset, &v, 2);
    blockout_set_color(int(offset / 2), v);
}

// Entry 512 follows the 512 entries that the palette RAM can reach.
void blockout_frontcolor_w(uint32_t, uint32_t data) { blockout_set_color(512, static_cast<uint16_t>(data)); }

int32_t blockout_vh_start() {
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    blockout_temp_bitmap = host_bitmap_alloc(Machine->drv->screen_width, Machine->drv->screen_height, depth);
    // A new bitmap holds no picture yet, so the next update must paint it whole.
    redraw_all = true;
    return blockout_temp_bitmap ? 0 : 1;
}

void blockout_vh_stop() {
    if (blockout_temp_bitmap) host_bitmap_free(blockout_temp_bitmap);
    blockout_temp_bitmap = nullptr;
}

void blockout_video_update(Bitmap* bitmap, int32_t) {
    // palette_apply_changes stands first so that it runs on each frame, even when redraw_all alone
    // would force the repaint.
    if (palette_apply_changes() || redraw_all)
        for (int y = 0; y < 256; y++)
            for (int x = 0; x < 320; x += 2) update_pixels(x, y);
    redraw_all = false;
    if (blockout_temp_bitmap)
        bitmap_blit_scrolled(bitmap, blockout_temp_bitmap, 0, nullptr, 0, nullptr, &Machine->drv->visible_area,
                             TRANSPARENCY_OPAQUE, 0);
    const uint32_t overlay = pen(512);
    for (int y = 0; y < 256; y++)
        for (int k = 0; k < 40; k++) {
            // An overlay line takes 128 bytes, of which the first 40 words are shown: 40 x 8 = 320
            // pixels.
            const uint16_t w = word_ram_get(blockout_frontvideoram, FRONT_BYTES, uint32_t(y) * 128 + 2u * uint32_t(k));
            if (!w) continue;
            for (int j = 7; j >= 0; j--)
                if ((w >> j) & 1) pixel_plot_current(bitmap, 8 * k + (7 - j), y, overlay);
        }
}
