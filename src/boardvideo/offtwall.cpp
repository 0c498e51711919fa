// Off the Wall video (see the header).
#include "boardvideo/offtwall.h"

#include <cstring>

#include "boardlogic/atari_support.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

// Keeps the playfield in a stored bitmap, redraws only its changed tiles and lays the motion
// objects over a copy of it. offtwall_pfram_w changes a word and flags its tile as dirty;
// offtwall_scanline_update passes the control words and band links to the shared Atari code.
// offtwall_video_update then runs that code's process calls twice, first with callbacks that
// collect the pens in use, then with callbacks that draw. Nothing is drawn until
// offtwall_video_start has succeeded.
uint8_t* offtwall_pf_ram = nullptr;
uint8_t* offtwall_mo_ram = nullptr;

namespace {

constexpr int32_t WIDTH = 336, LINES = 240;
// Byte offsets into the playfield RAM. The last two fall among the tile words of columns 62 and
// 63: 0x1F00 / 2 = 3968 = 62 * 64.
constexpr uint32_t COLOUR_WORDS = 0x2000, CONTROL_WORDS = 0x1F00, BAND_LINKS = 0x1F80;

bool video_running = false;

uint16_t load(const uint8_t* ram, uint32_t offset) {
    uint16_t v = 0;
    std::memcpy(&v, ram + offset, 2);
    return v;
}

uint16_t tile_word(int32_t col, int32_t row) { return load(offtwall_pf_ram, uint32_t((col * 64 + row) * 2)); }
uint32_t tile_colour(int32_t col, int32_t row) {
    return (load(offtwall_pf_ram, COLOUR_WORDS + uint32_t((col * 64 + row) * 2)) >> 8) & 15u;
}

template <typename Visit>
void each_tile(const ClipRect* tiles, Visit visit) {
    // Both bounds must lie in 0-63, and the end is left out, so a range may wrap: 62 to 2 visits
    // 62, 63, 0 and 1. Equal bounds visit nothing.
    for (int32_t row = tiles->min_y; row != tiles->max_y; row = (row + 1) & 63)
        for (int32_t col = tiles->min_x; col != tiles->max_x; col = (col + 1) & 63) visit(col, row);
}

// new = (old AND keep) OR the low half's other bits; true when it changed.
bool store(uint32_t at, uint32_t data) {
    const uint16_t old = load(offtwall_pf_ram, at);
    const uint16_t keep = uint16_t(data >> 16);
    const uint16_t now = uint16_t((old & keep) | (data & ~keep & 0xFFFFu));
    if (now == old) return false;
    std::memcpy(offtwall_pf_ram + at, &now, 2);
    // A tile word and its colour word lie 0x2000 bytes apart, so the mask gives them one flag:
    // 0x0100 and 0x2100 both mark cell 0x80.
    if (atari_pf_dirty) atari_pf_dirty[(at / 2) & 0xFFF] = 0xFF;
    return true;
}

void pf_color_scan(const ClipRect*, const ClipRect* tiles, const AtariPlayfieldState*, void* param) {
    uint16_t* usage = static_cast<uint16_t*>(param);
    each_tile(tiles, [&](int32_t col, int32_t row) {
        usage[tile_colour(col, row)] |= uint16_t(gfx_pen_usage(Machine->gfx[0], tile_word(col, row) & 0x7FFFu));
    });
}

void pf_band_draw(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState*, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    each_tile(tiles, [&](int32_t col, int32_t row) {
        const int32_t offs = col * 64 + row;
        // A dirty tile outside this range keeps its flag until a later range takes it in.
        if (!atari_pf_dirty[offs]) return;
        const uint16_t word = tile_word(col, row);
        drawgfx(atari_pf_bitmap, Machine->gfx[0], word & 0x7FFFu, 16 + tile_colour(col, row), word >> 15, 0, col * 8,
                row * 8, nullptr, TRANSPARENCY_OPAQUE, 0);
        atari_pf_dirty[offs] = 0;
    });
    bitmap_blit(dest, atari_pf_bitmap, 0, 0, 0, 0, clip, TRANSPARENCY_OPAQUE, 0);
}

void mo_color_scan(const uint16_t* words, const ClipRect*, void* param) {
    uint16_t* usage = static_cast<uint16_t*>(param);
    const uint32_t first = words[1] & 0x7FFFu;
    // Width and height are stored less one: words[3] = 0x0021 gives 3 * 2 = 6 tiles.
    const uint32_t n = uint32_t(((words[3] >> 4) & 7) + 1) * uint32_t((words[3] & 7) + 1);
    uint32_t mask = 0;
    for (uint32_t i = 0; i < n; i++) mask |= gfx_pen_usage(Machine->gfx[0], first + i);
    usage[words[2] & 15] |= uint16_t(mask);
}

void mo_draw(const uint16_t* words, const ClipRect* clip, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    const AtariVideoControlState& vc = atari_video_control_state;
    const int32_t w = ((words[3] >> 4) & 7) + 1, h = (words[3] & 7) + 1;
    int32_t x = ((words[2] >> 7) - vc.mo_xscroll) & 0x1FF;
    // Positions wrap at 512, so one beyond the screen becomes negative and can enter from the
    // left: 508 turns into -4.
    if (x >= WIDTH) x -= 512;
    // The stored position counts upwards from the object's bottom edge: 400 with h = 2 and no
    // scroll gives (-400 - 16) & 0x1FF = 96 as the top.
    int32_t y = (-(words[3] >> 7) - vc.mo_yscroll - 8 * h) & 0x1FF;
    if (y >= LINES) y -= 512;
    const uint32_t colour = words[2] & 15;
    uint32_t code = words[1] & 0x7FFFu;
    const int flip = words[1] >> 15;
    const int32_t step = flip ? -8 : 8;
    // A flipped object also places its tiles from right to left: x = 40 and w = 3 give 56, 48, 40.
    const int32_t first_x = flip ? x + 8 * (w - 1) : x;
    for (int32_t r = 0; r < h; r++, code += uint32_t(w)) {
        const int32_t ty = y + 8 * r;
        // The loop header still advances the code for a row skipped here, so later rows keep their
        // own tiles.
        if (ty <= clip->min_y - 8) continue;
        if (ty > clip->max_y) break;
        for (int32_t c = 0; c < w; c++) {
            const int32_t tx = first_x + step * c;
            if (tx <= clip->min_x - 8 || tx > clip->max_x) continue;
            drawgfx(dest, Machine->gfx[0], code + uint32_t(c), colour, flip, 0, tx, ty, clip, TRANSPARENCY_ONE_PEN, 0);
        }
    }
}

// Marks the pens in use and returns true when the palette was remapped, which makes the pixels in
// the stored playfield bitmap stale.
bool mark_colors() {
    uint16_t pf_usage[16] = {}, mo_usage[16] = {};
    palette_reset_used_colors();
    atari_pf_process(pf_color_scan, pf_usage, &Machine->drv->visible_area);
    atari_mo_process(mo_color_scan, mo_usage);
    if (!colors_in_use) return false;
    constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    for (int k = 0; k < 16; k++)
        for (int p = 0; p < 16; p++)
            if (pf_usage[k] & (1u << p)) colors_in_use[512 + 16 * k + p] = USED;
    for (int k = 0; k < 16; k++) {
        if (!mo_usage[k]) continue;
        colors_in_use[256 + 16 * k] = USED | COLOR_USE_TRANSPARENT;
        for (int p = 1; p < 16; p++)
            if (mo_usage[k] & (1u << p)) colors_in_use[256 + 16 * k + p] = USED;
    }
    return palette_apply_changes() != nullptr;
}

}  // namespace

