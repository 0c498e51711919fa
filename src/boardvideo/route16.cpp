// Video of the Route 16 and Stratovox boards: see the header.
#include "boardvideo/route16.h"

#include "core/cpuint.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/romload.h"
#include "soundchips/sn76477.h"
#include "video/bitmap.h"
#include "video/palette.h"

uint8_t* route16_sharedram = nullptr;
uint8_t* route16_videoram1 = nullptr;
uint8_t* route16_videoram2 = nullptr;
int32_t route16_videoram_size = 0;
// Nonzero enables the plane disable bits and the CPU hand-over in shared RAM; zero enables the
// SN76477 writes. Video start leaves it as it is.
int route16_hardware = 0;
int route16_flip = 0;
int route16_plane1_disable = 0, route16_plane2_disable = 0;
int route16_plane1_offset = 0, route16_plane2_offset = 0;
int route16_palette1_dirty = 1, route16_palette2_dirty = 1;

namespace {

// The last value of each latch; -1 matches no byte.
int last_out0 = -1, last_out1 = -1;
const uint8_t* colour_prom = nullptr;
// Both planes are kept as finished pixels that already hold pens, so a colour or flip change means
// plotting them again from video RAM.
Bitmap* plane1 = nullptr;
Bitmap* plane2 = nullptr;

// One byte is four pixels: bit k is the low and bit 4 + k the high colour bit of pixel k, so 0x12
// gives colours 2, 1, 0, 0. The plane argument, 0 or 4, picks the bitmap and is also added to the
// colour.
void draw_byte(uint32_t offset, uint8_t data, int plane) {
    Bitmap* b = plane ? plane2 : plane1;
    if (!b || !Machine->pens) return;
    int x = static_cast<int>((offset & 0x3F) * 4), y = static_cast<int>((offset >> 6) & 0x3FF);
    // Rows past 255 have no place on the bitmap; only video RAM beyond 0x4000 bytes reaches them.
    if (y > 255) return;
    if (route16_flip) x = 255 - x, y = 255 - y;
    for (int k = 0; k < 4; k++) {
        const int colour = plane + 2 * ((data >> (4 + k)) & 1) + ((data >> k) & 1);
        pixel_plot_current(b, route16_flip ? x - k : x + k, y, Machine->pens[colour]);
    }
}

void set_colour(int n, int q) {
    // Bits 0-2 switch red, green and blue fully on or off; an index outside the PROM gives black.
    const uint8_t v = colour_prom && q >= 0 && q < memory_region_size(MEMREGION_PROMS) ? colour_prom[q] : 0;
    palette_change_color(n, (v & 1) ? 255 : 0, (v & 2) ? 255 : 0, (v & 4) ? 255 : 0);
}

}  // namespace

void route16_reset_state() {
    last_out0 = last_out1 = -1;
    route16_hardware = route16_flip = 0;
    route16_plane1_disable = route16_plane2_disable = 0;
    route16_plane1_offset = route16_plane2_offset = 0;
    route16_palette1_dirty = route16_palette2_dirty = 1;
}

// Only remembers the PROM, since the colours in use depend on the output latches and are looked up
// during the video update.
void route16_palette_init(uint8_t*, uint16_t*, const uint8_t*) { colour_prom = memory_region_base(MEMREGION_PROMS); }

int32_t route16_vh_start() {
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    plane1 = host_bitmap_alloc(Machine->drv->screen_width, Machine->drv->screen_height, depth);
    plane2 = host_bitmap_alloc(Machine->drv->screen_width, Machine->drv->screen_height, depth);
    // If either allocation fails, the stop routine frees the one that succeeded.
    if (!plane1 || !plane2) {
        route16_vh_stop();
        return 1;
    }
    route16_flip = 0;
    route16_plane1_offset = route16_plane2_offset = 0;
    route16_plane1_disable = route16_plane2_disable = 0;
    route16_palette1_dirty = route16_palette2_dirty = 1;
    // No byte equals -1, so the first write to each latch takes effect even when it is 0.
    last_out0 = last_out1 = -1;
    return 0;
}

void route16_vh_stop() {
    if (plane1) host_bitmap_free(plane1);
    if (plane2) host_bitmap_free(plane2);
    plane1 = plane2 = nullptr;
}

// 0x23 selects PROM entries 12-15, passes 0x20 to the coin meter and, with the hardware flag set,
// hides plane 1. Bit 1 thus serves both as part of the palette number and as the disable bit.
void route16_out0_w(uint32_t, uint32_t data) {
    if (static_cast<int>(data & 0xFF) == last_out0) return;
    route16_plane1_disable = (data & 2) && route16_hardware;
    route16_plane1_offset = static_cast<int>((data & 0x1F) * 4);
    coin_meter_w(0, data & 0x20);
    route16_palette1_dirty = 1;
    last_out0 = static_cast<int>(data & 0xFF);
}

