// Skull & Crossbones board video.
//
// Covers: the cached 1,024 x 512 playfield redrawn where a tile's colour
// changed, the scroll each screen line was drawn with, the objects of the
// selected bank captured band by band, the cover test (a colour of the
// priority's mask whose tile uses pens 8-15) and the silhouette / overrender
// pass, the alpha layer and its margin commands, the per-frame colour usage.
// Leaves out: nothing the board is known to do.
#include "boardvideo/skullxbo.h"

#include <cstring>
#include <vector>

#include "boardvideo/atari_playfield.h"
#include "core/cpuexec.h"
#include "core/errorlog.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

uint8_t* skullxbo_pf_ram = nullptr;
uint8_t* skullxbo_alpha_ram = nullptr;
uint8_t* skullxbo_mo_ram = nullptr;

namespace {

constexpr int32_t WIDTH = 672, LINES = 240, TILES = 4096;
constexpr uint16_t COVER_MASKS[4] = {0xF000, 0xFF00, 0x0FF0, 0x00F0};

bool video_running = false;
AtariPlayfieldState pf_state{};
uint32_t color_latch = 0;
int32_t mo_bank_offset = 0;
int32_t last_yscroll_line = -1;
std::vector<uint16_t> line_scrolls;  // 240 x {h, v}

uint16_t load(const uint8_t* ram, uint32_t offset) {
    uint16_t v = 0;
    if (ram) std::memcpy(&v, ram + offset, 2);
    return v;
}

uint16_t store(uint8_t* ram, uint32_t offset, uint32_t data) {
    const uint16_t keep = uint16_t(data >> 16);
    const uint16_t v = uint16_t((load(ram, offset) & keep) | (data & ~keep & 0xFFFFu));
    if (ram) std::memcpy(ram + offset, &v, 2);
    return v;
}

uint16_t alpha_word(int32_t row, int32_t col) { return load(skullxbo_alpha_ram, uint32_t(row * 64 + col) * 2); }

// The playfield's 16 x 8 tiles take their colour from the low four bits of
// the colour plane 0x2000 bytes above their code words.
AtariTileLayer pf_layer() {
    AtariTileLayer l;
    l.codes = l.colours = skullxbo_pf_ram;
    l.colour_offset = 0x2000;
    l.gfx = 1;
    l.tile_width = 16;
    return l;
}

void record_line_scrolls(const ClipRect* clip, const AtariPlayfieldState* state) {
    for (int32_t line = clip->min_y < 0 ? 0 : clip->min_y; line <= clip->max_y && line < LINES; line++) {
        line_scrolls[size_t(line) * 2] = uint16_t(state->hscroll);
        line_scrolls[size_t(line) * 2 + 1] = uint16_t(state->vscroll);
    }
}

void mo_draw(const uint16_t* words, const ClipRect* clip, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    GraphicsSet* gfx = Machine->gfx[0];
    int32_t line = clip->min_y;
    if (line < 0) line = 0;
    if (line > LINES - 1) line = LINES - 1;
    const int32_t hx = line_scrolls[size_t(line) * 2], hy = line_scrolls[size_t(line) * 2 + 1];
    const uint32_t colour = words[2] & 15;
    const int32_t priority = (words[2] >> 4) & 3;
    AtariMoShape shape;
    shape.h = (words[3] & 15) + 1;
    shape.w = ((words[3] >> 4) & 7) + 1;
    shape.tile_width = 16;
    shape.code = words[1] & 0x7FFF;
    shape.flip = words[1] >> 15;
    shape.y = (-(words[3] >> 7) - hy - 8 * shape.h) & 0x1FF;
    if (shape.y >= LINES) shape.y -= 512;
    shape.x = (2 * (words[2] >> 7) - hx) & 0x3FF;
    if (shape.x >= WIDTH) shape.x -= 1024;
    const ClipRect rect = atari_mo_shape_rect(shape, clip);
    // The object shows through where a tile of a colour in the priority's
    // mask uses pens 8-15: those tiles' pens 0-7 are drawn over it.
    AtariTileCover cover;
    cover.keys = COVER_MASKS[priority];
    cover.clipped = false;
    cover.transparency = TRANSPARENCY_PEN_MASK;
    cover.value = 0x00FF;
    cover.width = WIDTH;
    cover.height = LINES;
    const AtariTileLayer pf = pf_layer();
    if (atari_rect_empty(rect) || !atari_layer_covers(pf, cover, &rect, 0xFF00)) {
        atari_mo_shape_draw(dest, gfx, shape, colour, clip, TRANSPARENCY_ONE_PEN);
        return;
    }
    atari_mo_shape_cut(dest, gfx, shape, clip);
    if (!atari_pf_overrender_bitmap) return;
    atari_mo_shape_draw(atari_pf_overrender_bitmap, gfx, shape, colour, clip, TRANSPARENCY_OPAQUE);
    atari_layer_cover(pf, cover, &rect);
    atari_mo_overrender_copy(dest, &rect);
}

bool mark_colors() {
    uint32_t mo_usage[16] = {}, pf_usage[16] = {};
    uint16_t alpha_usage[16] = {};
    palette_reset_used_colors();
    atari_layer_scan_colors(pf_layer(), pf_usage, 0xFF);
    AtariMoUsage mo{mo_usage, 0, 0x7FFF, 15};
    atari_mo_process(atari_mo_scan_colors, &mo);
    for (int32_t row = 0; row < 30; row++)
        for (int32_t col = 0; col < 42; col++) {
            const uint16_t data = alpha_word(row, col);
            alpha_usage[(data >> 11) & 15] |= uint16_t(gfx_pen_usage(Machine->gfx[2], (data & 0x7FF) ^ 0x400));
        }
    if (!colors_in_use) return false;
    atari_mark_colors(0x200, pf_usage, 16, 16, 0);
    for (int32_t c = 0; c < 16; c++)
        for (int32_t p = 0; p < 4; p++)
            if (alpha_usage[c] & (1u << p)) colors_in_use[0x300 + 4 * c + p] = ATARI_COLOR_USED;
    atari_mark_colors(0, mo_usage, 16, 32, ATARI_COLOR_TRANSPARENT);
    return palette_apply_changes() != nullptr;
}

}  // namespace

