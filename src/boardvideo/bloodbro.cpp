// Blood Bros. and West Story: inputs, the sound mailbox and the video.
#include "boardvideo/bloodbro.h"

#include <cstring>
#include <new>

#include "boardsound/seibu.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/overlay.h"
#include "video/sprite.h"

// Draws two boards' screens from tile words in RAM, with a shared background, foreground and text
// path and a separate sprite path for each board. Writes that change a layer word flag its cell;
// the next update redraws flagged cells into a kept 512 x 256 bitmap per layer and blits that with
// its scroll. An update first marks the colours in use, then applies the palette, which may flag
// everything again, and only then draws from back to front. bloodbro_video_start allocates what
// both updates rely on, and bloodbro_video_stop also cleans up after a failed start.
uint8_t* bloodbro_back_data = nullptr;
uint8_t* bloodbro_fore_data = nullptr;
uint8_t* bloodbro_text_ram = nullptr;
uint8_t* bloodbro_video_regs = nullptr;
SpriteList* bloodbro_sprite_list = nullptr;
// Counts background and foreground cells redrawn; it adds up over frames, as nothing here sets it
// back.
uint32_t bloodbro_tiles_drawn = 0;

namespace {

constexpr uint32_t LAYER_BYTES = 0x400;  // 512 tiles
constexpr uint32_t TEXT_BYTES = 0x800;   // 32 x 32
constexpr uint32_t REG_BYTES = 0x80;
constexpr int LIST_SPRITES = 128;
constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;

Bitmap* bg_bitmap = nullptr;
Bitmap* fg_bitmap = nullptr;
uint8_t* bg_dirty = nullptr;
uint8_t* fg_dirty = nullptr;

// The text layer stays drawn: a cell is drawn again when its word changes,
// all of them when the pens move.
CellOverlay text_layer;

// Colour bases of the text, background, foreground and sprite sets.
struct Bases {
    int text, back, fore, sprites;
};
// A set's base is the distance of its colour table from the start of the remapped table, so a set
// whose table starts 256 entries in has base 256. A missing set or table gives 0.
Bases bases() {
    auto base = [](int set) {
        const GraphicsSet* g = Machine->gfx[set];
        return g && g->colortable && Machine->remapped_colortable
                   ? static_cast<int>(g->colortable - Machine->remapped_colortable)
                   : 0;
    };
    return {base(0), base(1), base(2), base(3)};
}

// An odd offset is rounded down to its word. A missing buffer or an offset past the end reads as
// 0, which callers rely on instead of checking for themselves.
uint16_t get_word(const uint8_t* base, uint32_t size, uint32_t offset) {
    offset &= ~1u;
    if (!base || offset + 2 > size) return 0;
    uint16_t w;
    std::memcpy(&w, base + offset, 2);
    return w;
}

// The high half of data masks the bits to keep: old 0x1234 with data 0xFF000056 becomes 0x1256.
// The result is true only when the stored word really changed, so rewriting the same value causes
// no redraw.
bool put_word(uint8_t* base, uint32_t size, uint32_t offset, uint32_t data) {
    offset &= ~1u;
    if (!base || offset + 2 > size) return false;
    uint16_t old;
    std::memcpy(&old, base + offset, 2);
    const uint16_t now = static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF));
    if (now == old) return false;
    std::memcpy(base + offset, &now, 2);
    return true;
}

// Missing usage data counts as every pen used, so that no needed colour goes unmarked.
uint32_t usage(const GraphicsSet* g, uint32_t code) {
    if (!g || g->total_elements <= 0) return 0;
    return g->pen_usage ? g->pen_usage[code % static_cast<uint32_t>(g->total_elements)] : ~0u;
}

// masks[c] holds the pens seen with colour code c, bit p for pen p. Pen 15 is skipped because it
// is the transparent one in the layers marked this way.
void mark_pens(int first, const uint32_t (&masks)[16]) {
    const int total = Machine->drv->total_colors;
    for (int c = 0; c < 16; c++)
        for (int p = 0; p < 15; p++)
            if ((masks[c] & (1u << p)) && first + 16 * c + p < total) colors_in_use[first + 16 * c + p] = USED;
}

