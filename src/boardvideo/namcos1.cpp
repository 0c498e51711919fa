// Namco System 1 video. The palette RAM (three 8 KB banks: sprite, playfield
// and shadow colours, red, green and blue planes of 2 KB each) feeds colours
// 0-2047 (sprites), 2048-3583 (playfields, 256 each) and 3584-5119 (their
// shadows); colour 5120 is the black background.
//
// Playfields are drawn in one of two ways that give the same picture. On an
// 8-bit screen each playfield is a tilemap whose tiles take their opacity as
// a bit mask from graphics set 0, so tiles are painted once and only copied
// afterwards. On a 16-bit screen (direct mode) they are drawn tile by tile
// from the video RAM every frame: a partly transparent tile has its
// transparent pixels rewritten in set 1 to a pen the tile does not otherwise
// use, which then becomes its transparent pen.
//
// Sprites are 32x32 elements of which a window of 4 to 32 pixels a side is
// shown; colour code 0x7F makes a shadow sprite, which darkens what lies
// under its pens 0-14 by remapping playfield colours to their shadows.
#include "boardvideo/namcos1.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <new>
#include <vector>

#include "core/errorlog.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/gfxobj.h"
#include "video/palette.h"
#include "video/tilemap.h"

Namcos1Playfield namcos1_playfields[6];
GraphicsObjectList* namcos1_objects = nullptr;
int32_t namcos1_flip = 0;
int32_t namcos1_fixed_x = 0;
int32_t namcos1_fixed_y = 0;
int32_t namcos1_tilemap_flag = 0;

