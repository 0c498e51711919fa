// Escape board video.
//
// Covers: the cached 512 x 512 playfield scrolled by the words latched at
// line 0, the objects captured band by band and drawn last first, objects of
// priority 0-2 shown under playfield colours 13-15 (pens 0-7) through the
// silhouette and overrender pass, the alpha layer, the per-frame colour
// usage. Leaves out: nothing the board is known to do.
#include "boardvideo/eprom.h"

#include <cstring>

#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

uint8_t* eprom_pf_code_ram = nullptr;
uint8_t* eprom_pf_color_ram = nullptr;
uint8_t* eprom_mo_ram = nullptr;
uint8_t* eprom_alpha_ram = nullptr;

namespace {

constexpr int32_t WIDTH = 336, LINES = 240, TILES = 4096;

bool video_running = false;
AtariPlayfieldState pf_state{};
uint16_t silhouette_colors[16] = {};

uint16_t load(const uint8_t* ram, uint32_t offset) {
    uint16_t v = 0;
    if (ram) std::memcpy(&v, ram + offset, 2);
    return v;
}

uint16_t code_word(int32_t index) { return load(eprom_pf_code_ram, uint32_t(index) * 2); }
int32_t colour_field(int32_t index) { return (load(eprom_pf_color_ram, uint32_t(index) * 2) >> 8) & 15; }
uint16_t alpha_word(uint32_t offset) { return load(eprom_alpha_ram, offset); }

// Walks the tiles of a band's rectangle (columns and rows modulo 64).
template <typename Visit>
void each_tile(const ClipRect* tiles, Visit visit) {
    for (int32_t row = tiles->min_y; row != tiles->max_y; row = (row + 1) & 63) {
        for (int32_t col = tiles->min_x; col != tiles->max_x; col = (col + 1) & 63) visit(col * 64 + row, col, row);
    }
}

void pf_color_scan(const ClipRect*, const ClipRect* tiles, const AtariPlayfieldState*, void* param) {
    uint16_t* usage = static_cast<uint16_t*>(param);
    each_tile(tiles, [&](int32_t index, int32_t, int32_t) {
        usage[colour_field(index)] |= uint16_t(gfx_pen_usage(Machine->gfx[0], code_word(index) & 0x7FFF));
        if (!atari_pf_visit[index]) atari_pf_dirty[index] = 1;
    });
}

void pf_band_draw(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState* state, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    each_tile(tiles, [&](int32_t index, int32_t col, int32_t row) {
        if (atari_pf_dirty[index]) {
            const uint16_t word = code_word(index);
            drawgfx(atari_pf_bitmap, Machine->gfx[0], word & 0x7FFF, uint32_t(16 + colour_field(index)), word >> 15, 0,
                    col * 8, row * 8, nullptr, TRANSPARENCY_OPAQUE, 0);
            atari_pf_dirty[index] = 0;
        }
        atari_pf_visit[index] = 1;
    });
    const int x = -state->hscroll, y = -state->vscroll;
    bitmap_blit_scrolled(dest, atari_pf_bitmap, 1, &x, 1, &y, clip, TRANSPARENCY_OPAQUE, 0);
}

struct Cover {
    int32_t priority;
};

void pf_cover_draw(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState* state, void* param) {
    const Cover* c = static_cast<const Cover*>(param);
    each_tile(tiles, [&](int32_t index, int32_t col, int32_t row) {
        const int32_t field = colour_field(index);
        if (field < c->priority + 13) return;
        const uint16_t word = code_word(index);
        int32_t x = (col * 8 - state->hscroll) & 0x1FF;
        if (x >= WIDTH) x -= 512;
        int32_t y = (row * 8 - state->vscroll) & 0x1FF;
        if (y >= LINES) y -= 512;
        drawgfx(atari_pf_overrender_bitmap, Machine->gfx[0], word & 0x7FFF, uint32_t(16 + field), word >> 15, 0, x, y,
                clip, TRANSPARENCY_PEN_MASK, 0xFF00);
    });
}

void mo_color_scan(const uint16_t* words, const ClipRect*, void* param) {
    uint16_t* usage = static_cast<uint16_t*>(param);
    const uint32_t first = words[1] & 0x7FFF;
    const uint32_t n = uint32_t(((words[3] >> 4) & 7) + 1) * uint32_t((words[3] & 7) + 1);
    uint32_t mask = 0;
    for (uint32_t i = 0; i < n; i++) mask |= gfx_pen_usage(Machine->gfx[0], first + i);
    usage[words[2] & 15] |= uint16_t(mask);
}

struct Placement {
    int32_t x, y, w, h;
    int flip;
};

void mo_tiles(Bitmap* dest, const GraphicsSet* gfx, const uint16_t* words, const Placement& p, uint32_t colour,
              const ClipRect* clip, int transparency) {
    uint32_t code = words[1] & 0x7FFF;
    const int32_t first_x = p.flip ? p.x + 8 * p.w - 8 : p.x;
    const int32_t step = p.flip ? -8 : 8;
    for (int32_t r = 0; r < p.h; r++, code += uint32_t(p.w)) {
        const int32_t ty = p.y + 8 * r;
        if (ty <= clip->min_y - 8) continue;
        if (ty > clip->max_y) break;
        for (int32_t c = 0; c < p.w; c++) {
            const int32_t tx = first_x + step * c;
            if (tx <= clip->min_x - 8 || tx > clip->max_x) continue;
            drawgfx(dest, gfx, code + uint32_t(c), colour, p.flip, 0, tx, ty, clip, transparency, 0);
        }
    }
}

void mo_draw(const uint16_t* words, const ClipRect* clip, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    const uint32_t colour = words[2] & 15;
    const int32_t priority = (words[2] >> 4) & 3;
    Placement p{};
    p.h = (words[3] & 7) + 1;
    p.w = ((words[3] >> 4) & 7) + 1;
    p.flip = (words[3] >> 3) & 1;
    p.x = ((words[2] >> 7) - pf_state.hscroll) & 0x1FF;
    if (p.x >= WIDTH) p.x -= 512;
    p.y = (-(words[3] >> 7) - pf_state.vscroll - 8 * p.h) & 0x1FF;
    if (p.y >= LINES) p.y -= 512;
    ClipRect rect{p.x, p.x + 8 * p.w - 1, p.y, p.y + 8 * p.h - 1};
    if (rect.min_x < clip->min_x) rect.min_x = clip->min_x;
    if (rect.max_x > clip->max_x) rect.max_x = clip->max_x;
    if (rect.min_y < clip->min_y) rect.min_y = clip->min_y;
    if (rect.max_y > clip->max_y) rect.max_y = clip->max_y;
    if (priority == 3) {
        mo_tiles(dest, Machine->gfx[0], words, p, colour, clip, TRANSPARENCY_ONE_PEN);
        return;
    }
    GraphicsSet holes = *Machine->gfx[0];
    holes.colortable = silhouette_colors;
    holes.total_colors = 1;
    mo_tiles(dest, &holes, words, p, 0, clip, TRANSPARENCY_ONE_PEN);
    if (!atari_pf_overrender_bitmap || rect.min_x > rect.max_x || rect.min_y > rect.max_y) return;
    // Set 0 draws both layers: the objects' colours sit below the playfield's.
    mo_tiles(atari_pf_overrender_bitmap, Machine->gfx[0], words, p, colour, clip, TRANSPARENCY_OPAQUE);
    Cover cover{priority};
    atari_pf_process(pf_cover_draw, &cover, &rect);
    bitmap_blit(dest, atari_pf_overrender_bitmap, 0, 0, 0, 0, &rect, TRANSPARENCY_THROUGH, transparent_platform_pen);
}

bool mark_colors() {
    uint16_t pf_usage[16] = {}, mo_usage[16] = {}, alpha_usage[64] = {};
    palette_reset_used_colors();
    atari_pf_process(pf_color_scan, pf_usage, &Machine->drv->visible_area);
    atari_mo_process(mo_color_scan, mo_usage);
    for (int32_t row = 0; row < 30; row++)
        for (int32_t col = 0; col < 42; col++) {
            const uint16_t data = alpha_word(uint32_t(row * 64 + col) * 2);
            alpha_usage[((data >> 14) & 1) * 32 + ((data >> 10) & 15)] |=
                uint16_t(gfx_pen_usage(Machine->gfx[1], data & 0x3FF));
        }
    if (!colors_in_use) return false;
    constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    for (int32_t c = 0; c < 16; c++) {
        for (int32_t p = 0; p < 16; p++)
            if (pf_usage[c] & (1u << p)) colors_in_use[0x200 + 16 * c + p] = USED;
        if (!mo_usage[c]) continue;
        colors_in_use[0x100 + 16 * c] = USED | COLOR_USE_TRANSPARENT;
        for (int32_t p = 1; p < 16; p++)
            if (mo_usage[c] & (1u << p)) colors_in_use[0x100 + 16 * c + p] = USED;
    }
    for (int32_t c = 0; c < 64; c++)
        for (int32_t p = 0; p < 4; p++)
            if (alpha_usage[c] & (1u << p)) colors_in_use[4 * c + p] = USED;
    return palette_apply_changes() != nullptr;
}

}  // namespace

