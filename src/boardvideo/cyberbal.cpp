// Cyberball video.
//
// Covers: the alphanumerics rows' control words (bank, scroll, object
// list), the cached playfield redrawn by colour, chained motion objects,
// the alphanumerics layer, the per-frame colour usage, and the choice of
// screen on the two-screen board.
#include "boardvideo/cyberbal.h"

#include <cstring>

#include "boardlogic/atari_support.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

// Shows one of two screens, each with its own video block and palette RAM. Writes go to the RAM of
// the screen addressed, but reach the live palette or the tile cache only for the selected one;
// cyberbal_set_screen catches up on the rest. As scanlines pass, cyberbal_scanline_update gathers
// scroll, colour bank and object list from control words, and cyberbal_video_update then settles
// the palette and draws playfield, motion objects and alphanumerics in that order.
uint8_t* cyberbal_screen0_pf = nullptr;
uint8_t* cyberbal_screen1_pf = nullptr;
uint8_t* cyberbal_screen0_palette = nullptr;
uint8_t* cyberbal_screen1_palette = nullptr;

namespace {

// NO_X in MoParam means that the next object takes x from its own words.
constexpr int32_t WIDTH = 672, LINES = 240, NO_X = 1000;
// A screen's block holds the playfield words first, then the alphanumerics at 0x2000 and the
// motion objects at 0x3000.
constexpr uint32_t PF_BYTES = 0x2000, ALPHA_OFFSET = 0x2000, MO_OFFSET = 0x3000;

// With -1, the first cyberbal_set_screen call differs from it whichever screen is asked for, so
// the palette gets loaded. Until then screen 0's RAM is used.
int32_t screen = -1;
bool video_running = false;
AtariPlayfieldState pf_state{};
int32_t mo_link = 0;

uint8_t* current_block() { return screen == 1 ? cyberbal_screen1_pf : cyberbal_screen0_pf; }
uint8_t* current_palette() { return screen == 1 ? cyberbal_screen1_palette : cyberbal_screen0_palette; }

uint16_t load(const uint8_t* ram, uint32_t offset) {
    uint16_t v = 0;
    if (ram) std::memcpy(&v, ram + offset, 2);
    return v;
}

uint16_t pf_word(int32_t i) { return load(current_block(), uint32_t(2 * i)); }
uint16_t alpha_word(int32_t row, int32_t col) {
    uint8_t* b = current_block();
    // The null test must come before the offset is added, because load could not recognise a null
    // block afterwards.
    return b ? load(b + ALPHA_OFFSET, uint32_t(2 * (row * 64 + col))) : 0;
}

void set_color(int32_t index, uint16_t word) {
    uint8_t r, g, b;
    cyberbal_decode_color(word, &r, &g, &b);
    palette_change_color(index, r, g, b);
}

template <typename Visit>
void each_tile(const ClipRect* tiles, Visit visit) {
    // The ranges leave out their maximum and wrap at 64: from 60 to 4 visits 60 to 63, then 0 to
    // 3. Equal ends visit nothing, and a maximum outside 0 to 63 would never be reached.
    for (int32_t row = tiles->min_y; row != tiles->max_y; row = (row + 1) & 63)
        for (int32_t col = tiles->min_x; col != tiles->max_x; col = (col + 1) & 63) visit(col, row);
}

// Bank 2 and word 0x1800 give colour 2 * 16 + 3 = 35. The result stays within 0 to 127, so 0xFF in
// the dirty map can mean that a tile must be redrawn.
uint32_t drawn_colour(uint16_t word, const AtariPlayfieldState* s) {
    return uint32_t(s->param0 & 7) * 16u + ((word >> 11) & 15u);
}

void pf_color_usage(const ClipRect*, const ClipRect* tiles, const AtariPlayfieldState* s, void* param) {
    uint16_t* usage = static_cast<uint16_t*>(param);
    each_tile(tiles, [&](int32_t col, int32_t row) {
        const int32_t i = row * 64 + col;
        const uint16_t word = pf_word(i);
        usage[drawn_colour(word, s) & 127] |= uint16_t(gfx_pen_usage(Machine->gfx[0], word & 0x1FFFu));
        // The visit marks are still those of the last frame drawn. A tile not shown then did not
        // have its colours kept in use, so its cached pixels can't be relied on.
        if (!atari_pf_visit[i]) atari_pf_dirty[i] = 0xFF;
    });
}

void mo_color_usage(const uint16_t* words, const ClipRect*, void* param) {
    uint16_t* usage = static_cast<uint16_t*>(param);
    const uint32_t first = words[0] & 0x7FFFu;
    // An object is 1 to 16 tiles high, and its usage is that of all its tiles together.
    const uint32_t h = (words[1] & 15u) + 1;
    uint32_t mask = 0;
    for (uint32_t i = 0; i < h; i++) mask |= gfx_pen_usage(Machine->gfx[1], first + i);
    usage[words[3] & 15] |= uint16_t(mask);
}

void render_playfield(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState* s, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    each_tile(tiles, [&](int32_t col, int32_t row) {
        const int32_t i = row * 64 + col;
        const uint16_t word = pf_word(i);
        const uint32_t colour = drawn_colour(word, s);
        // The dirty map holds the colour a tile was last drawn in, so a changed bank redraws it as
        // surely as a written word, which sets 0xFF.
        if (atari_pf_dirty[i] != colour) {
            drawgfx(atari_pf_bitmap, Machine->gfx[0], word & 0x1FFFu, colour, word >> 15, 0, col * 16, row * 8,
                    nullptr, TRANSPARENCY_OPAQUE, 0);
            atari_pf_dirty[i] = uint8_t(colour);
        }
        atari_pf_visit[i] = 1;
    });
    const int x = -s->hscroll, y = -s->vscroll;
    bitmap_blit_scrolled(dest, atari_pf_bitmap, 1, &x, 1, &y, clip, TRANSPARENCY_OPAQUE, 0);
}

struct MoParam {
    Bitmap* dest;
    int32_t next_x;
};

void render_mo(const uint16_t* words, const ClipRect* clip, void* param) {
    MoParam* p = static_cast<MoParam*>(param);
    const uint32_t code = words[0] & 0x7FFFu;
    const int flip = (words[0] >> 15) & 1;
    const int32_t h = (words[1] & 15) + 1;
    // A height of 2 tiles and a position field of 400 give (-400 - 16) & 0x1FF = 96. Results from
    // 240 up become negative, so an object can enter from the top.
    int32_t y = (-(words[1] >> 7) - 8 * h) & 0x1FF;
    if (y >= LINES) y -= 512;
    int32_t x = p->next_x != NO_X ? p->next_x : (words[3] >> 6) - 4;
    // Bit 4 chains the next object 16 pixels to the right. This is set before the clip test
    // returns, so an object out of view still passes its position on.
    p->next_x = (words[3] & 0x10) ? x + 16 : NO_X;
    x &= 0x3FF;
    // After the wrap x lies between -352 and 671.
    if (x >= WIDTH) x -= 1024;
    if (x <= clip->min_x - 16 || x > clip->max_x) return;
    for (int32_t i = 0; i < h; i++) {
        const int32_t ty = y + 8 * i;
        if (ty <= clip->min_y - 8) continue;
        if (ty > clip->max_y) break;
        drawgfx(p->dest, Machine->gfx[1], code + uint32_t(i), words[3] & 15u, flip, 0, x, ty, clip,
                TRANSPARENCY_ONE_PEN, 0);
    }
}

// Returns true when the palette code hands back a remap, after which the cached playfield pixels
// can no longer be trusted to show the right colours.
bool update_palette() {
    uint16_t pf_usage[128] = {}, mo_usage[16] = {}, alpha_usage[8] = {};
    palette_reset_used_colors();
    atari_pf_process(pf_color_usage, pf_usage, &Machine->drv->visible_area);
    atari_mo_process(mo_color_usage, mo_usage);
    for (int32_t row = 0; row < 30; row++)
        for (int32_t col = 0; col < 42; col++) {
            const uint16_t w = alpha_word(row, col);
            alpha_usage[(w >> 12) & 7] |= uint16_t(gfx_pen_usage(Machine->gfx[2], w & 0xFFFu));
        }
    if (!colors_in_use) return false;
    constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    // The playfield is drawn opaque, so its pen 0 counts as a visible colour like the others.
    for (int32_t k = 0; k < 128; k++)
        for (int32_t p = 0; p < 16; p++)
            if (pf_usage[k] & (1u << p)) colors_in_use[16 * k + p] = USED;
    auto mark = [&](const uint16_t* usage, int32_t count, int32_t base) {
        for (int32_t k = 0; k < count; k++) {
            if (!usage[k]) continue;
            // Objects and alphanumerics leave pen 0 undrawn, so it is marked transparent wherever
            // a colour set is in use at all.
            colors_in_use[base + 16 * k] = USED | COLOR_USE_TRANSPARENT;
            for (int32_t p = 1; p < 16; p++)
                if (usage[k] & (1u << p)) colors_in_use[base + 16 * k + p] = USED;
        }
    };
    mark(mo_usage, 16, 1536);
    mark(alpha_usage, 8, 1920);
    return palette_apply_changes() != nullptr;
}

void palette_w(uint8_t* ram, int32_t which, uint32_t offset, uint32_t data) {
    if (!ram || offset >= 0x1000) return;
    const uint32_t at = offset & ~1u;
    const uint16_t old = load(ram, at);
    // The upper half of data masks the bits to keep: 0xFF001234 written over 0xABCD leaves 0xAB34.
    const uint16_t keep = uint16_t(data >> 16);
    const uint16_t now = uint16_t((old & keep) | (data & ~keep & 0xFFFFu));
    if (now == old) return;
    std::memcpy(ram + at, &now, 2);
    // The other screen's change stays in its RAM until cyberbal_set_screen loads the whole
    // palette.
    if (which == screen) set_color(int32_t(at / 2), now);
}

void pfram_w(uint8_t* ram, int32_t which, uint32_t offset, uint32_t data) {
    if (!ram || offset >= PF_BYTES) return;
    const uint32_t at = offset & ~1u;
    const uint16_t old = load(ram, at);
    const uint16_t keep = uint16_t(data >> 16);
    const uint16_t now = uint16_t((old & keep) | (data & ~keep & 0xFFFFu));
    if (now == old) return;
    std::memcpy(ram + at, &now, 2);
    // Two bytes make one tile, so at / 2 is its index. The hidden screen needs no mark, as
    // switching screens marks the whole map.
    if (which == screen && atari_pf_dirty) atari_pf_dirty[at / 2] = 0xFF;
}

}  // namespace