namespace {

constexpr int PLAYFIELD_COLORS = 2048;
constexpr int SHADOW_COLORS = 3584;
constexpr int BACKGROUND_COLOR = 5120;
constexpr int SHADOW_COLOR_CODE = 0x7F;
constexpr int SPRITES = 127;
constexpr int TILE_CODES = 16384;
constexpr int sprite_size[4] = {16, 8, 32, 4};

int32_t tilemap_request = 1;
std::vector<uint8_t> video_ram;
std::vector<uint8_t> tile_state;
// Tilemap mode: 8 mask bytes per tile code, and each code's mask pointer
// (null: transparent, TILEMAP_BITMASK_OPAQUE: opaque).
std::vector<uint8_t> tile_mask_bytes;
std::vector<const uint8_t*> tile_mask;
// The playfield whose tiles the tile-info callbacks are fetching.
int fetching_playfield = 0;
// Pens (256 bits) each tile draws, so that an 8-bit dynamic palette only
// gives pens to the playfield colours on screen.
std::vector<std::array<uint64_t, 4>> tile_pens;
std::array<uint64_t, 4> playfield_pens[6];
bool collecting_pens = false;
uint8_t sprite_dirty[128];
uint8_t playfield_dirty[6];
// The pen whose shadow entry each playfield colour set (-1: none).
int32_t shadow_remapped_pen[1536];
int32_t scroll_offset_x[4];
int32_t scroll_offset_y[4];

uint8_t* user_ram() {
    uint8_t* ram = memory_region_base(MEMREGION_USER2);
    return ram && memory_region_size(MEMREGION_USER2) >= 0x14000 ? ram : nullptr;
}

uint8_t* sprite_ram() {
    uint8_t* ram = user_ram();
    return ram ? ram + 0x8000 : nullptr;
}

GraphicsObject* object(int n) {
    return namcos1_objects && n >= 0 && n < namcos1_objects->nums ? &namcos1_objects->objects[n] : nullptr;
}

void set_flip(int32_t flip) {
    static constexpr int32_t normal_x[4] = {0xB0, 0xB2, 0xB3, 0xB4};
    static constexpr int32_t normal_y[4] = {0x108, 0x108, 0x108, 0x08};
    static constexpr int32_t flipped_x[4] = {0x1D0, 0x1D2, 0x1D3, 0x1D4};
    static constexpr int32_t flipped_y[4] = {0x1E8, 0x1E8, 0x1E8, 0xE8};
    namcos1_flip = flip;
    for (int p = 0; p < 4; p++) {
        scroll_offset_x[p] = flip ? flipped_x[p] : normal_x[p];
        scroll_offset_y[p] = flip ? flipped_y[p] : normal_y[p];
    }
    if (namcos1_tilemap_flag)
        for (Namcos1Playfield& pf : namcos1_playfields)
            if (pf.tilemap) tilemap_change_flip(pf.tilemap, flip ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
}

void sprite_x(GraphicsObject* o, const uint8_t* rec) {
    int x = (rec[6] & 1) * 256 + rec[7] + namcos1_fixed_x;
    if (namcos1_flip) x = 210 - x - o->width;
    if (x >= 481) x -= 512;
    if (x < -32) x += 512;
    if (x < -224) x += 512;
    o->sx = x;
}

void sprite_y(GraphicsObject* o, const uint8_t* rec) {
    int y = namcos1_fixed_y - rec[9];
    y = namcos1_flip ? 222 - y : y - o->height;
    if (y >= 225) y -= 256;
    if (y < -32) y += 256;
    o->sy = y;
}

// Sprite n's byte b was written with d (the RAM already holds it).
void sprite_record_w(int n, int b, uint32_t d, const uint8_t* rec) {
    GraphicsObject* o = object(6 + n);
    if (!o) return;
    switch (b) {
    case 4:
        o->width = sprite_size[(d >> 6) & 3];
        o->flipx = namcos1_flip ^ static_cast<int>((d >> 5) & 1);
        o->left = static_cast<int>(d & 0x18) & ~(o->width - 1);
        o->code = static_cast<int>(((d & 7) << 8) | rec[5]);
        sprite_x(o, rec);
        break;
    case 5:
        o->code = ((rec[4] & 7) << 8) | static_cast<int>(d);
        break;
    case 6:
        o->color = static_cast<int>(d >> 1);
        if (o->color == SHADOW_COLOR_CODE) {
            o->transparency = TRANSPARENCY_PEN_MODES;
        } else {
            o->transparency = TRANSPARENCY_ONE_PEN;
        }
        o->transparent_color = 15;
        sprite_x(o, rec);
        break;
    case 7:
        sprite_x(o, rec);
        break;
    case 8:
        o->priority = static_cast<int>((d >> 5) & 7);
        o->height = sprite_size[(d >> 1) & 3];
        o->flipy = namcos1_flip ^ static_cast<int>(d & 1);
        o->top = static_cast<int>(d & 0x18) & ~(o->height - 1);
        sprite_y(o, rec);
        break;
    case 9:
        sprite_y(o, rec);
        break;
    default:
        return;
    }
    o->dirty_flag = 1;
}

void sprite_control_w(int k, const uint8_t* ctrl) {
    switch (k) {
    case 4:
    case 5: {
        int x = (ctrl[4] * 256 + ctrl[5]) - 151;
        if (x >= 481) x -= 512;
        if (x < -32) x += 512;
        namcos1_fixed_x = x;
        break;
    }
    case 6: {
        const int32_t flip = 1 - (ctrl[6] & 1);
        if (flip != namcos1_flip) set_flip(flip);
        break;
    }
    case 7:
        namcos1_fixed_y = 239 - ctrl[7];
        break;
    default:
        break;
    }
}

void playfield_control_w(int r, uint32_t d) {
    d &= 0xFF;
    if (r < 16) {
        Namcos1Playfield& pf = namcos1_playfields[r >> 2];
        int32_t& v = (r & 2) ? pf.scroll_y : pf.scroll_x;
        v = (r & 1) ? ((v & 0xFF00) | static_cast<int32_t>(d)) : ((v & 0x00FF) | static_cast<int32_t>(d << 8));
    } else if (r >= 16 && r <= 21) {
        if (GraphicsObject* o = object(r - 16)) {
            o->priority = static_cast<int>(d & 7);
            o->visible = (d & 0xF8) == 0;
            o->dirty_flag = 1;
            Tilemap* map = namcos1_playfields[r - 16].tilemap;
            if (namcos1_tilemap_flag && map) tilemap_change_enable(map, o->visible);
        }
    } else if (r >= 24 && r <= 29) {
        Namcos1Playfield& pf = namcos1_playfields[r - 24];
        const int32_t bank = static_cast<int32_t>(d & 7);
        if (bank != pf.color_bank) {
            pf.color_bank = bank;
            playfield_dirty[r - 24] = 1;
        }
    }
}

// Colours j0.. from palette offset q (see the palette RAM layout above).
void palette_refresh(int j0, int q, int n) {
    const uint8_t* ram = user_ram();
    if (!ram) return;
    int i = ((q >> 11) << 13) | (q & 0x7FF);
    for (int j = j0; j < j0 + n; j++, i++) {
        palette_change_color(j, ram[i], ram[i + 0x800], ram[i + 0x1000]);
        if (i > 0x1FFF) palette_change_color(j + 1536, ram[i + 0x2000], ram[i + 0x2800], ram[i + 0x3000]);
    }
}

void mark_used(int color) {
    if (colors_in_use && color >= 0 && color < Machine->drv->total_colors) colors_in_use[color] |= COLOR_USE_VISIBLE;
}

// Shadow sprites recolour a playfield colour's pen to its shadow's pen. On a
// dynamic palette only the colours in use hold pens of their own (an unused
// one may share a pen with a used one), so only those are remapped; the
// entry of a colour that falls out of use, or whose pen moved, goes back to
// the identity first, so that a pen handed to another colour (a sprite's, say)
// is not darkened through a stale entry.
void fill_shadow_remap() {
    if (!pen_remap_a || !Machine->pens) return;
    for (int k = 0; k < 1536; k++) {
        const int from = shadow_remapped_pen[k];
        if (from < 0) continue;
        const bool in_use = !colors_in_use || colors_in_use[PLAYFIELD_COLORS + k];
        if (in_use && Machine->pens[PLAYFIELD_COLORS + k] == from) continue;
        if (from < pen_remap_entries) pen_remap_a[from] = static_cast<uint16_t>(from);
        shadow_remapped_pen[k] = -1;
    }
    for (int k = 0; k < 1536; k++) {
        if (colors_in_use && !colors_in_use[PLAYFIELD_COLORS + k]) continue;
        const uint16_t from = Machine->pens[PLAYFIELD_COLORS + k];
        if (from >= pen_remap_entries) continue;
        pen_remap_a[from] = Machine->pens[SHADOW_COLORS + k];
        shadow_remapped_pen[k] = from;
    }
}

void draw_tile(Bitmap* bitmap, int p, uint32_t entry, int x, int y, const ClipRect& clip) {
    const GraphicsSet* set = Machine->gfx[1];
    if (!set) return;
    const uint32_t code = entry % TILE_CODES;
    const uint8_t state = code < tile_state.size() ? tile_state[code] : 0;
    if (state == 0) return;
    if (collecting_pens) {
        if (code < tile_pens.size())
            for (int k = 0; k < 4; k++) playfield_pens[p][k] |= tile_pens[code][k];
        return;
    }
    if (namcos1_flip) {
        x = clip.max_x - x - 7;
        y = clip.max_y - y - 7;
    }
    drawgfx(bitmap, set, code, static_cast<uint32_t>(p), namcos1_flip, namcos1_flip, x, y, &clip,
            state == 1 ? TRANSPARENCY_OPAQUE : TRANSPARENCY_ONE_PEN, state);
}

uint32_t tile_entry(uint32_t at) {
    if (at + 1 >= video_ram.size()) return 0;
    return ((video_ram[at] & 0x3Fu) << 8) | video_ram[at + 1];
}

void draw_scroll_playfield(Bitmap* bitmap, int p) {
    const Namcos1Playfield& pf = namcos1_playfields[p];
    const ClipRect& vis = Machine->drv->visible_area;
    const int w = pf.width, h = pf.height, cols = w / 8, rows = h / 8;
    int dx = pf.scroll_x - scroll_offset_x[p];
    int dy = pf.scroll_y - scroll_offset_y[p];
    if (namcos1_flip) {
        dx = -dx;
        dy = -dy;
    }
    dx = ((dx % w) + w) % w;
    dy = ((dy % h) + h) % h;
    const int c0 = cols - dx / 8 - ((dx & 7) ? 1 : 0);
    const int x0 = (dx & 7) ? (dx & 7) - 8 : 0;
    const int r0 = rows - dy / 8 - ((dy & 7) ? 1 : 0);
    const int y0 = (dy & 7) ? (dy & 7) - 8 : 0;
    for (int y = y0, row = r0; y <= vis.max_y; y += 8, row++) {
        const uint32_t line = pf.base + static_cast<uint32_t>(row % rows) * 128;
        for (int x = x0, col = c0; x <= vis.max_x; x += 8, col++)
            draw_tile(bitmap, p, tile_entry(line + static_cast<uint32_t>(col % cols) * 2), x, y, vis);
    }
}

void draw_fixed_playfield(Bitmap* bitmap, int p) {
    const ClipRect& vis = Machine->drv->visible_area;
    for (int i = 0; i < 36 * 28; i++)
        draw_tile(bitmap, p, tile_entry(namcos1_playfields[p].base + static_cast<uint32_t>(i) * 2), (i % 36) * 8,
                  (i / 36) * 8, vis);
}

void draw_playfield_object(Bitmap* bitmap, GraphicsObject* o) {
    if (namcos1_tilemap_flag) {
        if (bitmap && o->code >= 0 && o->code < 6) tilemap_copy_to_bitmap(bitmap, namcos1_playfields[o->code].tilemap, 0);
        return;
    }
    if (o->code < 4)
        draw_scroll_playfield(bitmap, o->code);
    else
        draw_fixed_playfield(bitmap, o->code);
}

void set_tile_info(uint32_t at) {
    const GraphicsSet* set = Machine->gfx[1];
    tile_info = TileInfo{};
    if (!set || set->total_elements <= 0) return;
    const uint32_t entry = tile_entry(at);
    const uint32_t code = entry % static_cast<uint32_t>(set->total_elements);
    tile_info.pen_data = set->gfxdata + static_cast<size_t>(code) * set->char_modulo;
    if (set->colortable) tile_info.pal_data = set->colortable + fetching_playfield * set->color_granularity;
    tile_info.pen_usage = set->pen_usage ? set->pen_usage[code] : 0;
    tile_info.mask_data = entry < tile_mask.size() ? tile_mask[entry] : nullptr;
}

void scroll_tile_info(int col, int row) {
    set_tile_info(namcos1_playfields[fetching_playfield].base + static_cast<uint32_t>(row * 128 + col * 2));
}

void fixed_tile_info(int col, int row) {
    set_tile_info(namcos1_playfields[fetching_playfield].base + static_cast<uint32_t>(row * 72 + col * 2));
}

// Tilemap mode: each tile's opacity from set 0 as 8 mask bytes, bit 7 the
// leftmost pixel.
void build_tile_masks() {
    const GraphicsSet* mask = Machine->gfx[0];
    tile_mask.assign(TILE_CODES, nullptr);
    tile_mask_bytes.assign(static_cast<size_t>(TILE_CODES) * 8, 0);
    if (!mask || mask->width != 8 || mask->height != 8) return;
    const int n = std::min(TILE_CODES, mask->total_elements);
    for (int l = 0; l < n; l++) {
        const uint8_t* m = mask->gfxdata + static_cast<size_t>(l) * mask->char_modulo;
        uint8_t* bytes = &tile_mask_bytes[static_cast<size_t>(l) * 8];
        int opaque = 0;
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 8; x++)
                if (m[y * mask->line_modulo + x]) {
                    bytes[y] |= static_cast<uint8_t>(0x80 >> x);
                    opaque++;
                }
        tile_mask[static_cast<size_t>(l)] = opaque == 0 ? nullptr : opaque == 64 ? TILEMAP_BITMASK_OPAQUE : bytes;
    }
}

// Direct mode: per-tile opacity from set 0; partly transparent tiles get a
// spare pen of their own in set 1 as the transparent pen.
bool build_tile_state() {
    const GraphicsSet* mask = Machine->gfx[0];
    GraphicsSet* tiles = Machine->gfx[1];
    tile_state.assign(TILE_CODES, 0);
    if (!mask || !tiles) return true;
    const int n = std::min({TILE_CODES, mask->total_elements, tiles->total_elements});
    const int pixels = mask->width * mask->height;
    if (tiles->width != mask->width || tiles->height != mask->height) return true;
    for (int l = 0; l < n; l++) {
        const uint8_t* m = mask->gfxdata + static_cast<size_t>(l) * mask->char_modulo;
        int opaque = 0;
        for (int i = 0; i < pixels; i++) opaque += m[i] != 0;
        if (opaque == 0) continue;
        if (opaque == pixels) {
            tile_state[l] = 1;
            continue;
        }
        uint8_t* t = tiles->gfxdata + static_cast<size_t>(l) * tiles->char_modulo;
        bool used[256] = {};
        for (int i = 0; i < pixels; i++) used[t[i]] = true;
        int e = 2;
        while (e < 255 && used[e]) e++;
        for (int i = 0; i < pixels; i++)
            if (!m[i]) t[i] = static_cast<uint8_t>(e);
        tile_state[l] = static_cast<uint8_t>(e);
    }
    tile_pens.assign(TILE_CODES, {});
    for (int l = 0; l < n; l++) {
        if (!tile_state[l]) continue;
        const uint8_t* t = tiles->gfxdata + static_cast<size_t>(l) * tiles->char_modulo;
        for (int i = 0; i < pixels; i++)
            if (tile_state[l] == 1 || t[i] != tile_state[l]) tile_pens[l][t[i] >> 6] |= uint64_t{1} << (t[i] & 63);
    }
    return true;
}

}  // namespace