// Starts the frame's marks from nothing, so it must run before other code adds its own, as
// weststry_video_update does for its sprites.
void mark_layers(const Bases& b) {
    palette_reset_used_colors();
    if (!colors_in_use) return;
    const int total = Machine->drv->total_colors;
    uint32_t text[16] = {}, fore[16] = {};
    for (uint32_t n = 0; n < 1024; n++) {
        const uint16_t w = get_word(bloodbro_text_ram, TEXT_BYTES, 2 * n);
        // Tile 13 is left out, so cells holding it claim no colours.
        if ((w & 0xFFF) != 13) text[w >> 12] |= usage(Machine->gfx[0], w & 0xFFFu);
    }
    mark_pens(b.text, text);
    // The background is not scanned: its 256 entries are marked as a block, pen 15 included, since
    // this layer is drawn opaque.
    for (int i = 0; i < 256 && b.back + i < total; i++) colors_in_use[b.back + i] = USED;
    for (uint32_t n = 0; n < 512; n++) {
        const uint16_t w = get_word(bloodbro_fore_data, LAYER_BYTES, 2 * n);
        fore[w >> 12] |= usage(Machine->gfx[2], w & 0xFFFu);
    }
    mark_pens(b.fore, fore);
    for (int c = 0; c < 16; c++) {
        const int entry = b.fore + 16 * c + 15;
        if (entry >= total) break;
        // Runs after mark_pens, which leaves pen 15 alone. The entry is marked transparent for all
        // 16 foreground colours, whether or not a tile uses them.
        colors_in_use[entry] = COLOR_USE_TRANSPARENT | USED;
        palette_change_color(entry, 0, 0, 0);
    }
}

void dirty_all() {
    if (bg_dirty) std::memset(bg_dirty, 1, 512);
    if (fg_dirty) std::memset(fg_dirty, 1, 512);
    overlay_invalidate(text_layer);
}

// n is a byte offset, not a register number. Without a register base the value is 0, which leaves
// the layers unscrolled.
int reg(uint32_t n) { return get_word(bloodbro_video_regs, REG_BYTES, n); }

void draw_background(Bitmap* bitmap) {
    const GraphicsSet* g = Machine->gfx[1];
    if (!bg_bitmap || !bg_dirty || !g) return;
    for (int i = 0; i < 512; i++) {
        if (!bg_dirty[i]) continue;
        bg_dirty[i] = 0;
        bloodbro_tiles_drawn++;
        const uint16_t w = get_word(bloodbro_back_data, LAYER_BYTES, 2u * i);
        // Cell 33 lands at x 16, y 16. No clip is given, because the whole bitmap is kept for
        // later scrolling.
        drawgfx(bg_bitmap, g, (w & 0xFFFu) % uint32_t(g->total_elements), w >> 12, 0, 0, 16 * (i % 32),
                16 * (i / 32), nullptr, TRANSPARENCY_OPAQUE, 0);
    }
    const int sx = -reg(32), sy = -reg(34);
    bitmap_blit_scrolled(bitmap, bg_bitmap, 1, &sx, 1, &sy, &Machine->drv->visible_area, TRANSPARENCY_OPAQUE, 0);
}

void draw_foreground(Bitmap* bitmap) {
    const GraphicsSet* g = Machine->gfx[2];
    if (!fg_bitmap || !fg_dirty || !g) return;
    for (int i = 0; i < 512; i++) {
        if (!fg_dirty[i]) continue;
        fg_dirty[i] = 0;
        bloodbro_tiles_drawn++;
        const uint16_t w = get_word(bloodbro_fore_data, LAYER_BYTES, 2u * i);
        const int x = 16 * (i % 32), y = 16 * (i / 32);
        const ClipRect cell = {x, x + 15, y, y + 15};
        // The one-pen draw below leaves pixels of pen 15 untouched, so the old tile would show
        // through the new one's holes. Filling the cell first removes it, with the same value that
        // the blit is told to skip.
        bitmap_paint_rect(fg_bitmap, 15, &cell);
        drawgfx(fg_bitmap, g, (w & 0xFFFu) % uint32_t(g->total_elements), w >> 12, 0, 0, x, y, nullptr,
                TRANSPARENCY_ONE_PEN, 15);
    }
    const int sx = -reg(36), sy = -reg(38);
    bitmap_blit_scrolled(bitmap, fg_bitmap, 1, &sx, 1, &sy, &Machine->drv->visible_area, TRANSPARENCY_ONE_PEN, 15);
}

