// Arcade Classics video (see the header).
#include "boardvideo/arcadecl.h"

#include <cstring>

#include "boardlogic/atari_support.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

// Keeps a cached picture of the bitmap RAM and lays the motion objects over it for each frame.
// Writes flag changed rows and keep a running count of visible pixels per colour, so the update
// needs no scan of the bitmap to know which colours are in use. The update first settles the
// palette, because moved pens make every cached row stale, then redraws flagged rows, copies the
// picture and draws the objects. The scanline handler must run during the frame to capture the
// object RAM that the update processes.
uint8_t* arcadecl_bitmap = nullptr;
uint8_t* arcadecl_mo_ram = nullptr;

namespace {

constexpr int32_t WIDTH = 344, LINES = 240, VISIBLE_WORDS = WIDTH / 2, ROW_BYTES = 512;

int64_t color_counts[256] = {};
bool video_running = false;

// Copies the bytes with memcpy, so the byte array needs no 16-bit alignment.
uint16_t load(const uint8_t* ram, uint32_t offset) {
    uint16_t v = 0;
    std::memcpy(&v, ram + offset, 2);
    return v;
}

// Collects the pens used by all tiles of one object into the mask for its colour. Size word 0x21
// means 3 tiles wide and 2 high, so 6 consecutive tiles are checked.
void mo_color_scan(const uint16_t* words, const ClipRect*, void* param) {
    uint16_t* usage = static_cast<uint16_t*>(param);
    const uint32_t first = words[1] & 0x7FFFu;
    const uint32_t n = uint32_t(((words[3] >> 4) & 7) + 1) * uint32_t((words[3] & 7) + 1);
    uint32_t mask = 0;
    for (uint32_t i = 0; i < n; i++) mask |= gfx_pen_usage(Machine->gfx[0], first + i);
    usage[words[2] & 15] |= uint16_t(mask);
}

void mo_draw(const uint16_t* words, const ClipRect* clip, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    int32_t x = ((words[2] >> 7) + 4) & 0x1FF;
    // Positions past the right edge wrap to negative ones: 511 becomes -1, so an object can enter
    // from the left.
    if (x >= WIDTH) x -= 512;
    const uint32_t colour = words[2] & 15;
    uint32_t code = words[1] & 0x7FFFu;
    const int flip = words[1] >> 15;
    const int32_t w = ((words[3] >> 4) & 7) + 1, h = (words[3] & 7) + 1;
    // The position counts upwards from the bottom, and the height is taken off to reach the top
    // row. With a y field of 16 and 2 rows, y = 232 - 16 - 8 = 208.
    int32_t y = (232 - (words[3] >> 7) - 8 * (h - 1)) & 0x1FF;
    if (y >= LINES) y -= 512;
    const int32_t step = flip ? -8 : 8;
    // A flipped object starts at its right column and steps left, so the tile order is mirrored
    // along with each tile.
    const int32_t first_x = flip ? x + 8 * (w - 1) : x;
    // The code advances in the loop header, so rows skipped above the clip still use up their
    // tiles.
    for (int32_t r = 0; r < h; r++, code += uint32_t(w)) {
        const int32_t ty = y + 8 * r;
        if (ty <= clip->min_y - 8) continue;
        if (ty > clip->max_y) break;
        for (int32_t c = 0; c < w; c++) {
            const int32_t tx = first_x + step * c;
            if (tx <= clip->min_x - 8 || tx > clip->max_x) continue;
            drawgfx(dest, Machine->gfx[0], code + uint32_t(c), colour, flip, 0, tx, ty, clip, TRANSPARENCY_ONE_PEN, 0);
        }
    }
}

// Returns true when the pens moved and cached pixels must be drawn again. Bitmap colours are
// 0-255; object colour k uses 256 + 16k onwards, with its pen 0 marked transparent.
bool mark_colors() {
    uint16_t mo_usage[16] = {};
    palette_reset_used_colors();
    atari_mo_process(mo_color_scan, mo_usage);
    if (!colors_in_use) return false;
    constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    for (int c = 0; c < 256; c++)
        if (color_counts[c]) colors_in_use[c] = USED;
    for (int k = 0; k < 16; k++) {
        if (!mo_usage[k]) continue;
        colors_in_use[256 + 16 * k] = USED | COLOR_USE_TRANSPARENT;
        for (int p = 1; p < 16; p++)
            if (mo_usage[k] & (1u << p)) colors_in_use[256 + 16 * k + p] = USED;
    }
    return palette_apply_changes() != nullptr;
}

}  // namespace