uint32_t namcos1_paletteram_r(uint32_t offset) {
    const uint8_t* ram = user_ram();
    return ram && offset < 0x6000 ? ram[offset] : 0;
}

void namcos1_paletteram_w(uint32_t offset, uint32_t data) {
    uint8_t* ram = user_ram();
    if (!ram || offset >= 0x6000) return;
    if (ram[offset] == (data & 0xFF)) return;
    ram[offset] = static_cast<uint8_t>(data);
    if ((offset & 0x1FFF) >= 0x1800) return;
    if (offset < 0x2000) {
        sprite_dirty[(offset >> 4) & 0x7F] = 1;
        return;
    }
    const int32_t bank = static_cast<int32_t>((offset >> 8) & 7);
    for (int p = 0; p < 6; p++)
        if (namcos1_playfields[p].color_bank == bank) playfield_dirty[p] = 1;
}

uint32_t namcos1_videoram_r(uint32_t offset) { return offset < video_ram.size() ? video_ram[offset] : 0; }

void namcos1_videoram_w(uint32_t offset, uint32_t data) {
    if (offset >= video_ram.size() || video_ram[offset] == (data & 0xFF)) return;
    video_ram[offset] = static_cast<uint8_t>(data);
    if (!namcos1_tilemap_flag) return;
    if (offset < 0x7000) {
        const int cell = static_cast<int>((offset & 0x1FFF) / 2);
        if (Tilemap* map = namcos1_playfields[offset >> 13].tilemap) tilemap_invalidate_tile(map, cell % 64, cell / 64);
    } else {
        const int cell = (static_cast<int>(offset & 0x7FF) - 16) / 2;
        if (cell >= 0 && cell < 36 * 28)
            if (Tilemap* map = namcos1_playfields[(offset & 0x800) ? 5 : 4].tilemap)
                tilemap_invalidate_tile(map, cell % 36, cell / 36);
    }
}

