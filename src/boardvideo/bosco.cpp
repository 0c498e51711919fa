/*
 * Draws a scrolling playfield, a fixed side panel, sprites, radar marks and a star field. The
 * playfield and the panel each have a cached bitmap and a dirty map; writes to the playfield RAM
 * mark changed cells, and the update redraws just those before copying. Later layers paint over
 * earlier ones, and stars come last because they fill only pixels still showing pen 0. Start must
 * have succeeded before the update runs, as it uses the playfield's dirty map unchecked. Flip,
 * scroll and star state lives in globals that the write handlers set and the update reads.
 */
#include "boardvideo/bosco.h"

#include <cstdlib>
#include <cstring>

#include "boardlogic/bosco.h"
#include "boardvideo/namco_cells.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

uint8_t* bosco_videoram2 = nullptr;
uint8_t* bosco_colorram2 = nullptr;
uint8_t* bosco_radarx = nullptr;
uint8_t* bosco_radary = nullptr;
uint8_t* bosco_radarattr = nullptr;
int32_t bosco_radar_count = 0;
uint8_t* bosco_staronoff = nullptr;
uint8_t* bosco_starblink = nullptr;
uint8_t* bosco_spriteram2 = nullptr;
int32_t bosco_flip_screen = 0;
uint8_t bosco_scroll_x = 0, bosco_scroll_y = 0, bosco_star_control = 0;
uint32_t bosco_star_counter[2] = {0, 0};

namespace {

uint8_t* playfield_dirty = nullptr;
Bitmap* playfield = nullptr;
NamcoStar stars[NAMCO_MAX_STARS];
int star_count = 0;

void mark_all() {
    if (videoram_size <= 0) return;
    generic_mark_all_dirty();
    if (playfield_dirty) std::memset(playfield_dirty, 1, static_cast<size_t>(videoram_size));
}

// Each pointer is cleared after release, so this can run after a partly failed start and again at
// stop.
void free_playfield() {
    std::free(playfield_dirty);
    playfield_dirty = nullptr;
    if (playfield) host_bitmap_free(playfield);
    playfield = nullptr;
}

}  // namespace

void bosco_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    if (!prom) return;
    namco_reversed_prom_colours(palette, prom, 32);
    for (int i = 0; i < 256; i++) {
        // The low four bits of each PROM entry feed two tables. The first maps to colours 15 down
        // to 0, the second to 31 down to 17, with 15 sent to colour 0 instead of 16. For n = 4 the
        // entries are 11 and 27.
        const int n = prom[0x20 + i] & 0x0F;
        colortable[i] = static_cast<uint16_t>(15 - n);
        colortable[256 + i] = static_cast<uint16_t>(n == 15 ? 0 : 31 - n);
    }
    for (int i = 0; i < 4; i++) colortable[512 + i] = static_cast<uint16_t>(i);
    namco_star_colours(palette + 3 * 32);
}

int32_t bosco_video_start() {
    namco_io_new_run(bosco_chip1);
    namco_io_new_run(bosco_chip2);
    if (generic_vh_start() != 0) return 1;
    playfield_dirty = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(videoram_size > 0 ? videoram_size : 1)));
    playfield = host_bitmap_alloc(256, 256, Machine->color_depth);
    // If either allocation fails, both are released along with what the generic start set up, so a
    // failed start leaves nothing held.
    if (!playfield_dirty || !playfield) {
        free_playfield();
        generic_vh_shutdown();
        return 1;
    }
    std::memset(playfield_dirty, 1, static_cast<size_t>(videoram_size > 0 ? videoram_size : 1));

    // The generator steps once for every one of the 256 x 512 positions, star or not, because each
    // value depends on the last; skipping a position would move all later stars. Stars are dealt
    // in turn to sets 0-3 for blinking, and those beyond the array's capacity are dropped.
    uint32_t g = 0;
    star_count = 0;
    for (int a = 255; a >= 0; a--)
        for (int b = 511; b >= 0; b--) {
            g = namco_star_step(g);
            const int k = namco_star_colour(g);
            if (k && star_count < NAMCO_MAX_STARS) {
                stars[star_count] = {static_cast<uint32_t>(a), static_cast<uint32_t>(b),
                                     Machine->pens[32 + k], star_count % 4};
                star_count++;
            }
        }
    // Bit 0 set means the stars are hidden, so they start switched off.
    if (bosco_staronoff) *bosco_staronoff = 1;
    return 0;
}