const AtariPlayfieldState& eprom_pf_state() { return pf_state; }

int32_t eprom_video_start() {
    video_running = false;
    pf_state = {};
    static const AtariPlayfieldDesc pf_desc = {8, 8, 64, 64, 0};
    static const AtariMotionObjectDesc mo_desc = {1024, 8, 2, 0, 0, 0, 1023, 1, 0};
    if (atari_pf_mo_init(&pf_desc, &mo_desc)) return 1;
    std::memset(atari_pf_dirty, 1, TILES);
    video_running = true;
    return 0;
}

void eprom_video_stop() {
    video_running = false;
    atari_pf_mo_free();
}

void eprom_video_update(Bitmap* bitmap, int32_t) {
    if (!video_running || !atari_pf_dirty || !eprom_pf_code_ram) return;
    if (mark_colors()) std::memset(atari_pf_dirty, 1, TILES);
    for (uint16_t& c : silhouette_colors) c = transparent_platform_pen;
    std::memset(atari_pf_visit, 0, TILES);
    atari_pf_process(pf_band_draw, bitmap, &Machine->drv->visible_area);
    atari_mo_process(mo_draw, bitmap);
    for (int32_t row = 0; row < 30; row++)
        for (int32_t col = 0; col < 42; col++) {
            const uint16_t data = alpha_word(uint32_t(row * 64 + col) * 2);
            const bool opaque = (data & 0x8000) != 0;
            if (!(data & 0x3FF) && !opaque) continue;
            drawgfx(bitmap, Machine->gfx[1], data & 0x3FF, uint32_t(((data >> 14) & 1) * 32 + ((data >> 10) & 15)), 0,
                    0, col * 8, row * 8, nullptr, opaque ? TRANSPARENCY_OPAQUE : TRANSPARENCY_ONE_PEN, 0);
        }
    atari_update_warnings(bitmap);
}