void namcos1_spriteram_w(uint32_t offset, uint32_t data) {
    uint8_t* ram = sprite_ram();
    offset &= 0x1FFF;
    if (!ram) return;
    ram[offset] = static_cast<uint8_t>(data);
    data &= 0xFF;
    if (offset >= 0x800 && offset < 0xFF0) {
        const int n = static_cast<int>((offset - 0x800) >> 4);
        sprite_record_w(n, static_cast<int>(offset & 15), data, ram + 0x800 + n * 16);
    } else if (offset >= 0xFF0 && offset < 0x1000) {
        sprite_control_w(static_cast<int>(offset & 15), ram + 0xFF0);
    } else if (offset >= 0x1000) {
        playfield_control_w(static_cast<int>(offset & 0xFF), data);
    }
}

namespace {

// The video RAM, cleared; false (with an error-log line) when it cannot be had.
bool allocate(std::vector<uint8_t>& v, size_t size) {
    try {
        v.assign(size, 0);
        return true;
    } catch (const std::bad_alloc&) {
        v.clear();
        logerror("namcos1: cannot allocate the video RAM\n");
        return false;
    }
}

void free_video_memory() {
    video_ram.clear();
    video_ram.shrink_to_fit();
    tile_state.clear();
    tile_state.shrink_to_fit();
    tile_pens.clear();
    tile_pens.shrink_to_fit();
    tile_mask.clear();
    tile_mask.shrink_to_fit();
    tile_mask_bytes.clear();
    tile_mask_bytes.shrink_to_fit();
}

}  // namespace

