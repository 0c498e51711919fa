// 10-Yard Fight video.
//
// The second half of video RAM is the right half of the playfield: cell n
// of row r >= 32 lies in column (n AND 31) + 32 of row r - 32. The panel
// shows the right 48 columns of its 56-column bitmap at the screen's right
// edge (left edge when flipped).
#include "boardvideo/yard.h"

#include "core/inptport.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/prom_colours.h"

// Builds the picture in three layers: a cached playfield, sprites over it, and the score panel
// last. Between frames the write handlers prepare state: a flip change marks the cells dirty,
// while panel writes plot straight into a bitmap of their own. The refresh redraws dirty cells
// into the cache and copies it shifted by the scroll bytes. Panel writes are dropped until start
// has allocated the panel bitmap, and again after stop.
uint8_t yard_flip_screen = 0;
uint8_t* yard_scroll_x_low = nullptr;
uint8_t* yard_scroll_x_high = nullptr;
uint8_t* yard_scroll_y = nullptr;
uint8_t* yard_panel_off = nullptr;
Bitmap* yard_panel_bitmap = nullptr;

namespace {

// An unset pointer reads as 0, so scrolling stays at the origin and the panel counts as shown.
uint8_t byte_at(const uint8_t* p) { return p ? *p : 0; }

// Colours of two PROMs: red from hi bits 2-3, green from lo bit 3 and hi
// bits 0-1, blue from lo bits 0-2.
void split_colour(uint8_t* c, uint8_t lo, uint8_t hi) {
    // Red has two bits and peaks at 71 + 151 = 222; green has three and reaches 33 + 71 + 151 =
    // 255.
    c[0] = static_cast<uint8_t>(71 * ((hi >> 2) & 1) + 151 * ((hi >> 3) & 1));
    c[1] = static_cast<uint8_t>(33 * ((lo >> 3) & 1) + 71 * (hi & 1) + 151 * ((hi >> 1) & 1));
    c[2] = prom_gun3(lo, 0);
}

}  // namespace

void yard_flipscreen_w(uint32_t, uint32_t data) {
    uint32_t v = data;
    // Input port 4 bit 0, when clear, inverts the written flip bit: data 1 then gives flip 0. The
    // coin meters below use the raw data.
    if ((read_input_port(4) & 1) == 0) v ^= 1;
    const uint8_t flip = static_cast<uint8_t>(v & 1);
    if (flip != yard_flip_screen) {
        yard_flip_screen = flip;
        // The cached playfield holds cells at their flipped places, so a change of flip makes all
        // of it stale.
        generic_mark_all_dirty();
    }
    coin_meter_w(0, data & 0x02);
    coin_meter_w(1, data & 0x20);
}

void yard_scroll_panel_w(uint32_t offset, uint32_t data) {
    const int g = static_cast<int>(offset & 15);
    // Groups 1 to 14 cover the 56-pixel bitmap: group 1 starts at x 0 and group 14 ends at 4 * 14
    // + 3 - 4 = 55. Groups 0 and 15 would fall outside.
    if (g == 0 || g == 15 || !yard_panel_bitmap) return;
    const int y = static_cast<int>((offset >> 4) & 0xFF);
    for (int i = 0; i < 4; i++) {
        // Bit i is the low bit of pixel i and bit i + 4 its high bit: data 0x21 plots 1, 2, 0, 0.
        const int v = ((data >> i) & 1) + 2 * ((data >> (i + 4)) & 1);
        // Four lines share a set of four colours: y 9 with value 2 uses pen 272 + 8 + 2 = 282.
        pixel_plot_current(yard_panel_bitmap, 4 * g + i - 4, y, Machine->pens[272 + (y & 0xFC) + v]);
    }
}

void yard_palette_from_proms(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    // 0x520 is 1,312 bytes, exactly the end of the last table read below (1056 + 256).
    if (!prom || memory_region_size(MEMREGION_PROMS) < 0x520) return;
    for (int i = 0; i < 256; i++) split_colour(palette + 3 * i, prom[i], prom[256 + i]);
    for (int i = 0; i < 16; i++) {
        const uint8_t b = prom[512 + i];
        uint8_t* c = palette + 3 * (256 + i);
        c[0] = static_cast<uint8_t>(71 * ((b >> 6) & 1) + 151 * ((b >> 7) & 1));
        c[1] = prom_gun3(b, 3);
        c[2] = prom_gun3(b, 0);
    }
    // The low nibble of each lookup byte picks one of the 16 colours at 256 to 271 filled above.
    for (int k = 0; k < 256; k++) colortable[256 + k] = static_cast<uint16_t>(256 + (prom[544 + k] & 0x0F));
    for (int l = 0; l < 256; l++) split_colour(palette + 3 * (272 + l), prom[800 + l], prom[1056 + l]);
}

