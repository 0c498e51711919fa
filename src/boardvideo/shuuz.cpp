// Shuuz video.
//
// Covers: the playfield with its colour words and the video-control latch,
// the band-linked motion objects, colour 15 objects showing the playfield
// through pen 15, lower colours covered by playfield tiles of higher
// colours with bit 3 set, the per-frame colour usage.
#include "boardvideo/shuuz.h"

#include <cstring>

#include "boardlogic/atari_support.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

uint8_t* shuuz_pf_ram = nullptr;
int32_t shuuz_pf_ram_size = 0;
uint8_t* shuuz_mo_ram = nullptr;

namespace {

constexpr int32_t WIDTH = 336, LINES = 240;
constexpr uint32_t PF_BYTES = 0x4000, COLOUR_WORDS = 0x2000, CONTROL_WORDS = 0x1F00, BAND_LINKS = 0x1F80;

bool video_running = false;

uint16_t load(const uint8_t* ram, uint32_t offset) {
    uint16_t v = 0;
    if (ram) std::memcpy(&v, ram + offset, 2);
    return v;
}

int32_t tile_index(int32_t col, int32_t row) { return (col & 63) * 64 + (row & 63); }
uint16_t tile_word(int32_t i) { return load(shuuz_pf_ram, uint32_t(2 * i)); }
uint32_t tile_colour(int32_t i) { return (load(shuuz_pf_ram, COLOUR_WORDS + uint32_t(2 * i)) >> 8) & 15u; }

template <typename Visit>
void each_tile(const ClipRect* tiles, Visit visit) {
    for (int32_t row = tiles->min_y; row != tiles->max_y; row = (row + 1) & 63)
        for (int32_t col = tiles->min_x; col != tiles->max_x; col = (col + 1) & 63) visit(col, row);
}

void pf_color_usage(const ClipRect*, const ClipRect* tiles, const AtariPlayfieldState*, void* param) {
    uint16_t* usage = static_cast<uint16_t*>(param);
    each_tile(tiles, [&](int32_t col, int32_t row) {
        const int32_t i = tile_index(col, row);
        usage[tile_colour(i)] |= uint16_t(gfx_pen_usage(Machine->gfx[0], tile_word(i) & 0x3FFFu));
    });
}

void mo_color_usage(const uint16_t* words, const ClipRect*, void* param) {
    uint16_t* usage = static_cast<uint16_t*>(param);
    const uint32_t first = words[1] & 0x7FFFu;
    const uint32_t n = uint32_t(((words[3] >> 4) & 7) + 1) * uint32_t((words[3] & 7) + 1);
    uint32_t mask = 0;
    for (uint32_t i = 0; i < n; i++) mask |= gfx_pen_usage(Machine->gfx[1], first + i);
    usage[words[2] & 15] |= uint16_t(mask);
}

void draw_tile(Bitmap* dest, int32_t col, int32_t row, const ClipRect* clip) {
    const int32_t i = tile_index(col, row);
    const uint16_t word = tile_word(i);
    drawgfx(dest, Machine->gfx[0], word & 0x3FFFu, tile_colour(i), word >> 15, 0, col * 8, row * 8, clip,
            TRANSPARENCY_OPAQUE, 0);
}

void render_playfield(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState*, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    each_tile(tiles, [&](int32_t col, int32_t row) {
        const int32_t i = tile_index(col, row);
        if (!atari_pf_dirty[i]) return;
        draw_tile(atari_pf_bitmap, col, row, nullptr);
        atari_pf_dirty[i] = 0;
    });
    bitmap_blit(dest, atari_pf_bitmap, 0, 0, 0, 0, clip, TRANSPARENCY_OPAQUE, 0);
}

struct Over {
    Bitmap* target;
    int mode;        // 1: every tile onto the overrender bitmap; 0: tiles of colour >= m with bit 3
    uint32_t colour;
};

void render_playfield_over(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState*, void* param) {
    const Over* o = static_cast<const Over*>(param);
    each_tile(tiles, [&](int32_t col, int32_t row) {
        if (o->mode == 0) {
            const uint32_t c = tile_colour(tile_index(col, row));
            if (!(c & 8) || c < o->colour) return;
        }
        draw_tile(o->target, col, row, clip);
    });
}

void render_mo(const uint16_t* words, const ClipRect* clip, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    const AtariVideoControlState& vc = atari_video_control_state;
    uint32_t code = words[1] & 0x7FFFu;
    const int flip = (words[1] >> 15) & 1;
    const uint32_t colour = words[2] & 15;
    int32_t x = ((words[2] >> 7) - vc.mo_xscroll) & 0x1FF;
    if (x >= WIDTH) x -= 512;
    const int32_t w = ((words[3] >> 4) & 7) + 1, h = (words[3] & 7) + 1;
    int32_t y = (-(words[3] >> 7) - vc.mo_yscroll - 8 * h) & 0x1FF;
    if (y >= LINES) y -= 512;
    ClipRect rect{x, x + 8 * w - 1, y, y + 8 * h - 1};
    if (rect.min_x < clip->min_x) rect.min_x = clip->min_x;
    if (rect.max_x > clip->max_x) rect.max_x = clip->max_x;
    if (rect.min_y < clip->min_y) rect.min_y = clip->min_y;
    if (rect.max_y > clip->max_y) rect.max_y = clip->max_y;
    const int32_t first_x = flip ? x + 8 * w - 8 : x;
    const int32_t step = flip ? -8 : 8;
    for (int32_t i = 0; i < h; i++, code += uint32_t(w)) {
        const int32_t ty = y + 8 * i;
        if (ty <= clip->min_y - 8) continue;
        if (ty > clip->max_y) break;
        for (int32_t c = 0; c < w; c++) {
            const int32_t tx = first_x + step * c;
            if (tx > clip->min_x - 8 && tx <= clip->max_x)
                drawgfx(dest, Machine->gfx[1], code + uint32_t(c), colour, flip, 0, tx, ty, clip,
                        TRANSPARENCY_ONE_PEN, 0);
        }
    }
    if (rect.min_x > rect.max_x || rect.min_y > rect.max_y) return;
    if (colour == 15) {
        if (!atari_pf_overrender_bitmap) return;
        Over o{atari_pf_overrender_bitmap, 1, colour};
        atari_pf_process(render_playfield_over, &o, &rect);
        bitmap_blit(dest, atari_pf_overrender_bitmap, 0, 0, 0, 0, &rect, TRANSPARENCY_THROUGH,
                    transparent_platform_pen);
    } else {
        Over o{dest, 0, colour};
        atari_pf_process(render_playfield_over, &o, &rect);
    }
}

bool update_palette() {
    uint16_t pf_usage[16] = {}, mo_usage[16] = {};
    palette_reset_used_colors();
    atari_pf_process(pf_color_usage, pf_usage, &Machine->drv->visible_area);
    atari_mo_process(mo_color_usage, mo_usage);
    if (!colors_in_use) return false;
    constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    constexpr uint8_t TRANSPARENT = USED | COLOR_USE_TRANSPARENT;
    for (int32_t k = 0; k < 16; k++)
        for (int32_t p = 0; p < 16; p++)
            if (pf_usage[k] & (1u << p)) colors_in_use[256 + 16 * k + p] = USED;
    for (int32_t k = 0; k < 16; k++) {
        if (!mo_usage[k]) continue;
        colors_in_use[16 * k] = TRANSPARENT;
        for (int32_t p = 1; p < 16; p++)
            if (mo_usage[k] & (1u << p)) colors_in_use[16 * k + p] = USED;
    }
    colors_in_use[255] = TRANSPARENT;
    return palette_apply_changes() != nullptr;
}

}  // namespace

