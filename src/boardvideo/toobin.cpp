// Toobin' video.
//
// Covers: the cached playfield with its priority tiles drawn back over the
// objects, motion objects captured every 8 lines from the link register,
// objects that ignore the scroll, the alpha layer, the brightness and the
// per-frame colour usage. Leaves out: nothing the board is known to do.
#include "boardvideo/toobin.h"

#include <cstring>

#include "boardlogic/atari_support.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

uint8_t* toobin_pf_ram = nullptr;
uint8_t* toobin_alpha_ram = nullptr;
uint8_t* toobin_mo_ram = nullptr;
uint8_t* toobin_palette_ram = nullptr;
uint8_t* toobin_brightness_ram = nullptr;
uint8_t* toobin_scanline_ram = nullptr;
uint8_t* toobin_link_ram = nullptr;
uint8_t* toobin_xscroll_ram = nullptr;
uint8_t* toobin_yscroll_ram = nullptr;

namespace {

constexpr int32_t LINES = 384;

AtariPlayfieldState pf_state{};
// Runs from 0 (dark) to 31 (full), the reverse of the register.
int32_t brightness = 0;
bool video_running = false;

// A null RAM reads as 0, but the offset is not checked, so callers have to keep it in range.
uint16_t load(const uint8_t* ram, uint32_t offset) {
    uint16_t v = 0;
    if (ram) std::memcpy(&v, ram + offset, 2);
    return v;
}

// Stores a keep-masked word; returns the old one.
uint16_t store(uint8_t* ram, uint32_t offset, uint32_t data, uint16_t* now = nullptr) {
    const uint16_t old = load(ram, offset);
    const uint16_t keep = uint16_t(data >> 16);
    // The top half of data marks the old bits to keep, and incoming bits in those places are
    // dropped. With 0x1256 stored, data 0xFF000034 gives 0x1234.
    const uint16_t v = uint16_t((old & keep) | (data & ~keep & 0xFFFFu));
    if (ram) std::memcpy(ram + offset, &v, 2);
    if (now) *now = v;
    return old;
}

void set_colour(int32_t index) {
    uint8_t r, g, b;
    toobin_colour(load(toobin_palette_ram, uint32_t(index) * 2), brightness, &r, &g, &b);
    palette_change_color(index, r, g, b);
}

// The max edges are exclusive and the range may wrap round the map, which is why the loops test
// for inequality: columns 120 to 10 visit 120-127 and then 0-9. Equal edges visit nothing.
template <typename Visit>
void each_tile(const ClipRect* tiles, Visit visit) {
    for (int32_t row = tiles->min_y; row != tiles->max_y; row = (row + 1) & 63)
        for (int32_t col = tiles->min_x; col != tiles->max_x; col = (col + 1) & 127) visit(col, row);
}

void pf_color_scan(const ClipRect*, const ClipRect* tiles, const AtariPlayfieldState*, void* param) {
    uint16_t* usage = static_cast<uint16_t*>(param);
    each_tile(tiles, [&](int32_t col, int32_t row) {
        const int32_t idx = row * 128 + col;
        const uint16_t w0 = load(toobin_pf_ram, uint32_t(idx) * 4), w1 = load(toobin_pf_ram, uint32_t(idx) * 4 + 2);
        usage[w0 & 15] |= uint16_t(gfx_pen_usage(Machine->gfx[0], w1 & 0x3FFF));
        // The visit flags still describe the previous draw here. A tile that was off screen then
        // had no claim on its colours, so its cached pixels may use pens since given away, and it
        // is redrawn.
        if (!atari_pf_visit[idx]) atari_pf_dirty[idx] = 0xFF;
    });
}

// Brings stale tiles in the band up to date in the cache, then copies the band to the screen.
// Marking each tile visited tells the next frame's colour scan that its cached pixels can be kept.
void pf_band_draw(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState* state, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    each_tile(tiles, [&](int32_t col, int32_t row) {
        const int32_t idx = row * 128 + col;
        if (atari_pf_dirty[idx]) {
            const uint16_t w0 = load(toobin_pf_ram, uint32_t(idx) * 4), w1 = load(toobin_pf_ram, uint32_t(idx) * 4 + 2);
            drawgfx(atari_pf_bitmap, Machine->gfx[0], w1 & 0x3FFF, w0 & 15, (w1 >> 14) & 1, w1 >> 15, col * 8,
                    row * 8, nullptr, TRANSPARENCY_OPAQUE, 0);
            atari_pf_dirty[idx] = 0;
        }
        atari_pf_visit[idx] = 1;
    });
    const int x = -state->hscroll, y = -state->vscroll;
    bitmap_blit_scrolled(dest, atari_pf_bitmap, 1, &x, 1, &y, clip, TRANSPARENCY_OPAQUE, 0);
}

// Redraws tiles with a nonzero priority field straight to the screen. Mask 0xFF leaves out pens 0
// to 7, so only pens 8 to 15 cover the object.
void pf_priority_draw(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState* state, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    each_tile(tiles, [&](int32_t col, int32_t row) {
        const int32_t idx = row * 128 + col;
        const uint16_t w0 = load(toobin_pf_ram, uint32_t(idx) * 4);
        if (!(w0 & 0x30)) return;
        const uint16_t w1 = load(toobin_pf_ram, uint32_t(idx) * 4 + 2);
        // Positions wrap with the map, and values past the screen become negative so that partly
        // visible tiles still show at the left and top. Column 0 with a scroll of 8 gives 1016,
        // then -8.
        int32_t x = (col * 8 - state->hscroll) & 0x3FF;
        if (x >= 512) x -= 1024;
        int32_t y = (row * 8 - state->vscroll) & 0x1FF;
        if (y >= LINES) y -= 512;
        drawgfx(dest, Machine->gfx[0], w1 & 0x3FFF, w0 & 15, (w1 >> 14) & 1, w1 >> 15, x, y, clip,
                TRANSPARENCY_PEN_MASK, 0xFF);
    });
}

void mo_color_scan(const uint16_t* words, const ClipRect*, void* param) {
    uint16_t* usage = static_cast<uint16_t*>(param);
    // The low two 3-bit fields hold width and height less one: 0x000A is 3 wide and 2 high, so 6
    // consecutive codes are checked.
    const uint32_t n = uint32_t((words[0] & 7) + 1) * uint32_t(((words[0] >> 3) & 7) + 1);
    uint32_t mask = 0;
    for (uint32_t i = 0; i < n; i++) mask |= gfx_pen_usage(Machine->gfx[1], (words[1] & 0x3FFFu) + i);
    usage[words[3] & 15] |= uint16_t(mask);
}

void mo_draw(const uint16_t* words, const ClipRect* clip, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    const int32_t w = (words[0] & 7) + 1, h = ((words[0] >> 3) & 7) + 1;
    // The vertical position counts upwards to the object's bottom edge, so the height is taken off
    // as well. Bit 15 is carried along as 512, which the 0x1FF mask below removes. A field of 412
    // on a one-tile object with no scroll gives -428, which wraps to 84.
    int32_t y = -(words[0] >> 6) - 16 * h;
    int32_t x = words[3] >> 6;
    // Bit 15 marks an object fixed to the screen, so the scroll is left out.
    if (!(words[0] & 0x8000)) {
        x -= pf_state.hscroll;
        y -= pf_state.vscroll;
    }
    x &= 0x3FF;
    if (x >= 512) x -= 1024;
    y &= 0x1FF;
    if (y >= LINES) y -= 512;
    // The object's area cut to the clip, which limits the priority redraw at the end. It comes out
    // inverted when the object is wholly outside.
    ClipRect rect{x, x + 16 * w - 1, y, y + 16 * h - 1};
    if (rect.min_x < clip->min_x) rect.min_x = clip->min_x;
    if (rect.max_x > clip->max_x) rect.max_x = clip->max_x;
    if (rect.min_y < clip->min_y) rect.min_y = clip->min_y;
    if (rect.max_y > clip->max_y) rect.max_y = clip->max_y;
    const int flipx = (words[1] >> 14) & 1, flipy = words[1] >> 15;
    const uint32_t colour = words[3] & 15;
    uint32_t code = words[1] & 0x3FFFu;
    // Codes run down each column and then on to the next. A flipped object starts at its far edge
    // and steps back, which keeps the codes in the same order.
    const int32_t xstep = flipx ? -16 : 16, ystep = flipy ? -16 : 16;
    int32_t sx = flipx ? x + 16 * w - 16 : x;
    for (int32_t c = 0; c < w; c++, sx += xstep) {
        if (sx <= clip->min_x - 16) {
            // A column left of the clip still uses up its codes; without this the next columns
            // would show the wrong tiles.
            code += uint32_t(h);
            continue;
        }
        if (sx > clip->max_x) break;
        int32_t sy = flipy ? y + 16 * h - 16 : y;
        for (int32_t r = 0; r < h; r++, sy += ystep, code++) {
            if (sy > clip->min_y - 16 && sy <= clip->max_y)
                drawgfx(dest, Machine->gfx[1], code, colour, flipx, flipy, sx, sy, clip, TRANSPARENCY_ONE_PEN, 0);
        }
    }
    if (rect.min_x > rect.max_x || rect.min_y > rect.max_y) return;
    // Done after each object, not once at the end, so a later object is drawn over the restored
    // tiles before its own pass.
    atari_pf_process(pf_priority_draw, dest, &rect);
}

// Returns true when the palette reassigned pens, which tells the caller that the whole playfield
// cache is stale.
bool mark_colors() {
    const int32_t b = 31 - (load(toobin_brightness_ram, 0) & 0x1F);
    if (b != brightness) {
        brightness = b;
        // Brightness is baked into each colour, so a change recomputes them all: 256 playfield,
        // 256 object and 64 alpha colours.
        for (int32_t i = 0; i < 576; i++) set_colour(i);
    }
    uint16_t pf_usage[16] = {}, mo_usage[16] = {}, alpha_usage[16] = {};
    palette_reset_used_colors();
    atari_pf_process(pf_color_scan, pf_usage, &Machine->drv->visible_area);
    atari_mo_process(mo_color_scan, mo_usage);
    for (int32_t row = 0; row < 48; row++)
        for (int32_t col = 0; col < 64; col++) {
            const uint16_t d = load(toobin_alpha_ram, uint32_t((row * 64 + col) * 2));
            alpha_usage[d >> 12] |= uint16_t(gfx_pen_usage(Machine->gfx[2], d & 0x3FF));
        }
    if (!colors_in_use) return false;
    constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    for (int32_t c = 0; c < 16; c++) {
        for (int32_t p = 0; p < 16; p++)
            if (pf_usage[c] & (1u << p)) colors_in_use[16 * c + p] = USED;
        if (mo_usage[c]) {
            // Pen 0 is the one mo_draw leaves out, so it is marked transparent for every object
            // colour in use.
            colors_in_use[0x100 + 16 * c] = USED | COLOR_USE_TRANSPARENT;
            for (int32_t p = 1; p < 16; p++)
                if (mo_usage[c] & (1u << p)) colors_in_use[0x100 + 16 * c + p] = USED;
        }
        for (int32_t p = 0; p < 4; p++)
            if (alpha_usage[c] & (1u << p)) colors_in_use[0x200 + 4 * c + p] = USED;
    }
    return palette_apply_changes() != nullptr;
}

}  // namespace