// The text drawn cell by cell onto the screen.
void draw_text_cells(Bitmap* bitmap) {
    const GraphicsSet* g = Machine->gfx[0];
    for (int n = 0; n < 1024; n++) {
        const uint16_t w = get_word(bloodbro_text_ram, TEXT_BYTES, 2u * n);
        const uint32_t code = (w & 0xFFFu) % uint32_t(g->total_elements);
        if (g->pen_usage && g->pen_usage[code] == 1u << 15) continue;  // nothing but the transparent pen
        drawgfx(bitmap, g, code, w >> 12, 0, 0, 8 * (n % 32), 8 * (n / 32), &Machine->drv->visible_area,
                TRANSPARENCY_ONE_PEN, 15);
    }
}

void draw_text(Bitmap* bitmap) {
    const GraphicsSet* g = Machine->gfx[0];
    if (!g || g->total_elements <= 0) return;
    // When the kept layer cannot serve this bitmap, the text is drawn directly, which gives the
    // same picture at the cost of 1,024 cells a frame.
    if (!overlay_usable(text_layer, bitmap)) {
        draw_text_cells(bitmap);
        return;
    }
    const ClipRect& visible = Machine->drv->visible_area;
    overlay_begin(text_layer);
    for (int n = 0; n < 1024; n++) {
        const uint16_t w = get_word(bloodbro_text_ram, TEXT_BYTES, 2u * n);
        // The whole word is handed over as the cell's key: it holds both tile and colour, so a
        // change in either one shows.
        overlay_cell(text_layer, n, w, g, (w & 0xFFFu) % uint32_t(g->total_elements), w >> 12, 8 * (n % 32),
                     8 * (n / 32), 8, 8, visible, 15);
    }
    overlay_copy(text_layer, bitmap, visible);
}

uint16_t sprite_word(int entry, int n, uint32_t size) { return get_word(spriteram, size, 8u * entry + 2u * n); }
// Without sprite RAM the size is 0, and get_word then answers 0 for each field.
uint32_t sprite_bytes() { return spriteram && spriteram_size > 0 ? static_cast<uint32_t>(spriteram_size) : 0; }

