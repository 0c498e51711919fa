// Moon Patrol video and main-board handlers.
//
// The three layer bitmaps hold the layers' eight tiles side by side (two
// rows of 32 lines); a layer is copied twice, 256 pixels apart, so it wraps
// horizontally, and the band below its 64 lines is filled with its fourth
// colour. Characters of rows 7-31 use the second half of the character
// colour table, whose pen 0 is colour 0, so the layers show through them.
#include "boardvideo/mpatrol.h"

#include <algorithm>
#include <array>

#include "core/cpuintrf.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/prom_colours.h"

// Builds the picture from three parts: dirty characters are redrawn into the generic off-screen
// bitmap, the layer bitmaps drawn once at video start are copied to the screen at the positions
// held in the registers, and the sprites go on last. The scroll, position and enable handlers just
// store a byte that the next update reads. The flip handler also marks the characters dirty,
// because their cached image is laid out for one orientation. Video start has to succeed before
// the layers can appear, and video stop releases what it allocated.
uint8_t mpatrol_scroll[16] = {};
uint8_t mpatrol_bg1_xpos = 0, mpatrol_bg1_ypos = 0, mpatrol_bg2_xpos = 0, mpatrol_bg2_ypos = 0;
uint8_t mpatrol_bg_enable = 0;
uint8_t mpatrol_flip_screen = 0;

namespace {

std::array<Bitmap*, 3> layers = {nullptr, nullptr, nullptr};

const ClipRect& visible() { return Machine->drv->visible_area; }

// Takes inclusive rows in unflipped terms and mirrors them when the flip is on, so callers reason
// in one orientation. With a screen height of 256, rows 56-119 become 136-199. The result may be
// empty or reach past the visible rows; fill copes with both.
ClipRect band_clip(int y0, int y1) {
    const int h = Machine->drv->screen_height;
    if (mpatrol_flip_screen) return {visible().min_x, visible().max_x, h - y1 - 1, h - y0 - 1};
    return {visible().min_x, visible().max_x, y0, y1};
}

// The rectangle comes by value, so the clamping stays local. A band with nothing to show arrives
// with its last row above its first and is dropped here.
void fill(Bitmap* bitmap, uint32_t pen, ClipRect c) {
    c.min_y = std::max(c.min_y, visible().min_y);
    c.max_y = std::min(c.max_y, visible().max_y);
    if (c.min_y > c.max_y || c.min_x > c.max_x) return;
    bitmap_paint_rect(bitmap, pen, &c);
}

void draw_layer(Bitmap* bitmap, int x, int y, int end_row, int layer, bool transparent) {
    const ClipRect clip1 = band_clip(y, y + 63);
    const ClipRect clip2 = band_clip(y + 64, end_row);
    // Both clips are taken above from the unflipped y, since band_clip mirrors by itself; changing
    // y earlier would mirror them twice. For x = 10 the two copies start at 10 and -246, flipped
    // at 246 and -10, so either pair covers columns 0-255.
    if (mpatrol_flip_screen) {
        y = Machine->drv->screen_height - y - 64;
        x = 256 - x;
    }
    const int mode = transparent ? TRANSPARENCY_ONE_PEN : TRANSPARENCY_OPAQUE;
    // Colour 128 heads each group of four layer entries in the colour table, so one pen serves as
    // the transparent one for both near layers.
    const uint32_t pen = Machine->pens[128];
    if (layers[layer]) {
        bitmap_blit(bitmap, layers[layer], mpatrol_flip_screen, mpatrol_flip_screen, x, y, &clip1, mode, pen);
        bitmap_blit(bitmap, layers[layer], mpatrol_flip_screen, mpatrol_flip_screen, x - 256, y, &clip1, mode, pen);
    }
    const GraphicsSet* g = Machine->gfx[2 + 2 * layer];
    if (g && g->colortable) fill(bitmap, g->colortable[3], clip2);
}

}  // namespace

uint32_t mpatrol_8800_r(uint32_t) { return read_active_cpu_register(5) & 0xFF; }

uint32_t mpatrol_input_port_3_r(uint32_t) {
    // Bit 2 of port 4 picks which nibble of port 5 lands in bits 4-7. With port 5 at 0xA3, a set
    // bit gives 0x30 and a clear one 0xA0; the final mask drops what the shift pushes past bit 7.
    const uint32_t coins = (read_input_port(4) & 0x04) ? (read_input_port(5) << 4) : (read_input_port(5) & 0xF0);
    return (read_input_port(3) | coins) & 0xFF;
}