void toobin_colour(uint16_t word, int32_t bright, uint8_t* r, uint8_t* g, uint8_t* b) {
    auto gun = [&](int32_t shift) {
        const int32_t v5 = (word >> shift) & 31;
        // Maps 0 to 0, 1 to 45 and 31 to 255. Words with bit 15 set skip the brightness scaling;
        // for the others even full brightness dims slightly, as 255 * 31 >> 5 is 247.
        int32_t v = 7 * v5 + (v5 ? 38 : 0);
        if (!(word & 0x8000)) v = (v * bright) >> 5;
        return uint8_t(v);
    };
    *r = gun(10);
    *g = gun(5);
    *b = gun(0);
}

int32_t toobin_brightness() { return brightness; }
int32_t toobin_hscroll() { return pf_state.hscroll; }
int32_t toobin_vscroll() { return pf_state.vscroll; }

int32_t toobin_video_start() {
    // Cleared first so that a failed init leaves the update and the object capture switched off.
    video_running = false;
    brightness = 0;
    pf_state = {};
    static const AtariPlayfieldDesc pf_desc = {8, 8, 128, 64, 0};
    static const AtariMotionObjectDesc mo_desc = {256, 8, 2, 2, 2, 0, 255, 0, 0};
    if (atari_pf_mo_init(&pf_desc, &mo_desc)) return 1;
    video_running = true;
    return 0;
}