void offtwall_pfram_w(uint32_t offset, uint32_t data) {
    if (!offtwall_pf_ram || offset >= 0x4000) return;
    const uint32_t at = offset & ~1u;
    store(at, data);
    // A tile word takes the latched colour word with it.
    const int32_t latch = atari_video_control_state.latch1;
    // The upper half keeps the old low byte, so only the latch's high byte goes in: old 0x1234 and
    // latch 0x5600 give 0x5634.
    if (at < COLOUR_WORDS && latch != -1) store(COLOUR_WORDS + at, 0x00FF0000u | (uint32_t(latch) & 0xFFFFu));
}

void offtwall_scanline_update(int32_t scanline) {
    if (!offtwall_pf_ram) return;
    uint16_t words[64];
    // This comes before the band update, which reads mo_yscroll from the control state.
    if (scanline == 0) {
        std::memcpy(words, offtwall_pf_ram + CONTROL_WORDS, 28 * 2);
        atari_video_control_update(words);
    }
    std::memcpy(words, offtwall_pf_ram + BAND_LINKS, 64 * 2);
    atari_mo_update_by_band(offtwall_mo_ram, atari_video_control_state.mo_yscroll, scanline, words);
}

int32_t offtwall_video_start() {
    video_running = false;
    static const AtariPlayfieldDesc pf_desc = {8, 8, 64, 64, 1};
    static const AtariMotionObjectDesc mo_desc = {256, 8, 2, 0, 0, 0, 255, 0, 0};
    if (atari_pf_mo_init(&pf_desc, &mo_desc)) return 1;
    video_running = true;
    return 0;
}

void offtwall_video_stop() {
    video_running = false;
    atari_pf_mo_free();
}

void offtwall_video_update(Bitmap* bitmap, int32_t) {
    if (!video_running || !atari_pf_dirty || !offtwall_pf_ram || !Machine->gfx[0]) return;
    // Must precede the drawing, so that a remap redraws the visible tiles in this same frame.
    if (mark_colors()) std::memset(atari_pf_dirty, 0xFF, 0x1000);
    atari_pf_process(pf_band_draw, bitmap, &Machine->drv->visible_area);
    atari_mo_process(mo_draw, bitmap);
    atari_update_warnings(bitmap);
}