void bosco_video_stop() {
    free_playfield();
    generic_vh_shutdown();
}

void bosco_playfield_videoram_w(uint32_t offset, uint32_t data) {
    // An unchanged byte returns before marking, so rewriting the same screen causes no redraw.
    if (bosco_videoram2[offset] == data) return;
    bosco_videoram2[offset] = static_cast<uint8_t>(data);
    if (playfield_dirty && static_cast<int32_t>(offset) < videoram_size) playfield_dirty[offset] = 1;
}

void bosco_playfield_colorram_w(uint32_t offset, uint32_t data) {
    if (bosco_colorram2[offset] == data) return;
    bosco_colorram2[offset] = static_cast<uint8_t>(data);
    if (playfield_dirty && static_cast<int32_t>(offset) < videoram_size) playfield_dirty[offset] = 1;
}

void bosco_flip_w(uint32_t, uint32_t data) {
    // The flip line is active low: data 0 turns the screen over. Both cached layers are drawn
    // already flipped, so a change marks them both.
    const int32_t v = !(data & 1);
    if (v == bosco_flip_screen) return;
    bosco_flip_screen = v;
    mark_all();
}

void bosco_scroll_x_w(uint32_t, uint32_t data) { bosco_scroll_x = static_cast<uint8_t>(data); }
void bosco_scroll_y_w(uint32_t, uint32_t data) { bosco_scroll_y = static_cast<uint8_t>(data); }
void bosco_star_control_w(uint32_t, uint32_t data) { bosco_star_control = static_cast<uint8_t>(data); }

// Advances the star offsets by one step of the selected speed: bits 0-2 index X and bits 3-5 index
// Y. Control 0x15 selects entry 5 of X, +2, and entry 2 of Y, -2. The offsets accumulate here and
// are applied only when stars are drawn.
void bosco_stars_scroll() {
    static constexpr int X[8] = {-1, -2, -3, 0, 3, 2, 1, 0};
    static constexpr int Y[8] = {0, -1, -2, -3, 0, 3, 2, 1};
    bosco_star_counter[0] += static_cast<uint32_t>(X[bosco_star_control & 7]);
    bosco_star_counter[1] += static_cast<uint32_t>(Y[(bosco_star_control >> 3) & 7]);
}

void bosco_video_reset_kept_state() {
    bosco_flip_screen = 0;
    bosco_scroll_x = bosco_scroll_y = bosco_star_control = 0;
    bosco_star_counter[0] = bosco_star_counter[1] = 0;
}

