// Cloud 9 video: see the header.
#include "boardvideo/cloud9.h"

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

// Keeps a 4-bit bitmap in two planes of CPU region memory and mirrors it into video_temp_bitmap as
// mapped pens. Byte writes and pixel port writes each update memory and plot at once, so a refresh
// normally just copies the bitmap and adds the objects. When the palette mapping changes, the
// bitmap is rebuilt by writing each plane byte back over itself. The latches are bytes owned
// elsewhere and reached through pointers, which have to be set before the ports do useful work.
uint8_t* cloud9_pixel_xy = nullptr;
uint8_t* cloud9_color_register_ram = nullptr;
uint8_t* cloud9_x_step_ctl = nullptr;
uint8_t* cloud9_y_step_ctl = nullptr;
uint8_t* cloud9_plane_both = nullptr;
uint8_t* cloud9_plane_sel = nullptr;
uint8_t* cloud9_pen_bank = nullptr;

namespace {

constexpr uint32_t PLANE_START = 0x0600;  // CPU address of row 24
constexpr uint32_t PLANE_END = 0x4000;
constexpr uint32_t PLANE_B = 0x10000;  // plane B's bytes in the region, at the same addresses

// A latch is on when bit 7 is set; an unset pointer counts as off.
bool latch(const uint8_t* p) { return p && (*p & 0x80); }

// Plane A (the CPU's own RAM) or plane B (beyond the CPU's reach) at
// `address` (0x0300-0x3FFF), or null when the region is too small.
uint8_t* plane_byte(bool b, uint32_t address) {
    uint8_t* region = memory_region_base(MEMREGION_CPU1);
    const uint32_t at = (b ? PLANE_B : 0) + address;
    if (!region || address >= PLANE_END || at >= static_cast<uint32_t>(memory_region_size(MEMREGION_CPU1)))
        return nullptr;
    return region + at;
}

void plot(int x, int y, int value) {
    if (!video_temp_bitmap || !Machine->pens || !pixel_plot_current) return;
    // The pen bank is applied as the pixel is plotted: value 5 takes pen 5, or pen 37 with the
    // latch on. Memory keeps just the four-bit value.
    pixel_plot_current(video_temp_bitmap, x & 0xFF, y & 0xFF,
                       Machine->pens[(value & 0x0F) + (latch(cloud9_pen_bank) ? 32 : 0)]);
}

void cloud9_repaint_all() {
    if (!cloud9_plane_both || !cloud9_plane_sel) return;
    // The loop below drives cloud9_plane_byte_w, which obeys these latches. They are forced so
    // that each plane is rewritten alone, and the saved values must go back afterwards because
    // they are the game's own state.
    const uint8_t both = *cloud9_plane_both, sel = *cloud9_plane_sel;
    *cloud9_plane_both = 0;
    for (uint32_t p = 0; p < PLANE_END - PLANE_START; p++) {
        const uint8_t* a = plane_byte(false, PLANE_START + p);
        const uint8_t* b = plane_byte(true, PLANE_START + p);
        *cloud9_plane_sel = 0;
        if (a) cloud9_plane_byte_w(p, *a);
        *cloud9_plane_sel = 0x80;
        if (b) cloud9_plane_byte_w(p, *b);
    }
    *cloud9_plane_both = both;
    *cloud9_plane_sel = sel;
}

// The byte and nibble of pixel (x, y), y 12 or more.
uint8_t* pixel_byte(int x, int y) { return plane_byte(x & 2, static_cast<uint32_t>(y * 64 + x / 4)); }

}  // namespace

void cloud9_plane_byte_w(uint32_t offset, uint32_t data) {
    const uint32_t p = offset & 0x3FFF;
    if (p >= PLANE_END - PLANE_START) return;
    // A row is 64 bytes of four pixels each. Offset 0x41 is address 0x0641, which gives x0 = 4 and
    // y = 25.
    const int x0 = static_cast<int>((p * 4) & 0xFF), y = static_cast<int>(((p + PLANE_START) >> 6) & 0xFF);
    const int lo = static_cast<int>(data & 0x0F), hi = static_cast<int>((data >> 4) & 0x0F);
    uint8_t* a = plane_byte(false, PLANE_START + p);
    uint8_t* b = plane_byte(true, PLANE_START + p);
    if (latch(cloud9_plane_both)) {
        if (a) *a = static_cast<uint8_t>(data);
        if (b) *b = static_cast<uint8_t>(data);
        // With both planes latched, the pair of pixels is repeated two to the right, matching the
        // copy stored in plane B.
        plot(x0, y, lo), plot(x0 + 1, y, hi), plot(x0 + 2, y, lo), plot(x0 + 3, y, hi);
    } else if (latch(cloud9_plane_sel)) {
        if (b) *b = static_cast<uint8_t>(data);
        plot(x0 + 2, y, lo), plot(x0 + 3, y, hi);
    } else {
        if (a) *a = static_cast<uint8_t>(data);
        plot(x0, y, lo), plot(x0 + 1, y, hi);
    }
}

