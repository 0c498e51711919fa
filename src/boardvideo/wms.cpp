/*
 * Keeps a video RAM of 16-bit words, pixel value in the low byte and palette in the high byte, and
 * converts it line by line into the screen bitmap. The CPU reaches the two bytes through separate
 * windows, while the shift register calls move whole words. Display callbacks, the video update
 * and the end of frame all go through wms_render_to_line, which carries on from wms_next_line, so
 * each band is converted with the state of that moment. Palette writes are stored in palette RAM
 * and spread over the 65536 pens.
 */
#include "boardvideo/wms.h"

#include <cstdlib>
#include <cstring>

#include "boardlogic/wms.h"
#include "core/cpuexec.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/memory.h"
#include "cpu/tms34010/tms34010.h"
#include "video/bitmap.h"
#include "video/palette.h"
#include "video/paletteram.h"

uint16_t* wms_videoram = nullptr;
uint8_t* wms_cmos = nullptr;
int32_t wms_next_line = 0;
uint8_t wms_draw_state = 1;

namespace {

// Taken from the size at allocation, because wms_videoram_size can change afterwards without the
// memory growing. It is 0 while nothing is allocated, so the CPU window's bounds checks also cover
// a null video RAM.
uint32_t videoram_pixels = 0;   // pixels in wms_videoram
uint8_t* own_palette = nullptr; // the palette RAM this start allocated
uint32_t cmos_bytes = 0;
uint32_t palette_bytes = 0;

constexpr uint32_t ROW = 512;
constexpr uint32_t SCREEN_WRAP = 0x40000;   // the display wraps at 512 rows
constexpr uint32_t ERASE_ROW = 0x3FC00;     // row 510

// The high half of data marks the bits to keep and the low half is ORed in: old 0x1234 with data
// 0xFF000056 gives 0x1200 | 0x56 = 0x1256.
uint16_t masked(uint16_t old, uint32_t data) {
    return static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF));
}

int32_t start(uint32_t cmos_size, uint32_t palette_size) {
    wms_video_stop();
    palette_ram = nullptr;  // another board's pointer, not ours to free
    wms_cmos = static_cast<uint8_t*>(std::calloc(cmos_size, 1));
    if (!wms_cmos) {
        logerror("smashtv: Couldn't Alloc CMOS RAM\n");
        return 1;
    }
    palette_ram = own_palette = static_cast<uint8_t*>(std::calloc(palette_size, 1));
    if (!palette_ram) {
        logerror("smashtv: Couldn't Alloc color RAM\n");
        wms_video_stop();
        return 1;
    }
    wms_videoram = static_cast<uint16_t*>(std::calloc(static_cast<size_t>(wms_videoram_size), 1));
    if (!wms_videoram) {
        logerror("smashtv: Couldn't Alloc video RAM\n");
        wms_video_stop();
        return 1;
    }
    cmos_bytes = cmos_size;
    palette_bytes = palette_size;
    videoram_pixels = static_cast<uint32_t>(wms_videoram_size) / 2;
    wms_next_line = 0;
    wms_draw_state = 1;
    return 0;
}

}  // namespace

int32_t wms_video_start() {
    // The size still holds the game before's: the Mortal Kombat boards' machine
    // start, which comes after this, sets 1 MB. This board has 512 KB.
    wms_videoram_size = 0x80000;
    return start(0x8000, 0x4000);
}
int32_t wms_video_start2() {
    wms_videoram_size = 0x100000;
    return start(0x10000, 0x20000);
}

void wms_video_stop() {
    std::free(wms_cmos);
    std::free(wms_videoram);
    // Cleared only while it still points at this board's buffer, since another board may have put
    // its own pointer there.
    if (own_palette && palette_ram == own_palette) palette_ram = nullptr;
    std::free(own_palette);
    own_palette = nullptr;
    wms_cmos = nullptr;
    wms_videoram = nullptr;
    videoram_pixels = cmos_bytes = palette_bytes = 0;
}

uint32_t wms_cmos_size() { return cmos_bytes; }

// ---------------------------------------------------------------------------
// The CPU window.

uint32_t wms_bitmap_r(uint32_t offset) {
    if (offset + 1 >= videoram_pixels) return 0;
    // Two neighbouring pixels make one CPU word, the first in its low byte: pixel values 0x12 and
    // 0x34 read as 0x3412.
    return (wms_videoram[offset] & 0xFF) | (wms_videoram[offset + 1] & 0xFF) << 8;
}

uint32_t wms_colormap_r(uint32_t offset) {
    if (offset + 1 >= videoram_pixels) return 0;
    return (wms_videoram[offset] >> 8) | (wms_videoram[offset + 1] & 0xFF00);
}

void wms_colormap_w(uint32_t offset, uint32_t data) {
    if (offset + 1 >= videoram_pixels) return;
    const uint16_t w = masked(static_cast<uint16_t>(wms_colormap_r(offset)), data);
    wms_videoram[offset] = static_cast<uint16_t>((wms_videoram[offset] & 0xFF) | (w & 0xFF) << 8);
    wms_videoram[offset + 1] = static_cast<uint16_t>((wms_videoram[offset + 1] & 0xFF) | (w & 0xFF00));
}

