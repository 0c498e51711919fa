// The Kaneko 16-bit boards' video. Layer 1 lies under everything (over the
// Berlin Wall picture when there is one); then, for each priority 0-3, the
// layer 0 tiles of that priority and the sprites of that priority. The
// sprite list is walked once per priority with its own running position,
// code and attributes, so relative and kept entries come out the same in
// every pass.
#include "boardvideo/kaneko16.h"

#include <cstring>
#include <vector>

#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/video_services.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/tilemap.h"
#include "video/word_ram.h"

// Holds the video state of these boards and builds a frame from it. Write handlers store words in
// RAM and pass changes on to the palette, the tilemaps or the flip state. A frame update sets
// flips and scrolls, resolves the sprite list into `resolved`, marks the colours in use, settles
// the palette and then draws layers and sprites from back to front. The start routine has to
// succeed first, since without both tilemaps an update draws nothing. The Berlin Wall start also
// paints its background pictures into one wide bitmap.
uint8_t* kaneko16_vram = nullptr;
uint8_t* kaneko16_vram_1 = nullptr;
// Words 0 and 1 are the x and y scroll of layer 0, words 2 and 3 those of layer 1, and word 4
// holds the flips of both.
uint8_t* kaneko16_layers_regs = nullptr;
int32_t kaneko16_layers_regs_size = 0;
uint8_t* kaneko16_layers_2_regs = nullptr;
int32_t kaneko16_layers_2_regs_size = 0;
uint8_t* kaneko16_screen_regs = nullptr;
int32_t kaneko16_screen_regs_size = 0;
uint8_t* kaneko16_bg15_select = nullptr;
uint8_t* kaneko16_bg15_reg = nullptr;

// Type 1 takes attribute words as stored, while the others have their low ten bits rearranged.
// Type 2 also uses just the second 8 bytes of each 16-byte group.
int kaneko16_sprite_type = 0;
// Bit 1 flips sprites horizontally and bit 0 vertically. The tile layers take their flips from
// their own register.
int kaneko16_flipscreen = 0;
Tilemap* kaneko16_tilemap_0 = nullptr;
Tilemap* kaneko16_tilemap_1 = nullptr;
// Null when there is no background picture, which is how the frame update decides how to draw
// layer 1.
Bitmap* kaneko16_bg15_bitmap = nullptr;