uint32_t cloud9_pixel_port_r(uint32_t offset) {
    if (!cloud9_pixel_xy) return 0;
    offset %= 3;
    if (offset < 2) return cloud9_pixel_xy[offset];
    const int x = cloud9_pixel_xy[0], y = cloud9_pixel_xy[1];
    // Rows 0-11 would fall below address 0x0300, outside the planes, so they read as 0. Reading
    // never steps the coordinates.
    if (y <= 11) {
        logerror("Unexpected read from top of bitmap!\n");
        return 0;
    }
    const uint8_t* byte = pixel_byte(x, y);
    if (!byte) return 0;
    return (x & 1) ? (*byte >> 4) : (*byte & 0x0F);
}

// Offsets 0 and 1 load the coordinates; offset 2 also writes the pixel they point to and then
// steps them.
void cloud9_pixel_port_w(uint32_t offset, uint32_t data) {
    if (!cloud9_pixel_xy) return;
    offset %= 3;
    cloud9_pixel_xy[offset] = static_cast<uint8_t>(data);
    if (offset != 2) return;
    const int x = cloud9_pixel_xy[0], y = cloud9_pixel_xy[1];
    const int v = static_cast<int>(data & 0x0F);
    if (y > 11) {
        // Two pixels share the byte, so the neighbour's nibble is kept. For y of 11 or less memory
        // is left alone and the pixel goes to the bitmap only.
        if (uint8_t* byte = pixel_byte(x, y))
            *byte = static_cast<uint8_t>((x & 1) ? ((*byte & 0x0F) | (v << 4)) : ((*byte & 0xF0) | v));
    }
    plot(x, y, v);
    // Stepping is active low: a clear latch advances its coordinate by one, wrapping from 255 to
    // 0.
    if (!latch(cloud9_x_step_ctl)) cloud9_pixel_xy[0] = static_cast<uint8_t>(x + 1);
    if (!latch(cloud9_y_step_ctl)) cloud9_pixel_xy[1] = static_cast<uint8_t>(y + 1);
}

void cloud9_color_register_w(uint32_t offset, uint32_t data) {
    offset &= 0x7F;
    // Address bit 6 is not part of the pen number but blue's lowest bit. Bits are active low:
    // offset 0x41 with data 0xFC sets pen 1 to red 0, green 0 and blue 71 + 151 = 222.
    const uint32_t pen = offset & 0x3F;
    if (cloud9_color_register_ram) cloud9_color_register_ram[pen] = static_cast<uint8_t>(data);
    auto w = [](uint32_t bits, int weight) { return (bits & 1) ? 0 : weight; };
    palette_change_color(static_cast<int>(pen),
                         static_cast<uint8_t>(w(data >> 5, 33) + w(data >> 6, 71) + w(data >> 7, 151)),
                         static_cast<uint8_t>(w(data >> 2, 33) + w(data >> 3, 71) + w(data >> 4, 151)),
                         static_cast<uint8_t>(w(offset >> 6, 33) + w(data, 71) + w(data >> 1, 151)));
}

void cloud9_video_refresh(Bitmap* bitmap, int32_t) {
    const GraphicsSet* objects = Machine->gfx[2];
    if (!bitmap || !video_temp_bitmap || !objects) return;
    palette_reset_used_colors();
    if (colors_in_use)
        for (int i = 0; i < Machine->drv->total_colors; i++) colors_in_use[i] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    // The bitmap holds mapped pens, so a new mapping means replotting it from the planes before
    // the copy.
    if (palette_apply_changes()) cloud9_repaint_all();
    const ClipRect& visible = Machine->drv->visible_area;
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    if (!spriteram) return;
    // Objects follow the same bank latch as the bitmap, going from colour 1 to colour 3.
    const uint32_t colour = latch(cloud9_pen_bank) ? 3 : 1;
    // Objects are drawn in rising order, so a later one covers an earlier one. Their bytes lie in
    // parallel arrays: Y at 0, code at 32, flips at 64, X at 96.
    for (int i = 0; i < 20; i++) {
        const uint8_t attributes = spriteram[64 + i];
        drawgfx(bitmap, objects, spriteram[32 + i], colour, (attributes & 0x80) ? 1 : 0, (attributes & 0x40) ? 1 : 0,
                spriteram[96 + i], 240 - spriteram[i], &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}