void wms_bitmap_w(uint32_t offset, uint32_t data) {
    if (offset + 1 >= videoram_pixels) return;
    const uint16_t w = masked(static_cast<uint16_t>(wms_bitmap_r(offset)), data);
    wms_videoram[offset] = static_cast<uint16_t>((wms_videoram[offset] & 0xFF00) | (w & 0xFF));
    wms_videoram[offset + 1] = static_cast<uint16_t>((wms_videoram[offset + 1] & 0xFF00) | (w >> 8));
    // The CPU sends pixel values only, so the palette bytes of the pair are set here from the DMA
    // palette word.
    wms_colormap_w(offset, (data & 0xFFFF0000) | wms_dma_palette_word());
}

// ---------------------------------------------------------------------------
// Palette.

void wms_set_pen(uint32_t index, uint32_t colour) {
    if (!Machine->pens || !pen_table || index > 0xFFFF) return;
    // At 16-bit depth the 15-bit colour indexes pen_table directly; otherwise it is cut to 3 red,
    // 3 green and 2 blue bits, so 0x7C1F becomes 0xE3.
    uint32_t cube;
    if (Machine->color_depth == 16)
        cube = colour & 0x7FFF;
    else
        cube = ((colour >> 7) & 0xE0) | ((colour >> 5) & 0x1C) | ((colour >> 3) & 0x03);
    Machine->pens[index] = pen_table[cube];
    // The colour itself too, so that the core's own pen recalculation
    // arrives at the same pen.
    if (palette_rgb) {
        const uint32_t r = (colour >> 10) & 31, g = (colour >> 5) & 31, b = colour & 31;
        uint8_t* c = palette_rgb + 3 * index;
        // Repeating the top bits at the bottom stretches 0-31 over 0-255: 31 becomes 255 and 16
        // becomes 132.
        c[0] = static_cast<uint8_t>(r << 3 | r >> 2);
        c[1] = static_cast<uint8_t>(g << 3 | g >> 2);
        c[2] = static_cast<uint8_t>(b << 3 | b >> 2);
    }
}

namespace {
// Stores the masked word and returns it; false when outside palette RAM.
bool palette_store(uint32_t offset, uint32_t data, uint32_t words, uint32_t* word_index, uint16_t* value) {
    const uint32_t i = offset >> 1;
    // The word must lie inside the handler's own range and also inside the palette RAM allocated,
    // which differs between the two starts.
    if (!palette_ram || i >= words || 2 * i + 1 >= palette_bytes) return false;
    uint8_t* p = palette_ram + 2 * i;
    const uint16_t v = masked(static_cast<uint16_t>(p[0] | p[1] << 8), data);
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    *word_index = i;
    *value = v;
    return true;
}
}  // namespace

void wms_palette_64k_w(uint32_t offset, uint32_t data) {
    uint32_t i;
    uint16_t v;
    if (palette_store(offset, data, 0x10000, &i, &v)) wms_set_pen(i, v);
}

void wms_palette_8k_w(uint32_t offset, uint32_t data) {
    uint32_t i;
    uint16_t v;
    if (!palette_store(offset, data, 0x2000, &i, &v)) return;
    // The palette repeats every 0x2000 pens, so word 5 sets pens 0x0005, 0x2005 and on to 0xE005.
    for (uint32_t k = 0; k < 8; k++) wms_set_pen(i | k << 13, v);
}

void wms_palette_4k_w(uint32_t offset, uint32_t data) {
    uint32_t i;
    uint16_t v;
    if (!palette_store(offset, data, 0x1000, &i, &v)) return;
    // Word bits 6 and 7 move up to pen bits 14 and 15, and k fills bits 6, 7, 12 and 13: word
    // 0x0C5 sets 16 pens from 0xC005 to 0xF0C5.
    for (uint32_t k = 0; k < 16; k++)
        wms_set_pen((i & 0xF3F) | (i & 0xC0) << 8 | (k & 3) << 6 | (k & 0xC) << 10, v);
}

void wms_palette_256_w(uint32_t offset, uint32_t data) {
    uint32_t i;
    uint16_t v;
    if (!palette_store(offset, data, 0x100, &i, &v)) return;
    // The low digit stays and the high one moves to the top: word 0x3A sets pens 0x300A, 0x301A
    // and on to 0x3FFA.
    for (uint32_t k = 0; k < 256; k++) wms_set_pen((i & 0xF) | (i >> 4) << 12 | k << 4, v);
}

namespace {
void install_palette(uint32_t start, uint32_t end, mem_write_handler handler) {
    install_new_write_handler(0, start, end, handler);
    install_new_read_handler(0, start, end, read_palette_ram_word_r);
}
}  // namespace