void mpatrol_flipscreen_w(uint32_t, uint32_t data) {
    uint32_t v = data;
    // A clear bit 0 in port 4 inverts the requested flip. The coin meters below use the unmodified
    // data.
    if ((read_input_port(4) & 1) == 0) v ^= 1;
    const uint8_t flip = static_cast<uint8_t>(v & 1);
    if (flip != mpatrol_flip_screen) {
        mpatrol_flip_screen = flip;
        generic_mark_all_dirty();
    }
    coin_meter_w(0, data & 0x02);
    coin_meter_w(1, data & 0x20);
}

void mpatrol_scroll_w(uint32_t offset, uint32_t data) { mpatrol_scroll[offset & 15] = static_cast<uint8_t>(data); }
void mpatrol_bg1_xpos_w(uint32_t, uint32_t data) { mpatrol_bg1_xpos = static_cast<uint8_t>(data); }
void mpatrol_bg1_ypos_w(uint32_t, uint32_t data) { mpatrol_bg1_ypos = static_cast<uint8_t>(data); }
void mpatrol_bg2_xpos_w(uint32_t, uint32_t data) { mpatrol_bg2_xpos = static_cast<uint8_t>(data); }
void mpatrol_bg2_ypos_w(uint32_t, uint32_t data) { mpatrol_bg2_ypos = static_cast<uint8_t>(data); }
void mpatrol_bg_enable_w(uint32_t, uint32_t data) { mpatrol_bg_enable = static_cast<uint8_t>(data); }

void mpatrol_palette_from_proms(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    // Nothing is written when the PROM region is missing or short, so the palette and colour table
    // keep their earlier contents.
    if (!prom || memory_region_size(MEMREGION_PROMS) < 0x240) return;
    prom_colours_332(palette, prom, 128, 71, 151);
    for (int j = 0; j < 128; j++) {
        colortable[j] = static_cast<uint16_t>(j);
        // Entry 0 of every group of four becomes colour 0: j = 4 gives 0, while j = 5 gives 5.
        colortable[128 + j] = static_cast<uint16_t>((j & 3) ? j : 0);
    }
    // Colour 128 is fixed at 1, 1, 1 instead of being read, which is why the PROM colours resume
    // at byte 257 for colours 129-159.
    palette[3 * 128 + 0] = palette[3 * 128 + 1] = palette[3 * 128 + 2] = 1;
    prom_colours_332(palette + 3 * 129, prom + 257, 31, 71, 151);
    for (int i = 0; i < 32; i++) {
        const uint8_t b = prom[288 + i];
        uint8_t* c = palette + 3 * (160 + i);
        // The first component has just two bits, so it tops out at 71 + 151 = 222.
        c[0] = static_cast<uint8_t>(71 * ((b >> 6) & 1) + 151 * ((b >> 7) & 1));
        c[1] = prom_gun3(b, 3);
        c[2] = prom_gun3(b, 0);
    }
    // The sprite lookup: four entries, then four bytes skipped. Its entries
    // are kept to the 32 sprite colours.
    for (int l = 0; l < 64; l++) colortable[256 + l] = static_cast<uint16_t>(160 + (prom[320 + (l / 4) * 8 + l % 4] & 0x1F));
    // Three groups of four, one per layer. The fourth entry of a group is the colour draw_layer
    // fills with below the layer.
    const uint16_t layer_entries[12] = {128, 132, 136, 140, 128, 129, 130, 131, 128, 145, 146, 147};
    for (int k = 0; k < 12; k++) colortable[320 + k] = layer_entries[k];
}

int32_t mpatrol_video_start() {
    if (generic_vh_start() != 0) return 1;
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    for (int i = 0; i < 3; i++) {
        layers[i] = host_bitmap_alloc(256, 64, depth);
        if (!layers[i]) {
            // Stopping here releases the layers already allocated and the generic video state, so
            // a failed start leaves nothing behind.
            mpatrol_video_stop();
            return 1;
        }
        for (int j = 0; j < 8; j++) {
            drawgfx(layers[i], Machine->gfx[2 + 2 * i], j, 0, 0, 0, 32 * j, 0, nullptr, TRANSPARENCY_OPAQUE, 0);
            drawgfx(layers[i], Machine->gfx[3 + 2 * i], j, 0, 0, 0, 32 * j, 32, nullptr, TRANSPARENCY_OPAQUE, 0);
        }
    }
    return 0;
}

void mpatrol_video_stop() {
    for (Bitmap*& b : layers) {
        host_bitmap_free(b);
        b = nullptr;
    }
    generic_vh_shutdown();
}