// Translates four-word sprite entries into the sprite manager's list, one for one. It reads only
// RAM and the sprite set, so it can run before the colours are marked.
void build_sprites() {
    SpriteList* list = bloodbro_sprite_list;
    const GraphicsSet* g = Machine->gfx[3];
    if (!list) return;
    const uint32_t size = sprite_bytes();
    for (int i = 0; i < LIST_SPRITES && i < list->num_sprites; i++) {
        SpriteEntry& e = list->sprite[i];
        // Hidden until proven good: each early continue below leaves the entry switched off, with
        // nothing left over from the last frame.
        e.flags = 0;
        const uint16_t w0 = sprite_word(i, 0, size), w1 = sprite_word(i, 1, size);
        if ((w0 & 0x8000) || !g || !g->gfxdata || g->total_elements <= 0) continue;
        // Sizes are stored less one, in tiles: w0 = 0x0090 gives 2 x 2 tiles, or 32 x 32 pixels,
        // taken from four tiles in a row.
        const int width = ((w0 >> 7) & 7) + 1, height = ((w0 >> 4) & 7) + 1;
        const uint32_t first = w1 & 0x1FFFu;
        // The manager reads the tiles as one block: none may lie past the set.
        if (first + uint32_t(width * height) > uint32_t(g->total_elements)) continue;
        int x = sprite_word(i, 2, size) & 0x1FF, y = sprite_word(i, 3, size) & 0x1FF;
        // Nine-bit positions wrap to negative ones, so 504 becomes -8 and a sprite can slide in
        // over the left edge.
        if (x > 255) x -= 512;
        if (y > 255) y -= 512;
        // Priority 1 is rendered before the foreground and so lies behind it; 0 is rendered after
        // it.
        e.priority = (w0 >> 11) & 1;
        e.x = x, e.y = y;
        e.total_width = 16 * width, e.total_height = 16 * height;
        e.tile_width = e.tile_height = 16;
        e.line_offset = g->line_modulo;
        e.pen_data = g->gfxdata + size_t(first) * size_t(g->char_modulo);
        e.pal_data = g->colortable ? g->colortable + 16u * (w0 & 0x0F) : nullptr;
        e.pen_usage = 0;
        // The manager sees one large sprite, so its usage is the union of the pens of its tiles.
        for (int k = 0; k < width * height; k++) e.pen_usage |= usage(g, first + uint32_t(k));
        // Set last, once the other fields are filled in.
        e.flags = SPRITE_VISIBLE | ((w0 & 0x2000) ? SPRITE_FLIPX : 0) | ((w0 & 0x4000) ? SPRITE_FLIPY : 0);
    }
}

}  // namespace

uint32_t bloodbro_sound_r(uint32_t) { return 0x60; }
void bloodbro_sound_w(uint32_t offset, uint32_t data) { seibu_main_w(offset, data); }

uint32_t bloodbro_input_r(uint32_t offset) {
    switch (offset) {
        // Two 8-bit ports share a word, the first in the low byte: 0x12 from port 4 and 0x34 from
        // port 5 read as 0x3412.
        case 0: return (read_input_port(4) & 0xFF) | (read_input_port(5) & 0xFF) << 8;
        case 2: return (read_input_port(0) & 0xFF) | (read_input_port(1) & 0xFF) << 8;
        case 4: return (read_input_port(2) & 0xFF) | (read_input_port(3) & 0xFF) << 8;
        default: return 0xFFFF;
    }
}

void bloodbro_init() { seibu_install_speedup(1); }

void weststry_init() {
    seibu_install_speedup(1);
    uint8_t* gfx = memory_region_base(MEMREGION_GFX3);
    const int32_t size = memory_region_size(MEMREGION_GFX3);
    // Inverts the graphics in place, at most 0x100000 bytes. A second run on the same data would
    // undo the first.
    for (int32_t i = 0; gfx && i < size && i < 0x100000; i++) gfx[i] = static_cast<uint8_t>(~gfx[i]);
}

uint32_t bloodbro_background_r(uint32_t offset) { return get_word(bloodbro_back_data, LAYER_BYTES, offset); }
uint32_t bloodbro_foreground_r(uint32_t offset) { return get_word(bloodbro_fore_data, LAYER_BYTES, offset); }
void bloodbro_background_w(uint32_t offset, uint32_t data) {
    // Two bytes make a cell, so offsets 0x42 and 0x43 both flag cell 33.
    if (put_word(bloodbro_back_data, LAYER_BYTES, offset, data) && bg_dirty) bg_dirty[(offset / 2) & 511] = 1;
}
void bloodbro_foreground_w(uint32_t offset, uint32_t data) {
    if (put_word(bloodbro_fore_data, LAYER_BYTES, offset, data) && fg_dirty) fg_dirty[(offset / 2) & 511] = 1;
}

// Swaps the second and third quarters of the 8,192 tile numbers: 0x0812 becomes 0x1012 and back
// again, while numbers below 0x800 or from 0x1800 up stay as they are. Marking and drawing must
// both go through here, or the wrong colours would be claimed.
uint32_t weststry_sprite_tile(uint16_t w1) {
    uint32_t tile = w1 & 0x1FFFu;
    const uint32_t bits = tile & 0x1800;
    if (bits == 0x800 || bits == 0x1000) tile ^= 0x1800;
    return tile;
}