void wms_install_palette_64k() { install_palette(0x300000, 0x31FFFF, wms_palette_64k_w); }
void wms_install_palette_8k() { install_palette(0x300000, 0x303FFF, wms_palette_8k_w); }
void wms_install_palette_4k() { install_palette(0x302000, 0x303FFF, wms_palette_4k_w); }
void wms_install_palette_256() { install_palette(0x303E00, 0x303FFF, wms_palette_256_w); }

// ---------------------------------------------------------------------------
// Conversion into the bitmap.

void wms_render_to_line(int32_t last) {
    const ClipRect& area = Machine->drv->visible_area;
    if (wms_next_line > area.max_y) return;
    if (wms_next_line < area.min_y) wms_next_line = area.min_y;
    if (last < wms_next_line || !wms_videoram) return;

    // The register holds the row inverted in bits 4 to 12: 0xFFEC gives row 1. It is read at each
    // call, so lines converted earlier keep the start they had.
    const uint32_t start = (~tms34010_read_cpu_dpystart(0) & 0x1FF0) >> 4;
    uint32_t offset = ((static_cast<uint32_t>(wms_next_line - area.min_y) + start) * ROW) & (SCREEN_WRAP - 1);
    const uint32_t width = static_cast<uint32_t>(area.max_x) + 1 > ROW ? ROW : static_cast<uint32_t>(area.max_x) + 1;
    Bitmap* bitmap = Machine->scrbitmap;
    const uint16_t* pens = Machine->pens;
    const bool direct = Machine->orientation == 0;

    for (int32_t line = wms_next_line; line <= last; line++) {
        uint16_t* src = wms_videoram + offset;
        if (wms_draw_state && bitmap && pens && line < bitmap->height) {
            const uint32_t w = width > static_cast<uint32_t>(bitmap->width) ? static_cast<uint32_t>(bitmap->width) : width;
            if (direct && bitmap->depth == 16) {
                uint16_t* dst = reinterpret_cast<uint16_t*>(bitmap->line[line]);
                for (uint32_t x = 0; x < w; x++) dst[x] = pens[src[x]];
            } else if (direct) {
                uint8_t* dst = bitmap->line[line];
                for (uint32_t x = 0; x < w; x++) dst[x] = static_cast<uint8_t>(pens[src[x]]);
            } else {
                for (uint32_t x = 0; x < w; x++) pixel_plot_current(bitmap, static_cast<int>(x), line, pens[src[x]]);
            }
        }
        // Must follow the conversion, or the row would be lost before it is shown. It also runs
        // while drawing is off, so video RAM is erased on frames that are not drawn.
        if (wms_autoerase) std::memcpy(src, wms_videoram + ERASE_ROW, width * sizeof(uint16_t));
        offset = (offset + ROW) & (SCREEN_WRAP - 1);
    }
    wms_next_line = last + 1;
}

void wms_video_update(Bitmap*, int32_t full_refresh) {
    // palette_apply_changes stands first so that it runs on a full refresh too. Either case
    // converts again from the top line.
    if (palette_apply_changes() || full_refresh) wms_next_line = 0;
    wms_render_to_line(Machine->drv->visible_area.max_y);
    wms_next_line = 0;
    wms_draw_state = 2;
}

void wms_end_of_frame() {
    // State 2 means the update has handled this frame, and it goes back to 1. Without an update
    // the remaining lines are converted here and state 1 drops to 0, after which rows are no
    // longer drawn until an update sets 2 again.
    if (wms_draw_state == 2) {
        wms_draw_state = 1;
    } else {
        wms_render_to_line(Machine->drv->visible_area.max_y);
        wms_next_line = 0;
        if (wms_draw_state) wms_draw_state--;
    }
    if (wms_autoerase_off_each_frame) wms_autoerase = 0;
}

// ---------------------------------------------------------------------------
// TMS34010 callbacks.

void wms_display_interrupt(int32_t scanline) { wms_render_to_line(scanline); }
void wms_display_addr_changed(uint32_t, int32_t, int32_t scanline) { wms_render_to_line(scanline); }

namespace {
constexpr uint32_t SHIFTREG_PIXELS = 1024;
}

void wms_to_shiftreg(uint32_t bit_address, uint16_t* buffer) {
    // Each pixel takes 8 bits of address, so bit address 0x1000 is pixel 512, the start of row 1.
    const uint32_t at = bit_address >> 3;
    if (!wms_videoram || at >= videoram_pixels) return;
    // A transfer near the end of video RAM is cut short, and the rest of the buffer keeps its old
    // contents.
    const uint32_t n = videoram_pixels - at < SHIFTREG_PIXELS ? videoram_pixels - at : SHIFTREG_PIXELS;
    std::memcpy(buffer, wms_videoram + at, n * sizeof(uint16_t));
}

void wms_from_shiftreg(uint32_t bit_address, uint16_t* buffer) {
    const uint32_t at = bit_address >> 3;
    if (!wms_videoram || at >= videoram_pixels) return;
    const uint32_t n = videoram_pixels - at < SHIFTREG_PIXELS ? videoram_pixels - at : SHIFTREG_PIXELS;
    std::memcpy(wms_videoram + at, buffer, n * sizeof(uint16_t));
}
