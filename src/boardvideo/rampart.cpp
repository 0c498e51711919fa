// Rampart video.
//
// Covers: the bitmap with its per-colour pixel counts and row flags, the
// motion objects (horizontal flip, band clipping), the per-frame colour
// usage. Leaves out: the colour-bank latch bit, which only logs on the board.
#include "boardvideo/rampart.h"

#include <cstring>
#include <new>

#include "boardlogic/atari_support.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

// Turns bitmap RAM into a cached screen picture and lays the motion objects over it. Writes to the
// bitmap keep the colour counts and row flags current, so a frame can settle its palette without
// scanning pixels and then redraw only changed rows. Motion objects are gathered per scanline by
// rampart_mo_scanline_update and replayed twice in a frame, first to collect their pens and then
// to draw. The video must be started first; until then updates do nothing.
uint8_t* rampart_bitmap = nullptr;
uint8_t* rampart_mo_ram = nullptr;

namespace {

// A row takes 512 bytes of RAM but only the first 344 are visible, and only 240 of the 256 rows.
constexpr int32_t WIDTH = 344, LINES = 240, ROW_BYTES = 512;
constexpr uint32_t BITMAP_BYTES = 0x20000;
constexpr uint32_t BAND_LINKS = 0x3F40;  // in the motion-object RAM

int32_t* color_counts = nullptr;

// Null RAM reads as 0, but the offset is not checked, so callers must keep it in range.
uint16_t load(const uint8_t* ram, uint32_t offset) {
    uint16_t v = 0;
    if (ram) std::memcpy(&v, ram + offset, 2);
    return v;
}

void mo_color_usage(const uint16_t* words, const ClipRect*, void* param) {
    uint16_t* usage = static_cast<uint16_t*>(param);
    const uint32_t first = words[1] & 0x7FFFu;
    // Width and height are stored less one: 0x21 in words[3] means 3 x 2, so 6 consecutive tiles
    // are checked.
    const uint32_t n = uint32_t(((words[3] >> 4) & 7) + 1) * uint32_t((words[3] & 7) + 1);
    uint32_t mask = 0;
    for (uint32_t i = 0; i < n; i++) mask |= gfx_pen_usage(Machine->gfx[0], first + i);
    usage[words[2] & 15] |= uint16_t(mask);
}

void render_mo(const uint16_t* words, const ClipRect* clip, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    int32_t x = ((words[2] >> 7) + 4) & 0x1FF;
    // Positions wrap at 512, and those past the right edge become negative so that an object can
    // slide in from the left: 506 + 4 = 510 becomes -2.
    if (x >= WIDTH) x -= 512;
    const uint32_t colour = words[2] & 15;
    uint32_t code = words[1] & 0x7FFFu;
    const int flip = (words[1] >> 15) & 1;
    const int32_t w = ((words[3] >> 4) & 7) + 1, h = (words[3] & 7) + 1;
    // The stored y counts upwards and refers to the bottom tile row. A stored 400 with height 2
    // gives 504 - 400 - 8 = 96 for the top row.
    int32_t y = (504 - (words[3] >> 7) - 8 * (h - 1)) & 0x1FF;
    if (y >= LINES) y -= 512;
    // A flipped object is laid out from right to left: at x 40 with width 3 its tiles go to 56, 48
    // and 40.
    const int32_t first_x = flip ? x + 8 * (w - 1) : x;
    const int32_t step = flip ? -8 : 8;
    for (int32_t i = 0; i < h; i++, code += uint32_t(w)) {
        const int32_t ty = y + 8 * i;
        // Rows above the band are skipped, yet the loop step still advances the code by one row of
        // tiles.
        if (ty <= clip->min_y - 8) continue;
        if (ty > clip->max_y) break;
        for (int32_t c = 0; c < w; c++) {
            const int32_t tx = first_x + step * c;
            if (tx > clip->min_x - 8 && tx <= clip->max_x)
                drawgfx(dest, Machine->gfx[0], code + uint32_t(c), colour, flip, 0, tx, ty, clip,
                        TRANSPARENCY_ONE_PEN, 0);
        }
    }
}

// Marks bitmap colours 0-255 from the counts and motion-object colours from 256 up, 16 per code
// with pen 0 transparent. A true result means that pens have moved and the cached picture is
// outdated.
bool update_palette() {
    uint16_t mo_usage[16] = {};
    palette_reset_used_colors();
    atari_mo_process(mo_color_usage, mo_usage);
    if (!colors_in_use) return false;
    constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    for (int32_t c = 0; c < 256; c++)
        if (color_counts[c]) colors_in_use[c] = USED;
    for (int32_t k = 0; k < 16; k++) {
        if (!mo_usage[k]) continue;
        colors_in_use[256 + 16 * k] = COLOR_USE_TRANSPARENT;
        for (int32_t p = 1; p < 16; p++)
            if (mo_usage[k] & (1u << p)) colors_in_use[256 + 16 * k + p] = USED;
    }
    return palette_apply_changes() != nullptr;
}

}  // namespace