namespace {

constexpr uint32_t VRAM_BYTES = 0x4000, LAYER_BYTES = 0x1000;
constexpr uint32_t PALETTE_BYTES = 0x1000, GTMR_PALETTE_BYTES = 0x28000, GTMR_COLOUR_BYTES = 0x10000;
// The first of the 32768 fixed picture colours, right after the 2048 colours that 0x1000 bytes of
// palette RAM can hold.
constexpr int BG15_BASE = 2048;

// An unset or negative size, or one above the limit, gives the limit itself: a size of 0x10
// against 0x20 stays 0x10, and 0 gives 0x20.
uint32_t bounded(int32_t size, uint32_t most) { return size > 0 && uint32_t(size) < most ? uint32_t(size) : most; }

uint16_t layer_reg(int i) { return word_ram_get(kaneko16_layers_regs, bounded(kaneko16_layers_regs_size, 0x20), 2 * i); }

void change_colour(uint32_t offset, uint16_t w) {
    // Green sits in bits 10-14, red in 5-9 and blue in 0-4. Scaling by 255 / 31 takes 31 to 255
    // and 16 to 131.
    const uint32_t b = w & 31, r = (w >> 5) & 31, g = (w >> 10) & 31;
    palette_change_color(int(offset / 2), uint8_t(r * 255 / 31), uint8_t(g * 255 / 31), uint8_t(b * 255 / 31));
}

void vram_w(uint8_t* layer, Tilemap* map, uint32_t offset, uint32_t data) {
    offset &= LAYER_BYTES - 1;
    const uint16_t old = word_ram_get(layer, LAYER_BYTES, offset);
    const int32_t w = word_ram_write(layer, LAYER_BYTES, offset, data);
    // Only a word that really changed makes its tile stale, so rewriting the same data costs no
    // redraw. A negative result counts as nothing stored.
    if (w < 0 || uint16_t(w) == old || !map) return;
    // A tile takes 4 bytes in rows of 32. Offset 0x86 is in tile 33, so column 1, row 1; the
    // attribute and code words lead to the same tile.
    tilemap_invalidate_tile(map, int((offset / 4) & 31), int(offset / 4) >> 5);
}

void layer_tile_info(const uint8_t* layer, int col, int row, bool with_priority) {
    const uint32_t at = uint32_t(row * 32 + col) * 4;
    // The attribute word comes first, then the code. Attribute 0x0106 means x flip, colour 1 and
    // priority 1. Layer 1 passes false and gets priority 0, as it is drawn in a single pass.
    const uint16_t attr = word_ram_get(layer, LAYER_BYTES, at), code = word_ram_get(layer, LAYER_BYTES, at + 2);
    tile_info_set(Machine->gfx[0], code, (attr >> 2) & 0x3F);
    tile_info.flags = uint8_t(((attr & 2) ? TILE_FLIPX : 0) | ((attr & 1) ? TILE_FLIPY : 0));
    tile_info.priority = with_priority ? uint8_t((attr >> 8) & 3) : 0;
}

// One entry of the list as every pass sees it: the kept attributes (type-1
// layout), the code and the running position.
struct ResolvedSprite {
    // Colour in bits 0-5, priority in 6-7, y flip in 8 and x flip in 9, whichever layout the list
    // used.
    uint16_t attr;
    uint32_t code;
    int x, y;
};
std::vector<ResolvedSprite> resolved;

// Walks the list once a frame: every pass starts from position (0, 0), code
// 0 and attributes 0 and meets the same entries, so the walk is shared.
void resolve_sprites() {
    resolved.clear();
    if (!spriteram) return;
    const uint32_t bytes = spriteram_size > 0 ? uint32_t(spriteram_size) : 0;
    const uint32_t start = kaneko16_sprite_type == 2 ? 8 : 0, stride = kaneko16_sprite_type == 2 ? 16 : 8;
    int px = 0, py = 0;
    uint32_t pcode = 0;
    uint16_t pattr = 0;
    // An incomplete entry at the end of the RAM is left out. Off-screen entries are still walked,
    // because later ones may build on their position, code or attributes.
    for (uint32_t o = start; o + 8 <= bytes; o += stride) {
        uint16_t attr = word_ram_get(spriteram, bytes, o);
        const uint16_t word_code = word_ram_get(spriteram, bytes, o + 2);
        const int16_t wx = int16_t(word_ram_get(spriteram, bytes, o + 4)), wy = int16_t(word_ram_get(spriteram, bytes, o + 6));
        // Moves colour and priority from bits 2-9 down to 0-7 and the flips from 0-1 up to 8-9;
        // the top six bits stay. 0x0005 becomes 0x0101: colour 1 with y flip.
        if (kaneko16_sprite_type != 1)
            attr = uint16_t((attr & 0xFC00) | ((attr & 0x3FC) >> 2) | ((attr & 3) << 8));
        // The three link bits are read from the entry's own word, not from kept attributes: 0x8000
        // takes the previous code plus one, 0x4000 keeps the previous attributes, and 0x2000 adds
        // the previous position.
        const uint32_t code = (attr & 0x8000) ? pcode + 1 : word_code;
        if (!(attr & 0x4000)) pattr = attr;
        // Positions are in 1/64 pixel. Division drops the fraction toward zero, so -32 gives 0
        // where an arithmetic shift would give -1.
        int x = wx / 64, y = wy / 64;  // toward zero
        if (attr & 0x2000) {
            x += px;
            y += py;
        }
        resolved.push_back({pattr, code, x, y});
        px = x;
        py = y;
        pcode = code;
    }
}

void mark_sprite_colours() {
    const GraphicsSet* g = Machine->gfx[1];
    if (!colors_in_use || !g) return;
    const ClipRect& v = Machine->drv->visible_area;
    const int first = Machine->drv->gfxdecodeinfo[1].color_codes_start;
    const int gran = g->color_granularity, total = Machine->drv->total_colors;
    // Sprites on screen mostly share a few colour codes: each code's pens
    // are marked once.
    uint64_t codes = 0;
    for (const ResolvedSprite& sp : resolved) {
        // Sprites are 16 pixels in size, so one starting 15 pixels before the edge still shows its
        // last column or row.
        if (sp.x < v.min_x - 15 || sp.x > v.max_x || sp.y < v.min_y - 15 || sp.y > v.max_y) continue;
        // The colour field has six bits, so one 64-bit set has room for all codes.
        codes |= uint64_t{1} << (sp.attr & 0x3F);
    }
    for (int c = 0; c < 64; c++) {
        if (!(codes >> c & 1)) continue;
        const int base = first + gran * c;
        // Starts at pen 1, since sprites are drawn with pen 0 transparent.
        for (int p = 1; p < gran; p++)
            if (base + p < total) colors_in_use[base + p] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    }
}

// Sprite elements known to hold pen 0 only (0 unknown, 1 blank, 2 not):
// sets of more than 32 pens carry no pen usage for drawgfx to skip them by.
std::vector<uint8_t> blank_elements;

bool blank_element(const GraphicsSet* g, uint32_t code) {
    // An empty set counts as blank, which also keeps the modulo below from dividing by zero.
    if (g->total_elements <= 0) return true;
    code %= uint32_t(g->total_elements);
    if (blank_elements.size() != size_t(g->total_elements)) blank_elements.assign(size_t(g->total_elements), 0);
    uint8_t& known = blank_elements[code];
    if (!known) {
        // Assumes blank until a nonzero pen turns up. The `break` leaves just the inner loop; the
        // test of `known` in the outer one ends the scan.
        known = 1;
        const uint8_t* pens = g->gfxdata + size_t(code) * size_t(g->char_modulo);
        for (int y = 0; y < g->height && known == 1; y++)
            for (int x = 0; x < g->width; x++)
                if (pens[size_t(y) * size_t(g->line_modulo) + size_t(x)]) {
                    known = 2;
                    break;
                }
    }
    return known == 1;
}

void draw_sprites(Bitmap* bitmap, int priority) {
    const GraphicsSet* g = Machine->gfx[1];
    if (!g) return;
    const ClipRect* visible = &Machine->drv->visible_area;
    const int w = Machine->drv->screen_width, h = Machine->drv->screen_height;
    // The pixel scan is needed only for sets without pen usage, and only if there is pixel data to
    // scan.
    const bool check_blank = !g->pen_usage && g->gfxdata;
    // Entries are drawn in list order, so within a priority a later sprite covers an earlier one.
    for (const ResolvedSprite& sp : resolved) {
        if (((sp.attr >> 6) & 3) != priority) continue;
        if (check_blank && blank_element(g, sp.code)) continue;
        int x = sp.x, y = sp.y, fx = (sp.attr >> 9) & 1, fy = (sp.attr >> 8) & 1;
        // Mirrors the sprite's left edge, hence the 16 for its width: on a 320-pixel screen x 0
        // goes to 304. The picture is turned as well.
        if (kaneko16_flipscreen & 2) x = (w - 16) - x, fx = !fx;
        if (kaneko16_flipscreen & 1) y = (h - 16) - y, fy = !fy;
        drawgfx(bitmap, g, sp.code, sp.attr & 0x3F, fx, fy, x, y, visible, TRANSPARENCY_ONE_PEN, 0);
    }
}

}  // namespace