void route16_out1_w(uint32_t, uint32_t data) {
    if (static_cast<int>(data & 0xFF) == last_out1) return;
    route16_plane2_disable = (data & 2) && route16_hardware;
    route16_plane2_offset = static_cast<int>((data & 0x1F) * 4);
    route16_flip = (data >> 5) & 1;
    // This flag also carries a flip change to the screen: it makes the next update plot both
    // planes again.
    route16_palette2_dirty = 1;
    last_out1 = static_cast<int>(data & 0xFF);
}

uint32_t route16_sharedram_r(uint32_t offset) { return route16_sharedram && offset < 0x400 ? route16_sharedram[offset] : 0xFF; }

void route16_sharedram_w(uint32_t offset, uint32_t data) {
    if (!route16_sharedram || offset >= 0x400) return;
    // Stored before the hand-over below, so the other CPU finds the byte.
    route16_sharedram[offset] = static_cast<uint8_t>(data);
    // The other CPU runs first after this signal.
    if (route16_hardware && (data & 0xFF) == 0xFF && offset >= 0x313 && offset <= 0x319) hold_active_cpu_for_timeslice();
}

uint32_t route16_videoram1_r(uint32_t offset) {
    return route16_videoram1 && static_cast<int32_t>(offset) < route16_videoram_size ? route16_videoram1[offset] : 0xFF;
}
uint32_t route16_videoram2_r(uint32_t offset) {
    return route16_videoram2 && static_cast<int32_t>(offset) < route16_videoram_size ? route16_videoram2[offset] : 0xFF;
}

void route16_videoram1_w(uint32_t offset, uint32_t data) {
    if (!route16_videoram1 || static_cast<int32_t>(offset) >= route16_videoram_size) return;
    route16_videoram1[offset] = static_cast<uint8_t>(data);
    // Plotted at once, so an update with unchanged colours only has to copy the planes.
    draw_byte(offset, static_cast<uint8_t>(data), 0);
}

void route16_videoram2_w(uint32_t offset, uint32_t data) {
    if (!route16_videoram2 || static_cast<int32_t>(offset) >= route16_videoram_size) return;
    route16_videoram2[offset] = static_cast<uint8_t>(data);
    draw_byte(offset, static_cast<uint8_t>(data), 4);
}

// 0x5D sets mixer mode 5, envelope mode 3, VCO select 0 and enable 1.
void stratvox_sn76477_w(uint32_t, uint32_t data) {
    if (route16_hardware) return;
    SN76477_mixer_mode_w(0, static_cast<int32_t>((data >> 4) & 7));
    SN76477_envelope_mode_w(0, static_cast<int32_t>((data >> 2) & 3));
    SN76477_vco_select_line_w(0, static_cast<int32_t>((data >> 1) & 1));
    SN76477_enable_line_w(0, static_cast<int32_t>(data & 1));
}

void route16_video_update(Bitmap* bitmap, int32_t) {
    if (!plane1 || !plane2) return;
    const bool dirty = route16_palette1_dirty || route16_palette2_dirty;
    if (route16_palette1_dirty)
        for (int i = 0; i < 4; i++) set_colour(i, route16_plane1_offset + i);
    if (route16_palette2_dirty)
        for (int i = 0; i < 4; i++) set_colour(4 + i, route16_plane2_offset + i);
    // The palette call stands first so that it runs even when dirty is already true; the new pens
    // must be in place before the planes are plotted again.
    if (palette_apply_changes() || dirty) {
        for (int32_t o = 0; o < route16_videoram_size; o++) {
            if (route16_videoram1) draw_byte(static_cast<uint32_t>(o), route16_videoram1[o], 0);
            if (route16_videoram2) draw_byte(static_cast<uint32_t>(o), route16_videoram2[o], 4);
        }
    }
    route16_palette1_dirty = route16_palette2_dirty = 0;
    const ClipRect& visible = Machine->drv->visible_area;
    // Plane 2 goes down first and plane 1 lets it show through colour 0. With plane 2 disabled,
    // plane 1 is copied opaque, because nothing has been drawn beneath it.
    if (!route16_plane2_disable) bitmap_blit(bitmap, plane2, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    if (!route16_plane1_disable)
        bitmap_blit(bitmap, plane1, 0, 0, 0, 0, &visible,
                    route16_plane2_disable ? TRANSPARENCY_OPAQUE : TRANSPARENCY_ONE_COLOR, 0);
}