void cyberbal_decode_color(uint16_t w, uint8_t* r, uint8_t* g, uint8_t* b) {
    // Bit 15 is a shared lowest bit for all three guns. The six bits are widened by repeating the
    // top two: 31 gives 255 with the bit set and 251 without.
    const int32_t i = (w >> 15) & 1;
    auto gun = [i](int32_t v) {
        const int32_t g6 = (v << 1) | i;
        return uint8_t((g6 << 2) | (g6 >> 4));
    };
    *r = gun((w >> 10) & 31);
    *g = gun((w >> 5) & 31);
    *b = gun(w & 31);
}

int32_t cyberbal_screen() { return screen < 0 ? 0 : screen; }
void cyberbal_screen_reset_for_test() { screen = -1; }

void cyberbal_set_screen(int32_t which) {
    which &= 1;
    if (which == screen) return;
    screen = which;
    const uint8_t* pal = current_palette();
    if (pal)
        for (int32_t c = 0; c < 2048; c++) set_color(c, load(pal, uint32_t(2 * c)));
    // The cached tiles belong to the other screen's block.
    if (atari_pf_dirty) std::memset(atari_pf_dirty, 0xFF, 64 * 64);
}

int32_t cyberbal_video_start() {
    video_running = false;
    pf_state = {};
    mo_link = 0;
    // No screen chosen yet: the machine's start loads the chosen one's
    // palette, whichever screen the game before ended on.
    screen = -1;
    static const AtariPlayfieldDesc pf_desc = {16, 8, 64, 64, 0};
    static const AtariMotionObjectDesc mo_desc = {256, 8, 2, 0, 2, 3, 255, 0, 0};
    // On failure video_running stays false, which turns the update and scanline calls into no-ops.
    if (atari_pf_mo_init(&pf_desc, &mo_desc)) return 1;
    video_running = true;
    return 0;
}