void toobin_video_stop() {
    video_running = false;
    atari_pf_mo_free();
}

void toobin_video_update(Bitmap* bitmap, int32_t) {
    if (!video_running || !atari_pf_dirty || !toobin_pf_ram) return;
    // mark_colors must run before the visit flags are cleared, since its playfield scan reads last
    // frame's. Both arrays have 0x2000 entries, one per tile of the 128 x 64 map.
    if (mark_colors()) std::memset(atari_pf_dirty, 1, 0x2000);
    std::memset(atari_pf_visit, 0, 0x2000);
    atari_pf_process(pf_band_draw, bitmap, &Machine->drv->visible_area);
    atari_mo_process(mo_draw, bitmap);
    for (int32_t row = 0; row < 48; row++)
        for (int32_t col = 0; col < 64; col++) {
            const uint16_t d = load(toobin_alpha_ram, uint32_t((row * 64 + col) * 2));
            // Alpha code 0 is treated as blank and skipped whatever its colour bits say.
            if (!(d & 0x3FF)) continue;
            drawgfx(bitmap, Machine->gfx[2], d & 0x3FF, d >> 12, (d >> 10) & 1, 0, col * 8, row * 8, nullptr,
                    TRANSPARENCY_ONE_PEN, 0);
        }
    atari_update_warnings(bitmap);
}

