// Millipede and Qwak video: see the header.
#include "boardvideo/milliped.h"

#include <cstddef>
#include <cstring>

#include "core/driver.h"
#include "core/machine.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

uint8_t* milliped_color_register_ram = nullptr;

namespace {

// Keeps objects out of the 8 pixel columns at either side of a 256-pixel line.
const ClipRect object_clip = {8, 247, 0, 239};

// The sum of the weights of the bits that are 0.
uint8_t gun(uint8_t data, int first_bit, int bits, const int* weights) {
    int v = 0;
    for (int k = 0; k < bits; k++)
        if (!(data & (1 << (first_bit + k)))) v += weights[k];
    return static_cast<uint8_t>(v);
}

// All three bits at 0 add up to 255; the two-bit gun reaches 222 at most.
constexpr int three[3] = {33, 71, 151};
constexpr int two[2] = {71, 151};

void store(uint32_t offset, uint32_t data) {
    // Without register RAM only the stored copy is lost; the callers still change the palette.
    if (milliped_color_register_ram) milliped_color_register_ram[offset] = static_cast<uint8_t>(data);
}

// Step 1 of both updates: a palette change repaints the whole playfield.
bool begin_frame(int32_t full_refresh) {
    if (!videoram || !video_dirty_cells || !Machine->pens) return false;
    palette_reset_used_colors();
    // Every colour is marked as in use after the reset and before the changes are applied, because
    // the cells left undrawn this frame still show theirs.
    if (colors_in_use)
        std::memset(colors_in_use, COLOR_USE_VISIBLE | COLOR_USE_CACHED, size_t(Machine->drv->total_colors));
    // The palette call stands first so that it runs even on a full refresh; the other way round,
    // || would skip it.
    if (palette_apply_changes() || full_refresh) generic_mark_all_dirty();
    return true;
}

// The cells beneath an object at (x, y) are repainted on the next frame.
void mark_beneath(int x, int y, int last_row) {
    // An object is taken as 8 x 16 pixels. At y = 20 it covers rows 2 to 4, hence three rows when
    // y is not a multiple of 16; an x off the 8-pixel grid adds a column.
    const int rows = (y & 0x0F) ? 3 : 2, columns = (x & 7) ? 2 : 1;
    for (int r = y >> 3; r < (y >> 3) + rows; r++) {
        // y can be as low as 240 - 255 = -15, which starts at row -2; only row 0 is then marked.
        if (r < 0 || r > last_row) continue;
        for (int c = x >> 3; c < (x >> 3) + columns; c++) {
            const int cell = r * 32 + c;
            if (c >= 0 && c < 32 && cell < videoram_size) video_dirty_cells[cell] = 1;
        }
    }
}

}  // namespace

void milliped_color_register_w(uint32_t offset, uint32_t data) {
    offset &= 0x1F;
    store(offset, data);
    const uint8_t d = static_cast<uint8_t>(data);
    // Bits are active low: 0x1F clears only bits 5-7 and gives full red, with the other guns at 0.
    palette_change_color(static_cast<int>(offset), gun(d, 5, 3, three), gun(d, 3, 2, two), gun(d, 0, 3, three));
}

void qwakprot_color_register_w(uint32_t offset, uint32_t data) {
    offset &= 0x0F;
    store(offset, data);
    const uint8_t d = static_cast<uint8_t>(data);
    // The guns sit at other bits than on Millipede: here full red is 0xE3.
    palette_change_color(static_cast<int>(offset), gun(d, 2, 3, three), gun(d, 5, 3, three), gun(d, 0, 2, two));
}

void milliped_video_refresh(Bitmap* bitmap, int32_t full_refresh) {
    const GraphicsSet* chars = Machine->gfx[0];
    GraphicsSet* objects = Machine->gfx[1];
    if (!bitmap || !chars || !objects || !begin_frame(full_refresh)) return;
    const ClipRect& visible = Machine->drv->visible_area;
    // Cells are drawn straight into the frame's bitmap, so it must keep its contents between
    // calls; clean cells are not drawn again.
    for (int cell = (videoram_size < 1024 ? videoram_size : 1024) - 1; cell >= 0; cell--) {
        if (!video_dirty_cells[cell]) continue;
        video_dirty_cells[cell] = 0;
        const uint32_t b = videoram[cell];
        // Code bit 6 is always set and bit 6 of the byte becomes code bit 7: 0x45 gives code 0xC5
        // in colour 1.
        drawgfx(bitmap, chars, ((b & 0x40) << 1) | 0x40 | (b & 0x3F), b >> 6, 0, 0, (cell % 32) * 8, (cell / 32) * 8,
                &visible, TRANSPARENCY_OPAQUE, 0);
    }
    if (!spriteram || !objects->colortable) return;
    for (int j = 0; j < 16; j++) {
        const int a = spriteram[j];
        const int y = 240 - spriteram[16 + j];
        const int x = spriteram[32 + j];
        const int s = spriteram[48 + j];
        // Each object brings its own colours, so the shared entries 1-3 are rewritten before every
        // draw. s = 0xE4 gives base 28 and pens 28, 29 and 30 for entries 1, 2 and 3.
        const int base = 16 + 4 * (s >> 6);
        objects->colortable[3] = Machine->pens[base + ((s >> 4) & 3)];
        objects->colortable[2] = Machine->pens[base + ((s >> 2) & 3)];
        objects->colortable[1] = Machine->pens[base + (s & 3)];
        // Bit 0 of the byte is the code's top bit: 0x0B gives 64 + 5 = 69.
        drawgfx(bitmap, objects, static_cast<uint32_t>(((a & 1) << 6) | ((a >> 1) & 0x1F)), 0, 0, (a & 0x80) ? 1 : 0, x,
                y, &object_clip, TRANSPARENCY_ONE_PEN, 0);
        // Marked after the cell pass, so the flags survive until the next frame and the playfield
        // then covers the old object.
        mark_beneath(x, y, 31);
    }
}

void qwakprot_video_refresh(Bitmap* bitmap, int32_t full_refresh) {
    const GraphicsSet* sets[2] = {Machine->gfx[0], Machine->gfx[1]};
    const GraphicsSet* objects = Machine->gfx[2];
    if (!bitmap || !sets[0] || !sets[1] || !objects || !begin_frame(full_refresh)) return;
    const ClipRect& visible = Machine->drv->visible_area;
    // This playfield has 960 cells, 30 rows of 32, which is why the marking below stops at row 29.
    for (int cell = (videoram_size < 960 ? videoram_size : 960) - 1; cell >= 0; cell--) {
        if (!video_dirty_cells[cell]) continue;
        video_dirty_cells[cell] = 0;
        const uint32_t b = videoram[cell];
        // Bit 7 picks the graphics set and the other seven bits the code: 0x85 is character 5 of
        // the second set.
        drawgfx(bitmap, sets[b >> 7], b & 0x7F, 0, 0, 0, (cell % 32) * 8, (cell / 32) * 8, &visible,
                TRANSPARENCY_OPAQUE, 0);
    }
    if (!spriteram) return;
    for (int j = 0; j < 16; j++) {
        const int a = spriteram[j];
        const int y = 240 - spriteram[16 + j];
        const int x = spriteram[32 + j];
        drawgfx(bitmap, objects, static_cast<uint32_t>(a & 0x7F), 0, 0, (a & 0x80) ? 1 : 0, x, y, &object_clip,
                TRANSPARENCY_ONE_PEN, 0);
        mark_beneath(x, y, 29);
    }
}

void milliped_video_reset_for_tests() { milliped_color_register_ram = nullptr; }