void namcos1_set_tilemap_use(int32_t use) { tilemap_request = use; }

void namcos1_palette_setup(uint8_t* palette, uint16_t*, const uint8_t*) {
    if (palette) std::memset(palette, 0, static_cast<size_t>(Machine->drv->total_colors) * 3);
}

int32_t namcos1_video_start() {
    namcos1_tilemap_flag = Machine->scrbitmap && Machine->scrbitmap->depth == 16 ? 0 : tilemap_request;
    for (int k = 0; k < 16; k++) pen_draw_mode_table[k] = DRAWMODE_REMAP_A;

    if (!allocate(video_ram, 0x8000)) return 1;
    std::fill(std::begin(shadow_remapped_pen), std::end(shadow_remapped_pen), -1);
    GraphicsObject def;
    def.transparency = TRANSPARENCY_ONE_PEN;
    def.transparent_color = 15;
    def.gfx = Machine->gfx[2];
    namcos1_objects = gfxobj_list_new(6 + SPRITES, 8, &def);
    if (!namcos1_objects) {
        video_ram.clear();
        return 1;
    }
    for (int p = 0; p < 6; p++) {
        GraphicsObject* o = &namcos1_objects->objects[p];
        o->code = p;
        o->color = p;
        o->gfx = nullptr;
        o->special_handler = draw_playfield_object;
        o->visible = 0;
        Namcos1Playfield& pf = namcos1_playfields[p];
        pf = Namcos1Playfield{};
        pf.base = p < 4 ? static_cast<uint32_t>(p) * 0x2000 : (p == 4 ? 0x7010u : 0x7810u);
        pf.width = p < 4 ? 512 : 288;
        pf.height = p < 3 ? 512 : (p == 3 ? 256 : 224);
        if (namcos1_tilemap_flag) {
            pf.tilemap = p < 4 ? tilemap_new(scroll_tile_info, TILEMAP_BITMASK, 8, 8, 64, p == 3 ? 32 : 64)
                               : tilemap_new(fixed_tile_info, TILEMAP_BITMASK, 8, 8, 36, 28);
            if (!pf.tilemap) {
                // The core frees the maps made so far with the others.
                video_ram.clear();
                namcos1_objects = nullptr;
                return 1;
            }
        }
    }
    std::memset(sprite_dirty, 0, sizeof sprite_dirty);
    std::memset(playfield_dirty, 1, sizeof playfield_dirty);
    namcos1_fixed_x = 0;
    namcos1_fixed_y = 0;

    set_flip(0);
    if (uint8_t* ram = sprite_ram()) {
        for (int n = 0; n < SPRITES; n++)
            for (int b = 0; b < 16; b++) sprite_record_w(n, b, 0, ram + 0x800 + n * 16);
        for (int k = 0; k < 15; k++) sprite_control_w(k, ram + 0xFF0);
        for (int r = 0; r < 255; r++) {
            ram[0x1000 + r] = 0;
            playfield_control_w(r, 0);
        }
    }
    for (int c = 0; c < 128; c++) sprite_dirty[c] = 1;
    try {
        if (namcos1_tilemap_flag)
            build_tile_masks();
        else
            build_tile_state();
    } catch (const std::bad_alloc&) {
        logerror("namcos1: cannot allocate the tile opacity data\n");
        free_video_memory();
        // The core frees the object list and the tilemaps.
        namcos1_objects = nullptr;
        for (Namcos1Playfield& pf : namcos1_playfields) pf.tilemap = nullptr;
        return 1;
    }
    fill_shadow_remap();
    return 0;
}