void cyberbal_video_stop() {
    video_running = false;
    atari_pf_mo_free();
}

void cyberbal_video_update(Bitmap* bitmap, int32_t) {
    if (!video_running || !atari_pf_dirty || !current_block()) return;
    // The palette has to settle before anything is drawn with its pens.
    if (update_palette()) std::memset(atari_pf_dirty, 0xFF, 64 * 64);
    // Cleared only now, because update_palette needs the previous frame's marks; the render below
    // sets them afresh.
    std::memset(atari_pf_visit, 0, 64 * 64);
    atari_pf_process(render_playfield, bitmap, &Machine->drv->visible_area);
    MoParam p{bitmap, NO_X};
    atari_mo_process(render_mo, &p);
    for (int32_t row = 0; row < 30; row++)
        for (int32_t col = 0; col < 42; col++) {
            const uint16_t w = alpha_word(row, col);
            // The 42 by 30 cells of 16 by 8 pixels fill the 672 by 240 screen exactly.
            drawgfx(bitmap, Machine->gfx[2], w & 0xFFFu, (w >> 12) & 7u, w >> 15, 0, col * 16, row * 8, nullptr,
                    TRANSPARENCY_ONE_PEN, 0);
        }
    atari_update_warnings(bitmap);
}

void cyberbal_screen0_palette_w(uint32_t offset, uint32_t data) { palette_w(cyberbal_screen0_palette, 0, offset, data); }
void cyberbal_screen1_palette_w(uint32_t offset, uint32_t data) { palette_w(cyberbal_screen1_palette, 1, offset, data); }
// The mask wraps reads within 0x1000 bytes and makes them even, whereas writes beyond that size
// are dropped.
uint32_t cyberbal_screen0_palette_r(uint32_t offset) { return load(cyberbal_screen0_palette, offset & 0xFFE); }
uint32_t cyberbal_screen1_palette_r(uint32_t offset) { return load(cyberbal_screen1_palette, offset & 0xFFE); }
void cyberbal_screen0_pfram_w(uint32_t offset, uint32_t data) { pfram_w(cyberbal_screen0_pf, 0, offset, data); }
void cyberbal_screen1_pfram_w(uint32_t offset, uint32_t data) { pfram_w(cyberbal_screen1_pf, 1, offset, data); }