void kaneko16_palette_ram_w(uint32_t offset, uint32_t data) {
    const int32_t w = word_ram_write(palette_ram, PALETTE_BYTES, offset, data);
    if (w >= 0) change_colour(offset, uint16_t(w));
}

void gtmr_palette_ram_w(uint32_t offset, uint32_t data) {
    const int32_t w = word_ram_write(palette_ram, GTMR_PALETTE_BYTES, offset, data);
    // The first 0x10000 bytes are 32768 colours; words beyond them are stored without touching the
    // palette.
    if (w >= 0 && offset < GTMR_COLOUR_BYTES) change_colour(offset, uint16_t(w));
}

uint32_t kaneko16_screen_regs_r(uint32_t offset) {
    return word_ram_get(kaneko16_screen_regs, bounded(kaneko16_screen_regs_size, 0x40), offset);
}

void kaneko16_screen_regs_w(uint32_t offset, uint32_t data) {
    const int32_t w = word_ram_write(kaneko16_screen_regs, bounded(kaneko16_screen_regs_size, 0x40), offset, data);
    // Uses the merged word returned by the store, so a write to part of register 0 keeps the flip
    // bits it does not cover.
    if (w >= 0 && (offset & ~1u) == 0) kaneko16_flipscreen = w & 3;
    logerror("CPU #0 PC %06X : Warning, screen reg %04X <- %04X\n", active_cpu_pc(), offset, data);
}

void kaneko16_layers_regs_w(uint32_t offset, uint32_t data) {
    word_ram_write(kaneko16_layers_regs, bounded(kaneko16_layers_regs_size, 0x20), offset, data);
}
void kaneko16_layers_2_regs_w(uint32_t offset, uint32_t data) {
    word_ram_write(kaneko16_layers_2_regs, bounded(kaneko16_layers_2_regs_size, 0x10), offset, data);
}

