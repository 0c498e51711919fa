// Escape board video.
//
// Covers: the cached 512 x 512 playfield scrolled by the words latched at
// line 0, the objects captured band by band and drawn last first, objects of
// priority 0-2 shown under playfield colours 13-15 (pens 0-7) through the
// silhouette and overrender pass, the alpha layer, the per-frame colour
// usage. Leaves out: nothing the board is known to do.
#include "boardvideo/eprom.h"

#include <cstring>

#include "boardvideo/atari_playfield.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/drawgfx.h"
#include "video/palette.h"

uint8_t* eprom_pf_code_ram = nullptr;
uint8_t* eprom_pf_color_ram = nullptr;
uint8_t* eprom_mo_ram = nullptr;
uint8_t* eprom_alpha_ram = nullptr;

namespace {

constexpr int32_t WIDTH = 336, LINES = 240, TILES = 4096;

bool video_running = false;
AtariPlayfieldState pf_state{};

uint16_t load(const uint8_t* ram, uint32_t offset) {
    uint16_t v = 0;
    if (ram) std::memcpy(&v, ram + offset, 2);
    return v;
}

uint16_t alpha_word(uint32_t offset) { return load(eprom_alpha_ram, offset); }

// The playfield's colour is the high byte's low four bits of its colour
// word, drawn as colours 16-31; objects share its graphics.
AtariTileLayer pf_layer() {
    AtariTileLayer l;
    l.codes = eprom_pf_code_ram;
    l.colours = eprom_pf_color_ram;
    l.colour_shift = 8;
    l.colour_base = 16;
    return l;
}
constexpr AtariAlphaLayout ALPHA{0x3FF, 0, 0, 10, true, 1};

void mo_draw(const uint16_t* words, const ClipRect* clip, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    GraphicsSet* gfx = Machine->gfx[0];
    const uint32_t colour = words[2] & 15;
    const int32_t priority = (words[2] >> 4) & 3;
    AtariMoShape shape = atari_mo_shape(words, pf_state.hscroll, pf_state.vscroll, WIDTH, LINES);
    shape.code = words[1] & 0x7FFF;
    shape.flip = (words[3] >> 3) & 1;
    const ClipRect rect = atari_mo_shape_rect(shape, clip);
    if (priority == 3) {
        atari_mo_shape_draw(dest, gfx, shape, colour, clip, TRANSPARENCY_ONE_PEN);
        return;
    }
    atari_mo_shape_cut(dest, gfx, shape, clip);
    if (!atari_pf_overrender_bitmap || atari_rect_empty(rect)) return;
    // Set 0 draws both layers: the objects' colours sit below the playfield's.
    atari_mo_shape_draw(atari_pf_overrender_bitmap, gfx, shape, colour, clip, TRANSPARENCY_OPAQUE);
    // Playfield colours 13-15 (pens 8-15) cover objects below the priority
    // that reaches them.
    AtariTileCover cover;
    cover.keys = 0xFFFFu << (priority + 13);
    cover.key_shift = 8;
    cover.transparency = TRANSPARENCY_PEN_MASK;
    cover.value = 0xFF00;
    cover.width = WIDTH;
    cover.height = LINES;
    atari_layer_cover(pf_layer(), cover, &rect);
    atari_mo_overrender_copy(dest, &rect);
}

bool mark_colors() {
    uint32_t pf_usage[16] = {}, mo_usage[16] = {}, alpha_usage[64] = {};
    palette_reset_used_colors();
    atari_layer_scan_colors(pf_layer(), pf_usage, 1);
    AtariMoUsage mo{mo_usage, 0};
    atari_mo_process(atari_mo_scan_colors, &mo);
    atari_alpha_scan_colors(eprom_alpha_ram, ALPHA, alpha_usage);
    if (!colors_in_use) return false;
    atari_mark_colors(0x200, pf_usage, 16, 16, 0);
    atari_mark_colors(0x100, mo_usage, 16, 16, ATARI_COLOR_TRANSPARENT);
    atari_mark_colors(0, alpha_usage, 64, 4, 0);
    return palette_apply_changes() != nullptr;
}

}  // namespace

const AtariPlayfieldState& eprom_pf_state() { return pf_state; }

int32_t eprom_video_start() {
    video_running = false;
    pf_state = {};
    static const AtariPlayfieldDesc pf_desc = {8, 8, 64, 64, 0};
    static const AtariMotionObjectDesc mo_desc = {1024, 8, 2, 0, 0, 0, 1023, 1, 0};
    if (atari_layer_start(&pf_desc, &mo_desc, 1)) return 1;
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
    atari_layer_render(pf_layer(), bitmap, AtariRedraw::dirty, false);
    atari_mo_process(mo_draw, bitmap);
    atari_alpha_draw(bitmap, eprom_alpha_ram, ALPHA);
    atari_update_warnings(bitmap);
}

void eprom_pf_code_w(uint32_t offset, uint32_t data) {
    atari_pf_word_store(eprom_pf_code_ram, 0x2000, offset, data, TILES - 1);
}
void eprom_pf_color_w(uint32_t offset, uint32_t data) {
    atari_pf_word_store(eprom_pf_color_ram, 0x2000, offset, data, TILES - 1);
}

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