int32_t shuuz_video_start() {
    video_running = false;
    static const AtariPlayfieldDesc pf_desc = {8, 8, 64, 64, 1};
    static const AtariMotionObjectDesc mo_desc = {256, 8, 2, 0, 0, 0, 255, 0, 0};
    if (atari_pf_mo_init(&pf_desc, &mo_desc)) return 1;
    video_running = true;
    return 0;
}

void shuuz_video_stop() {
    video_running = false;
    atari_pf_mo_free();
}

void shuuz_video_update(Bitmap* bitmap, int32_t) {
    if (!video_running || !atari_pf_dirty || !shuuz_pf_ram) return;
    if (update_palette()) std::memset(atari_pf_dirty, 1, 64 * 64);
    atari_pf_process(render_playfield, bitmap, &Machine->drv->visible_area);
    atari_mo_process(render_mo, bitmap);
    atari_update_warnings(bitmap);
}

void shuuz_pfram_w(uint32_t offset, uint32_t data) {
    if (!shuuz_pf_ram || offset >= PF_BYTES || int64_t(offset) >= shuuz_pf_ram_size) return;
    const uint32_t at = offset & ~1u;
    auto store = [](uint32_t where, uint16_t now) {
        if (now == load(shuuz_pf_ram, where)) return;
        std::memcpy(shuuz_pf_ram + where, &now, 2);
        if (atari_pf_dirty) atari_pf_dirty[(where / 2) & 0xFFF] = 1;
    };
    const uint16_t keep = uint16_t(data >> 16);
    store(at, uint16_t((load(shuuz_pf_ram, at) & keep) | (data & ~keep & 0xFFFFu)));
    // The video control's latch colours every tile the program writes.
    const int32_t latch = atari_video_control_state.latch1;
    if (at < COLOUR_WORDS && latch != -1) {
        const uint32_t colour_at = at + COLOUR_WORDS;
        store(colour_at, uint16_t((load(shuuz_pf_ram, colour_at) & 0x00FF) | (uint32_t(latch) & 0xFFFF)));
    }
}

void shuuz_scanline_update(int32_t scanline) {
    if (!shuuz_pf_ram || !video_running) return;
    if (scanline == 0) {
        uint16_t words[28];
        std::memcpy(words, shuuz_pf_ram + CONTROL_WORDS, sizeof words);
        atari_video_control_update(words);
    }
    uint16_t links[64];
    std::memcpy(links, shuuz_pf_ram + BAND_LINKS, sizeof links);
    if (shuuz_mo_ram) atari_mo_update_by_band(shuuz_mo_ram, atari_video_control_state.mo_yscroll, scanline, links);
}