void arcadecl_bitmap_w(uint32_t offset, uint32_t data) {
    if (!arcadecl_bitmap || offset >= 0x20000) return;
    const uint32_t at = offset & ~1u;
    const uint16_t old = load(arcadecl_bitmap, at);
    // Set bits in the upper half of data keep the old bits. Old word 0x3456 with data 0xFF000012
    // becomes 0x3412.
    const uint16_t keep = uint16_t(data >> 16);
    const uint16_t now = uint16_t((old & keep) | (data & ~keep & 0xFFFFu));
    if (now == old) return;
    std::memcpy(arcadecl_bitmap + at, &now, 2);
    const uint32_t row = at / ROW_BYTES;
    // Bytes from 344 on in a row, and rows from 240 on, are stored but neither counted nor
    // redrawn.
    if (at % ROW_BYTES >= uint32_t(WIDTH) || row >= uint32_t(LINES)) return;
    if (video_running) {
        color_counts[old >> 8]--, color_counts[old & 0xFF]--;
        color_counts[now >> 8]++, color_counts[now & 0xFF]++;
    }
    if (atari_pf_dirty) atari_pf_dirty[row] = 1;
}

void arcadecl_scanline_update(int32_t scanline) {
    if (scanline < LINES && arcadecl_mo_ram) atari_mo_update(arcadecl_mo_ram, 0, scanline);
    if ((scanline & 0x3F) == 0) atari_scanline_int_gen(0);
}

int32_t arcadecl_video_start() {
    video_running = false;
    std::memset(color_counts, 0, sizeof color_counts);
    // Counting starts from a bitmap of all zeros, with 344 x 240 = 82560 pixels of colour 0; later
    // writes move pixels between counts.
    color_counts[0] = int64_t(WIDTH) * LINES;
    static const AtariPlayfieldDesc pf_desc = {8, 8, 64, 64, 1};
    static const AtariMotionObjectDesc mo_desc = {256, 8, 2, 0, 0, 0, 255, 0, 0};
    if (atari_pf_mo_init(&pf_desc, &mo_desc)) return 1;
    video_running = true;
    return 0;
}

void arcadecl_video_stop() {
    video_running = false;
    atari_pf_mo_free();
}

int64_t arcadecl_color_count(int c) { return video_running && c >= 0 && c < 256 ? color_counts[c] : -1; }

void arcadecl_video_update(Bitmap* bitmap, int32_t) {
    if (!video_running || !atari_pf_dirty || !atari_pf_bitmap || !arcadecl_bitmap || !Machine->pens ||
        !Machine->gfx[0])
        return;
    if (mark_colors()) std::memset(atari_pf_dirty, 1, LINES);
    for (int32_t row = 0; row < LINES; row++) {
        if (!atari_pf_dirty[row]) continue;
        atari_pf_dirty[row] = 0;
        for (int32_t j = 0; j < VISIBLE_WORDS; j++) {
            const uint16_t w = load(arcadecl_bitmap, uint32_t(row * ROW_BYTES + 2 * j));
            // The high byte is the left pixel of the pair.
            pixel_plot_current(atari_pf_bitmap, 2 * j, row, Machine->pens[w >> 8]);
            pixel_plot_current(atari_pf_bitmap, 2 * j + 1, row, Machine->pens[w & 0xFF]);
        }
    }
    bitmap_blit(bitmap, atari_pf_bitmap, 0, 0, 0, 0, nullptr, TRANSPARENCY_OPAQUE, 0);
    atari_mo_process(mo_draw, bitmap);
    atari_update_warnings(bitmap);
}