void mpatrol_video_update(Bitmap* bitmap, int32_t) {
    if (videoram && colorram && video_dirty_cells && video_temp_bitmap) {
        for (int n = videoram_size - 1; n >= 0; n--) {
            if (!video_dirty_cells[n]) continue;
            video_dirty_cells[n] = 0;
            int sx = n & 31, sy = n >> 5;
            const uint32_t code = videoram[n] + 256u * (colorram[n] >> 7);
            // The colour half depends on the row in video RAM, so it must be chosen before sy is
            // mirrored. Cell row 0 keeps the first half even when the flip draws it at row 31.
            const uint32_t colour = (colorram[n] & 0x1Fu) + (sy >= 7 ? 32u : 0u);
            if (mpatrol_flip_screen) sx = 31 - sx, sy = 31 - sy;
            drawgfx(video_temp_bitmap, Machine->gfx[0], code, colour, mpatrol_flip_screen, mpatrol_flip_screen, 8 * sx,
                    8 * sy, nullptr, TRANSPARENCY_OPAQUE, 0);
        }
    }

    const uint32_t black = Machine->pens[0];
    // Just the values 3 and 4 show the layers: 4 takes layer 1 as the near one, 3 takes layer 2.
    if (mpatrol_bg_enable != 3 && mpatrol_bg_enable != 4) {
        fill(bitmap, black, visible());
    } else {
        // Empty when the far layer starts at row 56 or higher up. Layer lines that reach into the
        // status rows are covered later by the opaque fixed band.
        fill(bitmap, black, band_clip(56, mpatrol_bg2_ypos - 1));
        // The far layer's fill runs to the near layer's last line, so there is colour behind the
        // near layer's transparent pixels; below that the near layer's own fill takes over.
        draw_layer(bitmap, mpatrol_bg2_xpos, mpatrol_bg2_ypos, mpatrol_bg1_ypos + 63, 0, false);
        draw_layer(bitmap, mpatrol_bg1_xpos, mpatrol_bg1_ypos, visible().max_y, mpatrol_bg_enable == 4 ? 1 : 2, true);
    }

    // The characters: a fixed status band, then the rest scrolled in 8-line rows.
    int rows[32];
    ClipRect fixed = visible(), scrolled = visible();
    if (!mpatrol_flip_screen) {
        fixed.max_y = std::min(fixed.max_y, 55);
        scrolled.min_y = std::max(scrolled.min_y, 56);
        for (int r = 0; r < 32; r++) rows[r] = mpatrol_scroll[r / 2];
    } else {
        fixed.min_y = std::max(fixed.min_y, 200);
        scrolled.max_y = std::min(scrolled.max_y, 199);
        for (int r = 0; r < 32; r++) rows[r] = -mpatrol_scroll[(31 - r) / 2];
    }
    if (fixed.min_y <= fixed.max_y)
        bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &fixed, TRANSPARENCY_OPAQUE, 0);
    if (scrolled.min_y <= scrolled.max_y)
        bitmap_blit_scrolled(bitmap, video_temp_bitmap, 32, rows, 0, nullptr, &scrolled, TRANSPARENCY_ONE_PEN, black);

    // Drawing order sets priority: spriteram covers spriteram2, and within each the lowest entry
    // ends up on top. Each RAM gives 24 entries of four bytes.
    for (uint8_t* ram : {spriteram2, spriteram}) {
        if (!ram) continue;
        for (int offs = 0x60 - 4; offs >= 0; offs -= 4) {
            const uint8_t* s = ram + offs;
            int flipx = (s[1] >> 6) & 1, flipy = (s[1] >> 7) & 1;
            int x = s[3], y = 241 - s[0];
            if (mpatrol_flip_screen) {
                flipx = !flipx, flipy = !flipy;
                x = 240 - s[3], y = s[0] + 1;
            }
            // Transparency goes by colour, not pen: pixels whose lookup entry is 160, the first
            // sprite colour, are left out, whichever pen led there.
            drawgfx(bitmap, Machine->gfx[1], s[2], s[1] & 0x3Fu, flipx, flipy, x, y, &visible(), TRANSPARENCY_ONE_COLOR,
                    160);
        }
    }
}

void mpatrol_reset_state() {
    for (uint8_t& s : mpatrol_scroll) s = 0;
    mpatrol_bg1_xpos = mpatrol_bg1_ypos = mpatrol_bg2_xpos = mpatrol_bg2_ypos = 0;
    mpatrol_bg_enable = 0;
    mpatrol_flip_screen = 0;
}