void bosco_video_update(Bitmap* bitmap, int32_t) {
    const ClipRect& visible = Machine->drv->visible_area;
    const bool flip = bosco_flip_screen != 0;
    const GraphicsSet* chars = Machine->gfx[0];

    for (int32_t offs = videoram_size - 1; offs >= 0; offs--) {
        if (!playfield_dirty[offs]) continue;
        playfield_dirty[offs] = 0;
        int u = offs % 32, v = offs / 32;
        const uint8_t A = bosco_colorram2[offs];
        // Horizontal flip is active low in bit 6, while vertical flip is active high in bit 7.
        int fx = !(A & 0x40), fy = (A & 0x80) != 0;
        if (flip) {
            u = 31 - u;
            v = 31 - v;
            fx = !fx;
            fy = !fy;
        }
        drawgfx(playfield, chars, bosco_videoram2[offs], A & 0x3F, fx, fy, 8 * u, 8 * v, nullptr,
                TRANSPARENCY_OPAQUE, 0);
    }

    static constexpr ClipRect radar_clip = {0, 63, 0, 223};
    for (int32_t offs = videoram_size - 1; offs >= 0; offs--) {
        if (!video_dirty_cells[offs]) continue;
        video_dirty_cells[offs] = 0;
        // The XOR swaps the two four-column halves of the panel, and two rows are dropped from the
        // top: cell 64 lands at column 4, row 0. Columns 8 and up, and rows outside 0-27, fall
        // outside the clip but still have their flags cleared.
        int u = (offs % 32) ^ 4, v = offs / 32 - 2;
        const uint8_t A = colorram[offs];
        int fx = !(A & 0x40), fy = (A & 0x80) != 0;
        if (flip) {
            u = 7 - u;
            v = 27 - v;
            fx = !fx;
            fy = !fy;
        }
        drawgfx(video_temp_bitmap, chars, videoram[offs], A & 0x3F, fx, fy, 8 * u, 8 * v, &radar_clip,
                TRANSPARENCY_OPAQUE, 0);
    }

    // The flipped offsets mirror the unflipped ones. A 256-wide bitmap turned over on a 288-wide
    // screen moves right by 32, and on 224 lines the same 16-line trim remains while the scroll
    // changes sign.
    int sx, sy;
    if (!flip) {
        sx = -static_cast<int>(bosco_scroll_x);
        sy = -16 - static_cast<int>(bosco_scroll_y);
    } else {
        sx = bosco_scroll_x + 32;
        sy = bosco_scroll_y - 16;
    }
    bitmap_blit_scrolled(bitmap, playfield, 1, &sx, 1, &sy, &visible, TRANSPARENCY_OPAQUE, 0);

    // The panel is copied after the playfield to cover it, at columns 224-287, or at 0-63 when
    // flipped.
    if (!flip) {
        static constexpr ClipRect right = {224, 287, 0, 223};
        bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 224, 0, &right, TRANSPARENCY_OPAQUE, 0);
    } else {
        bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &radar_clip, TRANSPARENCY_OPAQUE, 0);
    }

    // The clip keeps sprites off the panel, whichever side it is on.
    const ClipRect sprite_clip = flip ? ClipRect{64, 284, 0, 223} : ClipRect{3, 223, 0, 223};
    for (int n = 0; n < 6 && 2 * n + 1 < spriteram_size; n++) {
        const uint8_t a = spriteram[2 * n];
        int x = spriteram[2 * n + 1] - 1;
        if (flip) x += 32;
        const int y = 225 - bosco_spriteram2[2 * n] - 1;
        drawgfx(bitmap, Machine->gfx[1], a >> 2, bosco_spriteram2[2 * n + 1] & 0x3F, a & 1, (a >> 1) & 1, x, y,
                &sprite_clip, TRANSPARENCY_THROUGH, Machine->pens[0]);
    }

    for (int i = 0; i < bosco_radar_count && i < 12; i++) {
        const uint8_t A = bosco_radarattr[i];
        // Attribute bit 0 acts as an inverted ninth bit of x: a byte of 10 gives 264 with the bit
        // clear and 8 with it set. These marks use the full visible area, so unlike sprites they
        // can appear over the panel.
        int x = bosco_radarx[i] + ((A & 1) ? 0 : 256) - 2;
        int y = 235 - bosco_radary[i];
        if (flip) {
            x -= 1;
            y += 2;
        }
        drawgfx(bitmap, Machine->gfx[2], 7 - ((A >> 1) & 7), 0, flip, flip, x, y, &visible, TRANSPARENCY_ONE_PEN,
                3);
    }

    if (!(*bosco_staronoff & 1)) {
        // The two blink bits choose a pair of star sets, so only stars belonging to those two sets
        // are drawn.
        const int k = (bosco_starblink[0] & 1) + 2 * (bosco_starblink[1] & 1);
        for (int i = 0; i < star_count; i++) {
            const NamcoStar& s = stars[i];
            if (s.set != NAMCO_BLINK_PAIR[k][0] && s.set != NAMCO_BLINK_PAIR[k][1]) continue;
            const int x = static_cast<int>((s.a + bosco_star_counter[0]) % 224u);
            const int y = static_cast<int>((s.b + bosco_star_counter[1]) % 224u);
            // Testing the pixel for pen 0 keeps stars behind everything drawn so far, which is why
            // this loop has to follow the other layers.
            if (pixel_read_current(bitmap, x, y) == Machine->pens[0]) pixel_plot_current(bitmap, x, y, s.pen);
        }
    }
}