void cyberbal_scanline_update(int32_t s) {
    uint8_t* block = current_block();
    if (!block || !video_running || s < 0) return;
    const int32_t row = s / 8;
    if (row >= 32) return;  // word 47 of the row lies past the alphanumerics RAM
    // Both updates run with what earlier calls left. This row's control words are read afterwards
    // and so are passed on by the next call.
    atari_pf_update(&pf_state, s);
    atari_mo_update(block + MO_OFFSET, mo_link, s);
    auto control = [&](int32_t col, auto apply) {
        const uint16_t w = alpha_word(row, col);
        // A set bit 0 means no change, and the earlier value carries on down the screen.
        if (!(w & 1)) apply(w);
    };
    control(50, [](uint16_t w) { pf_state.param0 = (w >> 1) & 7; });
    // The scroll moves in steps of two pixels: a field of 10 gives (10 + 4) * 2 = 28.
    control(51, [](uint16_t w) { pf_state.hscroll = ((((w >> 7) + 4) & 0x1FF) << 1); });
    control(52, [s](uint16_t w) {
        int32_t t = s + 8;
        if (t >= 256) t -= 256;
        pf_state.vscroll = ((w >> 7) - t) & 0x1FF;
    });
    control(53, [](uint16_t w) { pf_state.param1 = (w >> 1) & 0xFF; });
    control(54, [](uint16_t w) { mo_link = (w >> 3) & 0xFF; });
}