void toobin_pf_ram_w(uint32_t offset, uint32_t data) {
    if (!toobin_pf_ram || offset >= 0x8000) return;
    uint16_t now = 0;
    const uint16_t old = store(toobin_pf_ram, offset & 0x7FFE, data, &now);
    // A tile takes two words, so either one flags the same entry: offset 0x1006 marks tile 0x401.
    // Unchanged words leave the cache alone.
    if (now != old && atari_pf_dirty) atari_pf_dirty[(offset & 0x7FFE) / 4] = 1;
}

void toobin_palette_w(uint32_t offset, uint32_t data) {
    if (!toobin_palette_ram || offset >= 0x800) return;
    store(toobin_palette_ram, offset & 0x7FE, data);
    // The colour is recomputed at once with the brightness taken at the last update.
    set_colour(int32_t((offset / 2) & 0x3FF));
}

void toobin_interrupt_scanline_w(uint32_t, uint32_t data) {
    if (!toobin_scanline_ram) return;
    uint16_t now = 0;
    // The scanline interrupt is set again only when the stored word changes, using its low nine
    // bits.
    if (store(toobin_scanline_ram, 0, data, &now) != now) atari_scanline_int_set(now & 0x1FF);
}

void toobin_mo_link_w(uint32_t, uint32_t data) {
    if (!toobin_link_ram) return;
    store(toobin_link_ram, 0, data);
    toobin_scanline_tick(current_scanline());
}

void toobin_scanline_tick(int32_t scanline) {
    if (scanline == 0) {
        pf_state.hscroll = (load(toobin_xscroll_ram, 0) >> 6) & 0x3FF;
        pf_state.vscroll = (load(toobin_yscroll_ram, 0) >> 6) & 0x1FF;
        atari_pf_update(&pf_state, 0);
    }
    // Lines from 384 on are below the picture and capture no objects. The low eight bits of the
    // link choose the starting object.
    if (scanline < LINES && toobin_mo_ram && video_running)
        atari_mo_update(toobin_mo_ram, load(toobin_link_ram, 0) & 0xFF, scanline);
}