uint32_t kaneko16_bg15_select_r(uint32_t offset) { return word_ram_get(kaneko16_bg15_select, 2, offset); }
void kaneko16_bg15_select_w(uint32_t offset, uint32_t data) { word_ram_write(kaneko16_bg15_select, 2, offset, data); }
uint32_t kaneko16_bg15_reg_r(uint32_t offset) { return word_ram_get(kaneko16_bg15_reg, 2, offset); }
void kaneko16_bg15_reg_w(uint32_t offset, uint32_t data) { word_ram_write(kaneko16_bg15_reg, 2, offset, data); }

void kaneko16_vram_0_w(uint32_t offset, uint32_t data) { vram_w(kaneko16_vram, kaneko16_tilemap_0, offset, data); }
void kaneko16_vram_1_w(uint32_t offset, uint32_t data) { vram_w(kaneko16_vram_1, kaneko16_tilemap_1, offset, data); }

void kaneko16_layers_w(uint32_t offset, uint32_t data) {
    // The first two 0x1000-byte blocks go through the layer handlers so that changed tiles are
    // redrawn: offset 0x1004 is tile 1 of layer 1. What lies above is plain storage.
    if (offset < LAYER_BYTES) kaneko16_vram_0_w(offset, data);
    else if (offset < 2 * LAYER_BYTES) kaneko16_vram_1_w(offset - LAYER_BYTES, data);
    else word_ram_write(kaneko16_vram, VRAM_BYTES, offset, data);
}

void kaneko16_get_layer0_tile_info(int col, int row) { layer_tile_info(kaneko16_vram, col, row, true); }
void kaneko16_get_layer1_tile_info(int col, int row) { layer_tile_info(kaneko16_vram_1, col, row, false); }

void berlwall_palette_init(uint8_t* palette, uint16_t*, const uint8_t*) {
    uint8_t* p = palette + 3 * BG15_BASE;
    // Repeats the top three bits at the bottom, taking 0 to 0 and 31 to 255.
    auto widen = [](uint32_t v) { return uint8_t((v << 3) | (v >> 2)); };
    for (uint32_t i = 0; i < 32768; i++) {
        *p++ = widen((i >> 5) & 31);
        *p++ = widen((i >> 10) & 31);
        *p++ = widen(i & 31);
    }
}

int32_t kaneko16_vh_start() {
    // The blank results belong to the previously loaded graphics. A new set with the same number
    // of elements would not be noticed by the size check.
    blank_elements.clear();
    kaneko16_tilemap_1 = tilemap_new(kaneko16_get_layer1_tile_info, TILEMAP_TRANSPARENT, 16, 16, 32, 32);
    kaneko16_tilemap_0 = tilemap_new(kaneko16_get_layer0_tile_info, TILEMAP_TRANSPARENT, 16, 16, 32, 32);
    if (!kaneko16_tilemap_0 || !kaneko16_tilemap_1) {
        // Both pointers are cleared even if one map was made, so an update cannot run with half a
        // pair.
        kaneko16_tilemap_0 = kaneko16_tilemap_1 = nullptr;  // what was made goes with every map
        return 1;
    }
    const int w = Machine->drv->screen_width, h = Machine->drv->screen_height;
    // A 256-pixel screen shifts by 91 pixels, a 320-pixel one by 51. Layer 0 gets 2 pixels more on
    // both sides: at 320 its values are -53 and 372 against -51 and 370.
    const int dx = w == 256 ? 91 : w == 320 ? 51 : 0, dy = w == 256 ? -8 : 0;
    tilemap_change_scroll_offset_x(kaneko16_tilemap_1, -dx, w + dx - 1);
    tilemap_change_scroll_offset_x(kaneko16_tilemap_0, -dx - 2, w + dx + 1);
    tilemap_change_scroll_offset_y(kaneko16_tilemap_1, -dy, h + dy - 1);
    tilemap_change_scroll_offset_y(kaneko16_tilemap_0, -dy, h + dy - 1);
    kaneko16_tilemap_0->transparent_pen = 0;
    kaneko16_tilemap_1->transparent_pen = 0;
    return 0;
}