namespace {
void pf_store(uint8_t* ram, uint32_t offset, uint32_t data) {
    if (!ram || offset >= 0x2000) return;
    const uint32_t at = offset & 0x1FFE;
    const uint16_t old = load(ram, at);
    const uint16_t keep = uint16_t(data >> 16);
    const uint16_t now = uint16_t((old & keep) | (data & ~keep & 0xFFFFu));
    if (now == old) return;
    std::memcpy(ram + at, &now, 2);
    if (atari_pf_dirty) atari_pf_dirty[at / 2] = 1;
}
}  // namespace

void eprom_pf_code_w(uint32_t offset, uint32_t data) { pf_store(eprom_pf_code_ram, offset, data); }
void eprom_pf_color_w(uint32_t offset, uint32_t data) { pf_store(eprom_pf_color_ram, offset, data); }

void eprom_scanline_tick(int32_t scanline) {
    if (!eprom_alpha_ram || !video_running) return;
    if (scanline == 0) {
        pf_state.hscroll = alpha_word(0xF00) >> 7;
        pf_state.vscroll = alpha_word(0xF02) >> 7;
        atari_pf_update(&pf_state, 0);
    }
    if (!eprom_mo_ram) return;
    uint16_t links[64];
    std::memcpy(links, eprom_alpha_ram + 0xF80, sizeof links);
    atari_mo_update_by_band(eprom_mo_ram, pf_state.vscroll, scanline, links);
}