int32_t rampart_color_count(int32_t c) { return color_counts && c >= 0 && c < 256 ? color_counts[c] : -1; }

int32_t rampart_video_start() {
    delete[] color_counts;
    color_counts = new (std::nothrow) int32_t[256]();
    if (!color_counts) return 1;
    // The counts start as if all 344 x 240 = 82,560 visible pixels had colour 0, so the bitmap RAM
    // must be zero at this point. Later writes keep that total.
    color_counts[0] = WIDTH * LINES;
    static const AtariPlayfieldDesc pf_desc = {8, 8, 43, 30, 1};
    static const AtariMotionObjectDesc mo_desc = {256, 8, 2, 0, 0, 0, 255, 0, 0};
    if (atari_pf_init(&pf_desc) || atari_mo_init(&mo_desc)) {
        rampart_video_stop();
        return 1;
    }
    return 0;
}

void rampart_video_stop() {
    delete[] color_counts;
    color_counts = nullptr;
    atari_pf_mo_free();
}

void rampart_video_update(Bitmap* bitmap, int32_t) {
    if (!color_counts || !atari_pf_dirty || !atari_pf_bitmap || !rampart_bitmap) return;
    // The palette comes before the rows, since the pixels stored below are pens and not colour
    // numbers.
    if (update_palette()) std::memset(atari_pf_dirty, 0xFF, LINES);
    for (int32_t row = 0; row < LINES; row++) {
        if (!atari_pf_dirty[row]) continue;
        const uint8_t* line = rampart_bitmap + row * ROW_BYTES;
        for (int32_t j = 0; j < WIDTH / 2; j++) {
            const uint16_t word = load(line, uint32_t(2 * j));
            // The high byte of a word is the left pixel.
            pixel_plot_current(atari_pf_bitmap, 2 * j, row, Machine->pens[word >> 8]);
            pixel_plot_current(atari_pf_bitmap, 2 * j + 1, row, Machine->pens[word & 0xFF]);
        }
        atari_pf_dirty[row] = 0;
    }
    bitmap_blit(bitmap, atari_pf_bitmap, 0, 0, 0, 0, nullptr, TRANSPARENCY_OPAQUE, 0);
    atari_mo_process(render_mo, bitmap);
    atari_update_warnings(bitmap);
}

void rampart_bitmap_w(uint32_t offset, uint32_t data) {
    if (!rampart_bitmap || offset >= BITMAP_BYTES) return;
    const uint32_t at = offset & ~1u;
    const uint16_t old = load(rampart_bitmap, at);
    const uint16_t keep = uint16_t(data >> 16);
    // The upper half of data masks the bits to keep: 0xFF000012 written over 0x3456 gives 0x3412.
    const uint16_t now = uint16_t((old & keep) | (data & ~keep & 0xFFFFu));
    if (now == old) return;
    std::memcpy(rampart_bitmap + at, &now, 2);
    const uint32_t row = at / ROW_BYTES;
    // Only visible pixels are counted. Both old bytes leave the counts and both new ones enter, so
    // an unchanged byte cancels out.
    if (color_counts && (at % ROW_BYTES) < uint32_t(WIDTH) && row < uint32_t(LINES)) {
        color_counts[old >> 8]--;
        color_counts[old & 0xFF]--;
        color_counts[now >> 8]++;
        color_counts[now & 0xFF]++;
    }
    if (atari_pf_dirty) atari_pf_dirty[row] = 1;  // rows 0-255 all have a flag
}

void rampart_mo_scanline_update(int32_t scanline) {
    if (!rampart_mo_ram || !color_counts) return;
    uint16_t links[64];
    // The 64 link words are copied out of the byte RAM into an aligned array before being passed
    // on.
    std::memcpy(links, rampart_mo_ram + BAND_LINKS, sizeof links);
    atari_mo_update_by_band(rampart_mo_ram, 0, scanline, links);
}