int32_t bloodbro_video_start() {
    // West Story's maps record no register base: never one left by another game.
    if (Machine->drv->vh_update == weststry_video_update) bloodbro_video_regs = nullptr;
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    bg_bitmap = host_bitmap_alloc(512, 256, depth);
    fg_bitmap = host_bitmap_alloc(512, 256, depth);
    // The kept text layer is a help only: without it the text is drawn cell by cell.
    overlay_start(text_layer, 1024);
    bg_dirty = new (std::nothrow) uint8_t[512];
    fg_dirty = new (std::nothrow) uint8_t[512];
    bloodbro_sprite_list = sprite_list_new(LIST_SPRITES, SPRITE_LIST_FRONT_TO_BACK);
    if (!bg_bitmap || !fg_bitmap || !bg_dirty || !fg_dirty || !bloodbro_sprite_list) {
        bloodbro_video_stop();
        return 1;
    }
    // New bitmaps hold no tiles yet, so the first update has to draw each cell.
    dirty_all();
    bloodbro_sprite_list->sprite_type = SPRITE_TYPE_STACK;
    bloodbro_sprite_list->max_priority = 1;
    bloodbro_sprite_list->transparent_pen = 15;
    return 0;
}

void bloodbro_video_stop() {
    host_bitmap_free(bg_bitmap);
    host_bitmap_free(fg_bitmap);
    overlay_stop(text_layer);
    bg_bitmap = fg_bitmap = nullptr;
    delete[] bg_dirty;
    delete[] fg_dirty;
    bg_dirty = fg_dirty = nullptr;
    bloodbro_sprite_list = nullptr;  // the sprite manager frees its lists
}

void bloodbro_video_update(Bitmap* bitmap, int32_t) {
    // The order matters: the list is filled before it is prepared, the marks are made before the
    // palette is applied, and cells are flagged before the layers are drawn. The two render calls
    // sandwich the foreground between the priorities.
    build_sprites();
    mark_layers(bases());
    sprite_lists_prepare();
    if (palette_apply_changes()) dirty_all();
    draw_background(bitmap);
    sprite_list_render(bloodbro_sprite_list, 1);
    draw_foreground(bitmap);
    sprite_list_render(bloodbro_sprite_list, 0);
    draw_text(bitmap);
}

void weststry_video_update(Bitmap* bitmap, int32_t) {
    const Bases b = bases();
    mark_layers(b);
    const GraphicsSet* g = Machine->gfx[3];
    const uint32_t size = sprite_bytes();
    if (colors_in_use && g) {
        uint32_t sprites[16] = {};
        for (int e = 0; e < 256; e++)
            sprites[sprite_word(e, 2, size) >> 12] |= usage(g, weststry_sprite_tile(sprite_word(e, 1, size)));
        mark_pens(b.sprites, sprites);
    }
    if (palette_apply_changes()) dirty_all();
    draw_background(bitmap);
    draw_foreground(bitmap);
    if (g && g->total_elements > 0) {
        // Runs downwards so that lower entries cover higher ones.
        for (int e = 255; e >= 1; e--) {
            const uint16_t w0 = sprite_word(e, 0, size), w2 = sprite_word(e, 2, size), w3 = sprite_word(e, 3, size);
            // Either bit hides the sprite: bit 15 of the first word or bit 8 of the fourth.
            if ((w0 & 0x8000) || (w3 & 0x100)) continue;
            // The vertical position counts upwards from the bottom: a byte of 0x10 puts the top
            // line at 240 - 16 = 224.
            drawgfx(bitmap, g, weststry_sprite_tile(sprite_word(e, 1, size)) % uint32_t(g->total_elements), w2 >> 12,
                    (w2 >> 9) & 1, 0, w3 & 0xFF, 240 - (w0 & 0xFF), &Machine->drv->visible_area,
                    TRANSPARENCY_ONE_PEN, 15);
        }
    }
    draw_text(bitmap);
}