const AtariPlayfieldState& skullxbo_pf_state() { return pf_state; }
int32_t skullxbo_mo_bank_offset() { return mo_bank_offset; }
int32_t skullxbo_last_yscroll_line() { return last_yscroll_line; }

int32_t skullxbo_video_start() {
    video_running = false;
    pf_state = {};
    color_latch = 0;
    mo_bank_offset = 0;
    last_yscroll_line = -1;
    line_scrolls.assign(size_t(LINES) * 2, 0);
    static const AtariPlayfieldDesc pf_desc = {16, 8, 64, 64, 0};
    static const AtariMotionObjectDesc mo_desc = {256, 8, 2, 0, 0, 0, 255, 0, 0};
    if (atari_layer_start(&pf_desc, &mo_desc, 0xFF)) return 1;
    video_running = true;
    return 0;
}

void skullxbo_video_stop() {
    video_running = false;
    line_scrolls.clear();
    atari_pf_mo_free();
}

void skullxbo_video_update(Bitmap* bitmap, int32_t) {
    if (!video_running || !atari_pf_dirty || !skullxbo_pf_ram) return;
    if (mark_colors()) std::memset(atari_pf_dirty, 0xFF, TILES);
    atari_layer_render(pf_layer(), bitmap, AtariRedraw::colour, false, record_line_scrolls);
    atari_mo_process(mo_draw, bitmap);
    for (int32_t row = 0; row < 30; row++)
        for (int32_t col = 0; col < 42; col++) {
            const uint16_t data = alpha_word(row, col);
            drawgfx(bitmap, Machine->gfx[2], (data & 0x7FF) ^ 0x400, uint32_t((data >> 11) & 15), 0, 0, col * 16,
                    row * 8, nullptr, (data & 0x8000) ? TRANSPARENCY_OPAQUE : TRANSPARENCY_ONE_PEN, 0);
        }
    atari_update_warnings(bitmap);
}

void skullxbo_mo_bank_w(uint32_t offset, uint32_t) { mo_bank_offset = (offset & 0x400) ? 0x800 : 0; }
void skullxbo_pf_latch_w(uint32_t, uint32_t data) { color_latch = data & 0xFFFF; }

void skullxbo_xscroll_w(uint32_t, uint32_t data) {
    pf_state.hscroll = 2 * ((data & 0xFFFF) >> 7);
    atari_pf_update(&pf_state, current_scanline());
}

void skullxbo_yscroll_at(uint32_t data, int32_t scanline) {
    if (scanline >= LINES) scanline -= LINES;
    pf_state.vscroll = (int32_t((data & 0xFFFF) >> 7) - scanline) & 0x1FF;
    last_yscroll_line = scanline;
    atari_pf_update(&pf_state, scanline);
}

void skullxbo_yscroll_w(uint32_t, uint32_t data) { skullxbo_yscroll_at(data, current_scanline()); }

void skullxbo_mo_control_w(uint32_t offset, uint32_t data) {
    logerror("MOBWR[%02X] = %04X\n", unsigned((offset / 2) & 0xFF), unsigned(data & 0xFFFF));
}

void skullxbo_pf_ram_w(uint32_t offset, uint32_t data) {
    if (!skullxbo_pf_ram || offset >= 0x4000) return;
    const uint32_t at = offset & 0x3FFE;
    const uint16_t old = load(skullxbo_pf_ram, at);
    if (store(skullxbo_pf_ram, at, data) != old && atari_pf_dirty) atari_pf_dirty[(at & 0x1FFF) / 2] = 0xFF;
    if (at >= 0x2000) return;
    // A code word also takes the latch's low byte as its colour word.
    const uint32_t colour_data = (data & 0xFFFF0000u) | (color_latch & 0xFF);
    const uint16_t old_colour = load(skullxbo_pf_ram, at + 0x2000);
    if (store(skullxbo_pf_ram, at + 0x2000, colour_data) != old_colour && atari_pf_dirty)
        atari_pf_dirty[at / 2] = 0xFF;
}

void skullxbo_alpha_commands(int32_t scanline) {
    if (!skullxbo_alpha_ram || !video_running || scanline < 0) return;
    const int32_t row = scanline / 8;
    if (row >= 32) return;
    if (skullxbo_mo_ram) {
        uint16_t links[64];
        std::memcpy(links, skullxbo_alpha_ram + 0xF80, sizeof links);
        atari_mo_update_by_band(skullxbo_mo_ram + mo_bank_offset, pf_state.vscroll, scanline, links);
    }
    for (int32_t col = 42; col < 64; col++) {
        const uint16_t word = alpha_word(row, col);
        if ((word & 15) == 0xD) skullxbo_yscroll_at(word, scanline);
    }
}