int32_t berlwall_vh_start() {
    // Holds 32 pictures of 256x256 side by side, so choosing one is a matter of horizontal offset.
    kaneko16_bg15_bitmap = host_bitmap_alloc(8192, 256, Machine->color_depth == 16 ? 16 : 8);
    if (!kaneko16_bg15_bitmap) return 1;
    const uint8_t* src = memory_region_base(0x8B);
    const int32_t size = memory_region_size(0x8B);
    const uint16_t* pens = Machine->pens;
    const int total = Machine->drv->total_colors;
    // 32 pictures of 0x20000 bytes make 0x400000. If the data, pens or palette fall short, the
    // start goes on without painting the pictures.
    if (src && pens && size >= 0x400000 && total >= BG15_BASE + 32768) {
        for (int k = 0; k < 32; k++)
            for (int y = 0; y < 256; y++) {
                const uint8_t* row = src + k * 0x20000 + y * 512;
                for (int x = 0; x < 256; x++) {
                    // The pictures are loaded as byte pairs: host words.
                    uint16_t w;
                    std::memcpy(&w, row + 2 * x, 2);
                    // Dropping bit 0 leaves a 15-bit colour number. The pixels keep the pens valid
                    // at this moment, so these colours must have their pens before the start.
                    const uint32_t colour = uint32_t(w) >> 1;
                    pixel_plot_current(kaneko16_bg15_bitmap, 256 * k + x, y, pens[BG15_BASE + colour]);
                }
            }
    } else {
        logerror("berlwall: background pictures missing\n");
    }
    if (kaneko16_vh_start() != 0) {
        // The bitmap was allocated before the tilemaps, so a failure there has to release it here.
        berlwall_vh_stop();
        return 1;
    }
    return 0;
}

void berlwall_vh_stop() {
    if (kaneko16_bg15_bitmap) host_bitmap_free(kaneko16_bg15_bitmap);
    // Clearing the pointer also sends later updates down the path without a picture.
    kaneko16_bg15_bitmap = nullptr;
}

void kaneko16_video_update(Bitmap* bitmap, int32_t) {
    if (!kaneko16_tilemap_0 || !kaneko16_tilemap_1) return;
    // The low byte serves layer 0 and the high byte layer 1; within a byte, bit 1 is the x flip
    // and bit 0 the y flip.
    const uint16_t flips = layer_reg(4);
    tilemap_change_flip(kaneko16_tilemap_0, ((flips & 2) ? TILEMAP_FLIPX : 0) | ((flips & 1) ? TILEMAP_FLIPY : 0));
    tilemap_change_flip(kaneko16_tilemap_1,
                        ((flips & 0x200) ? TILEMAP_FLIPX : 0) | ((flips & 0x100) ? TILEMAP_FLIPY : 0));
    // Scroll registers count 1/64 pixel, so 0x0140 scrolls by 5; the fraction is dropped.
    tilemap_change_scrollx(kaneko16_tilemap_0, 0, layer_reg(0) >> 6);
    tilemap_change_scrolly(kaneko16_tilemap_0, 0, layer_reg(1) >> 6);
    tilemap_change_scrollx(kaneko16_tilemap_1, 0, layer_reg(2) >> 6);
    tilemap_change_scrolly(kaneko16_tilemap_1, 0, layer_reg(3) >> 6);

    tilemap_fetch_tiles(nullptr);
    palette_reset_used_colors();
    // The list must be resolved before its colours are marked, and the marks must be set after the
    // reset and before the palette is applied. If applying changes pens, tile pixels already
    // painted are out of date, so they are invalidated before painting.
    resolve_sprites();
    mark_sprite_colours();
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);

    const ClipRect* visible = &Machine->drv->visible_area;
    if (kaneko16_bg15_bitmap) {
        const uint16_t s = word_ram_get(kaneko16_bg15_select, 2, 0);
        const int m = s & 0x20;
        // With bit 5 set the whole strip is flipped, which puts picture k at place 31 - k, and
        // inverting the five bits gives that place. Select 0x03 uses place 3, offset -768; 0x23
        // shows the same picture flipped from place 28, offset -7168.
        const int n = m ? (~s & 0x1F) : (s & 0x1F);
        bitmap_blit(bitmap, kaneko16_bg15_bitmap, m ? 1 : 0, m ? 1 : 0, -256 * n, 0, visible, TRANSPARENCY_OPAQUE,
                    0);
        tilemap_copy_to_bitmap(bitmap, kaneko16_tilemap_1, 0);
    } else {
        // With no picture beneath, layer 1 is drawn opaque as the background; otherwise old pixels
        // would show through its pen 0.
        tilemap_copy_to_bitmap(bitmap, kaneko16_tilemap_1, TILEMAP_IGNORE_TRANSPARENCY);
    }
    // Tiles go before sprites of the same priority, so a sprite covers layer 0 tiles up to its own
    // priority and is covered by higher ones.
    for (int p = 0; p < 4; p++) {
        tilemap_copy_to_bitmap(bitmap, kaneko16_tilemap_0, p);
        draw_sprites(bitmap, p);
    }
}

void kaneko16_video_reset_for_test() { kaneko16_flipscreen = 0; }