void namcos1_video_stop() {
    free_video_memory();
    // The graphics-object layer frees its lists and the tilemap layer its maps.
    namcos1_objects = nullptr;
    for (Namcos1Playfield& pf : namcos1_playfields) pf.tilemap = nullptr;
}

void namcos1_video_update(Bitmap* bitmap, int32_t) {
    if (!namcos1_objects) return;
    if (namcos1_tilemap_flag) {
        for (int p = 0; p < 6; p++) {
            Namcos1Playfield& pf = namcos1_playfields[p];
            if (!pf.tilemap) continue;
            if (p < 4) {
                const int sx = scroll_offset_x[p] - pf.scroll_x, sy = scroll_offset_y[p] - pf.scroll_y;
                tilemap_change_scrollx(pf.tilemap, 0, namcos1_flip ? -sx : sx);
                tilemap_change_scrolly(pf.tilemap, 0, namcos1_flip ? -sy : sy);
            }
            fetching_playfield = p;
            tilemap_fetch_tiles(pf.tilemap);
        }
    }
    gfxobj_update_all();
    palette_reset_used_colors();

    uint32_t used_pens[128] = {};
    bool shadow = false;
    const GraphicsSet* sprites = Machine->gfx[2];
    for (GraphicsObject* o = namcos1_objects->first_object; o; o = o->next) {
        if (!o->visible) continue;
        const int n = static_cast<int>(o - namcos1_objects->objects);
        if (n >= 6) {
            const int c = o->color & 0x7F;
            if (sprite_dirty[c]) {
                if (c != SHADOW_COLOR_CODE) palette_refresh(c * 16, c * 16, 15);
                sprite_dirty[c] = 0;
            }
            if (c == SHADOW_COLOR_CODE) shadow = true;
            if (sprites && sprites->pen_usage && o->code < sprites->total_elements)
                used_pens[c] |= sprites->pen_usage[o->code];
        } else {
            const Namcos1Playfield& pf = namcos1_playfields[n];
            if (playfield_dirty[n]) {
                palette_refresh(PLAYFIELD_COLORS + n * 256, PLAYFIELD_COLORS + pf.color_bank * 256, 256);
                playfield_dirty[n] = 0;
            }
            if (namcos1_tilemap_flag) {
                // The tilemap marks the colours of the tiles it holds.
            } else if (colors_in_use) {
                // Only the pens of the tiles in view get palette pens.
                playfield_pens[n] = {};
                collecting_pens = true;
                draw_playfield_object(nullptr, o);
                collecting_pens = false;
                for (int k = 0; k < 256; k++)
                    if ((playfield_pens[n][k >> 6] >> (k & 63)) & 1) mark_used(PLAYFIELD_COLORS + n * 256 + k);
            } else {
                for (int k = 0; k < 256; k++) mark_used(PLAYFIELD_COLORS + n * 256 + k);
            }
        }
    }
    if (shadow) {
        // A shadow sprite needs the shadows of the playfield colours in use.
        for (int n = 0; n < 6; n++) {
            if (!namcos1_objects->objects[n].visible) continue;
            for (int k = 0; k < 256; k++) {
                const int c = PLAYFIELD_COLORS + n * 256 + k;
                const bool in_use = !colors_in_use ||
                                    (namcos1_tilemap_flag ? colors_in_use[c] != 0
                                                          : ((playfield_pens[n][k >> 6] >> (k & 63)) & 1) != 0);
                if (in_use) mark_used(SHADOW_COLORS + n * 256 + k);
            }
        }
    }
    for (int c = 0; c < SHADOW_COLOR_CODE; c++)
        for (int k = 0; k < 15; k++)
            if ((used_pens[c] >> k) & 1) mark_used(c * 16 + k);
    mark_used(BACKGROUND_COLOR);
    const uint8_t* moved = palette_apply_changes();
    fill_shadow_remap();
    if (namcos1_tilemap_flag) {
        // Tiles hold pens: a playfield with a moved pen is painted again.
        if (moved)
            for (int p = 0; p < 6; p++) {
                const uint8_t* m = moved + PLAYFIELD_COLORS + p * 256;
                if (std::any_of(m, m + 256, [](uint8_t v) { return v != 0; }))
                    tilemap_invalidate_all_pixels(namcos1_playfields[p].tilemap);
            }
        for (const Namcos1Playfield& pf : namcos1_playfields)
            if (pf.tilemap) tilemap_paint_tiles(pf.tilemap);
    }

    bitmap_paint_rect(bitmap, Machine->pens[BACKGROUND_COLOR], &Machine->drv->visible_area);
    gfxobj_list_draw(namcos1_objects);
}