int32_t yard_video_start() {
    if (generic_vh_start_sized(512, 256) != 0) return 1;
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    yard_panel_bitmap = host_bitmap_alloc(56, Machine->drv->screen_height, depth);
    if (!yard_panel_bitmap) {
        // Undoes the generic start, so a failed start leaves nothing allocated behind.
        generic_vh_shutdown();
        return 1;
    }
    return 0;
}

void yard_video_stop() {
    host_bitmap_free(yard_panel_bitmap);
    yard_panel_bitmap = nullptr;
    generic_vh_shutdown();
}

void yard_video_update(Bitmap* bitmap, int32_t) {
    const ClipRect& visible = Machine->drv->visible_area;
    const int flip = yard_flip_screen;
    if (videoram && video_dirty_cells && video_temp_bitmap) {
        for (int n = videoram_size / 2 - 1; n >= 0; n--) {
            if (!video_dirty_cells[2 * n] && !video_dirty_cells[2 * n + 1]) continue;
            video_dirty_cells[2 * n] = video_dirty_cells[2 * n + 1] = 0;
            const uint8_t code = videoram[2 * n], attr = videoram[2 * n + 1];
            const int r = n >> 5;
            int sx = (n & 31) + (r >= 32 ? 32 : 0), sy = r & 31;
            // Mirrors the whole 64 x 32 map: cell 1029 sits at column 37, row 0, and moves to
            // column 26, row 31.
            if (flip) sx = 63 - sx, sy = 31 - sy;
            drawgfx(video_temp_bitmap, Machine->gfx[0], code + 256u * (attr >> 6), attr & 0x1Fu,
                    ((attr >> 5) & 1) ^ flip, flip, 8 * sx, 8 * sy, nullptr, TRANSPARENCY_OPAQUE, 0);
        }
    }
    const int scroll = 256 * byte_at(yard_scroll_x_high) + byte_at(yard_scroll_x_low);
    // Flipped, map pixel m is stored at 511 - m but belongs at 255 - (m - scroll). That is a shift
    // of scroll - 256, the same as scroll + 256 on a map 512 pixels wide.
    int x = flip ? scroll + 256 : -scroll;
    int y = flip ? byte_at(yard_scroll_y) : -byte_at(yard_scroll_y);
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 1, &x, 1, &y, &visible, TRANSPARENCY_OPAQUE, 0);

    if (spriteram) {
        for (int offs = spriteram_size - 4; offs >= 0; offs -= 4) {
            const uint8_t* s = spriteram + offs;
            const uint8_t attr = s[1];
            int fx = (attr >> 6) & 1, fy = (attr >> 7) & 1;
            if (flip) fx = !fx, fy = !fy;
            const int sx = flip ? 240 - s[3] : s[3];
            // Bit 6 of the code is masked off because it selects the half of the pair, added as 64
            // below.
            const uint32_t code = (s[2] & 0xBFu) + 256u * ((attr >> 5) & 1);
            // Uses the raw flip bit, not fy: under screen flip y1 and y2 already trade places, so
            // swapping the halves again would split the figure.
            const bool up = attr & 0x80;
            const int y1 = flip ? s[0] - 1 : 241 - s[0], y2 = flip ? s[0] - 17 : 257 - s[0];
            // Colour 256 is the one that lookup nibble 0 yields, so those pixels let the playfield
            // show.
            drawgfx(bitmap, Machine->gfx[1], code + (up ? 64 : 0), attr & 0x1Fu, fx, fy, sx, y1, &visible,
                    TRANSPARENCY_ONE_COLOR, 256);
            drawgfx(bitmap, Machine->gfx[1], code + (up ? 0 : 64), attr & 0x1Fu, fx, fy, sx, y2, &visible,
                    TRANSPARENCY_ONE_COLOR, 256);
        }
    }

    if (yard_panel_bitmap && byte_at(yard_panel_off) == 0) {
        ClipRect clip = flip ? ClipRect{0, 47, 8, 247} : ClipRect{208, 255, 8, 247};
        // With a visible area ending at x 255, px is 200, so panel column 8 lands on the clip's
        // left edge at 208.
        const int px = flip ? visible.min_x - 8 : visible.max_x - 55;
        bitmap_blit(bitmap, yard_panel_bitmap, flip, flip, px, 0, &clip, TRANSPARENCY_OPAQUE, 0);
    }
}

void yard_reset_state() { yard_flip_screen = 0; }
