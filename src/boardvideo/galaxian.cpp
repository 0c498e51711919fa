// Video of the Galaxian board family.
//
// The character layer lives in the generic temporary bitmap and is redrawn
// cell by cell where the dirty flags say so; it is copied to the screen with
// one scroll value per 8-pixel column. Bullets, sprites and stars are drawn
// over it every frame. Stars are plotted only where the screen still shows
// the background (colour 0 or the gradient colour of that x).
//
// The stars come from an 18-bit shift register stepped once per pixel of a
// 512 x 256 field; a pixel is a star when the register shows a fixed pattern.
// The first 250 stars of that scan are kept. Scrolling stars move half a
// pixel per frame; the blinking kinds (Scramble boards) stand still and show
// one of four subsets in turn.
#include "boardvideo/galaxian.h"

#include <cstring>

#include "boardvideo/namco_cells.h"
#include "core/cpuint.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/memory.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/prom_colours.h"

uint8_t* galaxian_attributesram = nullptr;
uint8_t* galaxian_bulletsram = nullptr;
int32_t galaxian_bulletsram_size = 0;

int32_t galaxian_flip_x = 0;
int32_t galaxian_flip_y = 0;
// Set by galaxian_palette_init and applied to both character and sprite colours.
int32_t galaxian_color_mask = 7;
int32_t galaxian_gradient_enable = 0;
uint8_t galaxian_gradient_table[256] = {};
int32_t galaxian_stars_on = 0;
int32_t galaxian_star_type = 0;
int32_t galaxian_stars_scrollpos = 0;
int32_t galaxian_stars_blink_state = 0;
int32_t galaxian_blink_timer = 0;
int32_t galaxian_gfx_extend = 0;
int32_t galaxian_pisces_gfx_bank = 0;
uint8_t galaxian_jumpbug_gfx_bank[5] = {};

GalaxianStar galaxian_stars[GALAXIAN_MAX_STARS] = {};
int32_t galaxian_total_stars = 0;

GalaxianCharHook galaxian_char_hook = nullptr;
GalaxianSpriteHook galaxian_sprite_hook = nullptr;

// The two clips mirror each other in x: 255 - 17 = 238. common_video_start sets them again on each
// start.
ClipRect galaxian_sprite_clip = {17, 255, 16, 239};
ClipRect galaxian_sprite_clip_flipped = {0, 238, 16, 239};

namespace {

// Sets of the decode lists.
constexpr int SET_CHARS = 0;
constexpr int SET_SPRITES = 1;
constexpr int SET_BULLET = 2;
constexpr int SET_GRADIENT = 3;

// First colours of the star and gradient blocks; first colour-table entries
// of the bullet and gradient sets.
constexpr int STAR_COLOURS = 32;
// Follows the 64 star colours: 32 + 64 = 96.
constexpr int GRADIENT_COLOURS = 96;
constexpr int BULLET_ENTRIES = 32;
// Follows the bullet set's four entries at 32-35.
constexpr int GRADIENT_ENTRIES = 36;

int32_t total_colours() { return Machine->drv ? Machine->drv->total_colors : 0; }

// Colours outside the driver's palette are dropped, so the palette functions can write whole star
// and gradient blocks even for a board whose palette ends earlier.
void set_colour(uint8_t* palette, int i, int r, int g, int b) {
    if (i < 0 || i >= total_colours()) return;
    palette[3 * i + 0] = static_cast<uint8_t>(r);
    palette[3 * i + 1] = static_cast<uint8_t>(g);
    palette[3 * i + 2] = static_cast<uint8_t>(b);
}

// The layout of a decode-list entry, or null.
const GraphicsLayout* decode_layout(int set) {
    const GraphicsDecodeEntry* list = Machine->drv ? Machine->drv->gfxdecodeinfo : nullptr;
    // Walks the list instead of indexing it, so a list that ends (region -1) before the wanted
    // entry yields null.
    for (int i = 0; list && list[i].region != -1; i++)
        if (i == set) return list[i].layout;
    return nullptr;
}

// Redraws the gradient tiles from the gradient table: tile t, column x shows
// table byte 8t + x (7 bits) on every row.
void build_gradient_tiles() {
    GraphicsSet* set = Machine->gfx[SET_GRADIENT];
    const GraphicsLayout* layout = decode_layout(SET_GRADIENT);
    if (!set || !layout) return;
    // Eight equal bytes per column make a vertical stripe. Table entry 13 is tile 1, column 5, and
    // fills source bytes 64 + 40 = 104 to 111.
    uint8_t source[32 * 64];
    for (int t = 0; t < 32; t++)
        for (int x = 0; x < 8; x++)
            for (int y = 0; y < 8; y++) source[t * 64 + x * 8 + y] = galaxian_gradient_table[8 * t + x];
    for (int t = 0; t < 32; t++) gfx_set_decode_element(set, t, source, layout, sizeof source);
}

// ---------------------------------------------------------------------------
// Code hooks

void jumpbug_char(uint32_t* code, uint32_t) {
    // Only codes 0x80-0xBF are banked, and only while byte 2 has bit 0 set. Byte 4 counts
    // inverted, adding 256 when its bit is 0. Code 133 with bytes 0, 1 and 4 at 1, 0 and 1 becomes
    // 133 + 128 + 64 = 325.
    const uint8_t* b = galaxian_jumpbug_gfx_bank;
    if ((*code & 0xC0) == 0x80 && (b[2] & 1))
        *code += 128 + 64 * (b[0] & 1) + 128 * (b[1] & 1) + 256 * (~b[4] & 1);
}
void jumpbug_sprite(uint32_t* code, int*, int*, uint32_t) {
    // The same rule with each number a quarter of the character one: codes 32-47 are banked.
    const uint8_t* b = galaxian_jumpbug_gfx_bank;
    if ((*code & 0x30) == 0x20 && (b[2] & 1)) *code += 32 + 16 * (b[0] & 1) + 32 * (b[1] & 1) + 64 * (~b[4] & 1);
}
void pisces_char(uint32_t* code, uint32_t) {
    if (galaxian_pisces_gfx_bank) *code += 256;
}
void pisces_sprite(uint32_t* code, int*, int*, uint32_t) {
    if (galaxian_pisces_gfx_bank) *code += 64;
}
void mooncrst_char(uint32_t* code, uint32_t) {
    // Bit 2 of the extend value is the switch, so an active value is 4-7 and moves codes 0x80-0xBF
    // into 0x100-0x1FF. Value 5 turns code 0x92 into 0x12 | 0x140 = 0x152.
    if ((galaxian_gfx_extend & 4) && (*code & 0xC0) == 0x80)
        *code = (*code & 0x3F) | (static_cast<uint32_t>(galaxian_gfx_extend) << 6);
}
void mooncrst_sprite(uint32_t* code, int*, int*, uint32_t) {
    // As for characters, two bits lower: value 5 turns sprite code 0x23 into 0x03 | 0x50 = 0x53.
    if ((galaxian_gfx_extend & 4) && (*code & 0x30) == 0x20)
        *code = (*code & 0x0F) | (static_cast<uint32_t>(galaxian_gfx_extend) << 4);
}
void moonqsr_char(uint32_t* code, uint32_t offset) {
    // Bit 5 of the column's colour byte selects the upper 256 characters. When the extend rule
    // below also applies, it replaces that choice, because it keeps only the low six code bits.
    if (galaxian_attributesram && (galaxian_attributesram[2 * (offset & 0x1F) + 1] & 0x20)) *code += 256;
    mooncrst_char(code, offset);
}
void moonqsr_sprite(uint32_t* code, int* flipx, int* flipy, uint32_t offset) {
    // Bit 5 of the sprite's colour byte is a bank bit; the colour mask (7 or 3) removes it from
    // the colour itself.
    if (spriteram[offset + 2] & 0x20) *code += 64;
    mooncrst_sprite(code, flipx, flipy, offset);
}
void mariner_char(uint32_t* code, uint32_t offset) {
    // The column is the one in video RAM, before any screen flip: 0-4 and 30-31 use the upper
    // characters.
    const uint32_t col = offset & 0x1F;
    if (col < 5 || col > 29) *code += 256;
}
// The whole byte is the code here, so bits 6 and 7 must not act as flips. A screen flip still
// turns the sprite, as galaxian_draw_screen applies it after the hook.
void calipso_sprite(uint32_t* code, int* flipx, int* flipy, uint32_t offset) {
    *code = spriteram[offset + 1];
    *flipx = 0;
    *flipy = 0;
}
void ckongs_sprite(uint32_t* code, int*, int*, uint32_t offset) {
    if (spriteram[offset + 2] & 0x10) *code += 64;
}

// ---------------------------------------------------------------------------
// Video starts

int32_t common_video_start(int32_t star_type, GalaxianCharHook char_hook, GalaxianSpriteHook sprite_hook) {
    // The hooks stay null until the very end, so a start that fails leaves none of an earlier
    // board's hooks behind.
    galaxian_char_hook = nullptr;
    galaxian_sprite_hook = nullptr;
    galaxian_gfx_extend = 0;
    galaxian_stars_on = 0;
    galaxian_flip_x = 0;
    galaxian_flip_y = 0;
    if (generic_vh_start() != 0) return 1;

    // Clears a gradient left by an earlier start and rebuilds the tiles to match; gradient boards
    // fill both again afterwards.
    std::memset(galaxian_gradient_table, 0, sizeof galaxian_gradient_table);
    galaxian_gradient_enable = 0;
    build_gradient_tiles();

    galaxian_init_stars();
    // Types 0 and 3 scroll, type 3 only in certain x ranges; 1 and 2 blink in place, type 2 only
    // in the left half. A negative type draws no stars.
    galaxian_star_type = star_type;
    galaxian_stars_scrollpos = 0;
    galaxian_stars_blink_state = 0;
    galaxian_blink_timer = 0;

    galaxian_sprite_clip = {17, 255, 16, 239};
    galaxian_sprite_clip_flipped = {0, 238, 16, 239};
    // This one set uses the two clips the other way round.
    if (Machine->gamedrv && Machine->gamedrv->name && std::strcmp(Machine->gamedrv->name, "newsin7") == 0) {
        const ClipRect normal = galaxian_sprite_clip;
        galaxian_sprite_clip = galaxian_sprite_clip_flipped;
        galaxian_sprite_clip_flipped = normal;
    }
    galaxian_char_hook = char_hook;
    galaxian_sprite_hook = sprite_hook;
    return 0;
}

// A gradient start: the table from a rule over x, the tiles rebuilt.
template <typename Rule>
int32_t gradient_video_start(int32_t star_type, GalaxianCharHook char_hook, Rule rule) {
    // Has to run before the table is filled, since it zeroes the table. The tiles are then built a
    // second time from the new values.
    if (common_video_start(star_type, char_hook, nullptr) != 0) return 1;
    for (int x = 0; x < 256; x++) galaxian_gradient_table[x] = static_cast<uint8_t>(rule(x));
    build_gradient_tiles();
    return 0;
}

// Plots a star when the screen there shows the background.
void plot_star(Bitmap* bitmap, int x, int y, int colour) {
    // The shade is looked up before flipping, because the gradient tiles are flipped with the
    // screen: x 10 moves to 245 but still compares with the shade of 10.
    const int n = galaxian_gradient_table[x];
    if (galaxian_flip_x) x = 255 - x;
    if (galaxian_flip_y) y = 255 - y;
    const uint32_t here = pixel_read_current(bitmap, x, y);
    const int total = total_colours();
    // The bounds test comes before the pen lookup, so no pen past the palette's end is read on a
    // board without gradient colours.
    const bool background =
        here == Machine->pens[0] || (GRADIENT_COLOURS + n < total && here == Machine->pens[GRADIENT_COLOURS + n]);
    if (background && STAR_COLOURS + colour < total) pixel_plot_current(bitmap, x, y, Machine->pens[STAR_COLOURS + colour]);
}

void draw_stars(Bitmap* bitmap) {
    const ClipRect& visible = Machine->drv->visible_area;
    for (int i = 0; i < galaxian_total_stars; i++) {
        const GalaxianStar& s = galaxian_stars[i];
        int x, y;
        if (galaxian_star_type == 0 || galaxian_star_type == 3) {
            // Column and row scroll as one number: x 511 at scroll 1 gives p 512, column 0 of the
            // next row. A position of -1 wraps as unsigned, so a star at x 0 lands at column 255
            // one row up.
            const uint32_t p = static_cast<uint32_t>(s.x) + static_cast<uint32_t>(galaxian_stars_scrollpos);
            y = static_cast<int>((static_cast<uint32_t>(s.y) + (p >> 9)) & 0xFF);
            x = static_cast<int>((p & 0x1FF) >> 1);
            if (y < visible.min_y || y > visible.max_y) continue;
            if (galaxian_star_type == 3 && !((x >= 64 && x <= 175) || (x >= 216 && x <= 223) || x >= 248)) continue;
        } else {
            x = s.x / 2;
            y = s.y;
            if (y < visible.min_y || y > visible.max_y) continue;
            if (galaxian_star_type == 2 && x >= 128) continue;
            // States 0 to 2 each show a subset, picked by colour bit 0, colour bit 2 or bit 2 of
            // the field x; state 3 shows all stars.
            switch (galaxian_stars_blink_state) {
                case 0: if (!(s.color & 1)) continue; break;
                case 1: if (!(s.color & 4)) continue; break;
                case 2: if (!(s.x & 4)) continue; break;
                default: break;
            }
        }
        // Thins the stars in a checker pattern of rows and 16-pixel columns: at x 20 bit 4 is set,
        // so only stars on even rows remain.
        if ((y & 1) == ((x >> 4) & 1)) continue;
        plot_star(bitmap, x, y, s.color);
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Stars

void galaxian_init_stars() {
    galaxian_total_stars = 0;
    uint32_t g = 0;
    // The scan order decides which stars fit into the table and where they lie, so both loops must
    // keep running downwards. The register steps on pixels without a star as well.
    for (int y = 255; y >= 0; y--)
        for (int x = 511; x >= 0; x--) {
            g = namco_star_step(g);
            const int32_t colour = namco_star_colour(g);
            if (colour && galaxian_total_stars < GALAXIAN_MAX_STARS)
                galaxian_stars[galaxian_total_stars++] = {x, y, colour};
        }
}

// Video starts do not clear these two banks, unlike galaxian_gfx_extend, so they keep their values
// until this is called.
void galaxian_reset_gfx_banks() {
    galaxian_pisces_gfx_bank = 0;
    std::memset(galaxian_jumpbug_gfx_bank, 0, sizeof galaxian_jumpbug_gfx_bank);
}

// ---------------------------------------------------------------------------
// Palettes

void galaxian_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    const int total = total_colours();
    const int table_len = Machine->drv ? Machine->drv->color_table_len : 0;

    // Characters of 2 planes (4 pens per colour code) take 8 colour codes.
    const GraphicsLayout* chars = decode_layout(SET_CHARS);
    // Pens per colour code come from the decoded set if there is one, else from the layout's
    // planes, else 4 is assumed. The result also sets the step of the colour-table loop below.
    int pens = Machine->gfx[SET_CHARS] ? Machine->gfx[SET_CHARS]->color_granularity
                                       : (chars ? 1 << chars->planes : 4);
    galaxian_color_mask = pens == 4 ? 7 : 3;

    // Without a PROM the first 32 colours stay as the caller left them.
    if (color_prom) {
        for (int i = 0; i < 32 && i < total; i++) prom_colour_332(palette + 3 * i, color_prom[i], 0x4F, 0xA8);
    }
    static constexpr uint8_t levels[4] = {0x00, 0x88, 0xCC, 0xFF};
    // Two bits for each gun, red lowest: j = 7 gives red 0xFF, green 0x88 and blue 0.
    for (int j = 0; j < 64; j++)
        set_colour(palette, STAR_COLOURS + j, levels[j & 3], levels[(j >> 2) & 3], levels[(j >> 4) & 3]);
    set_colour(palette, GRADIENT_COLOURS, 0, 0, 0x55);

    if (!colortable) return;
    const GraphicsDecodeEntry* list = Machine->drv ? Machine->drv->gfxdecodeinfo : nullptr;
    // Sends pen 0 of each character colour to colour 0, which the star test takes as background
    // and the gradient drawing treats as see-through. The other entries keep what they hold.
    if (list && list[0].region != -1 && pens > 0) {
        const int first = list[0].color_codes_start;
        const int count = list[0].total_color_codes * pens;
        for (int i = first; i < first + count && i < table_len; i += pens) colortable[i] = 0;
    }
    // Two pens for each bullet colour. Entry 47 is star colour 15 (yellow) and 95 is star colour
    // 63 (white); the drawing loop gives yellow to one bullet and white to the rest.
    static constexpr uint16_t bullets[4] = {0, 47, 0, 95};
    for (int i = 0; i < 4 && BULLET_ENTRIES + i < table_len; i++) colortable[BULLET_ENTRIES + i] = bullets[i];
    // The test also keeps the modulo from dividing by zero. With 98 colours in total the entries
    // alternate between 96 and 97.
    if (total > GRADIENT_COLOURS)
        for (int k = 0; k < 128 && GRADIENT_ENTRIES + k < table_len; k++)
            colortable[GRADIENT_ENTRIES + k] = static_cast<uint16_t>(GRADIENT_COLOURS + k % (total - GRADIENT_COLOURS));
}

void mariner_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    galaxian_palette_init(palette, colortable, color_prom);
    // Replaces the default dark blue with black; the nine blues after it, from light to dark, are
    // table values 1 to 9 of mariner_video_start.
    set_colour(palette, GRADIENT_COLOURS, 0, 0, 0);
    static constexpr uint8_t blues[9] = {234, 213, 192, 171, 150, 129, 108, 87, 66};
    for (int i = 0; i < 9; i++) set_colour(palette, GRADIENT_COLOURS + 1 + i, 0, 0, blues[i]);
}

void stratgyx_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    galaxian_palette_init(palette, colortable, color_prom);
    set_colour(palette, GRADIENT_COLOURS, 0, 0, 0x55);
    // Table value 1, the brown that stratgyx_video_start gives to x 48 and above; value 0 is the
    // blue to its left.
    set_colour(palette, GRADIENT_COLOURS + 1, 0x40, 0x20, 0x00);
}

void rescue_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    galaxian_palette_init(palette, colortable, color_prom);
    // A ramp from black to blue-green, ending at green 126 and blue 252 for i = 63, so no gun
    // overflows a byte.
    for (int i = 0; i < 64; i++) set_colour(palette, GRADIENT_COLOURS + i, 0, 2 * i, 4 * i);
}

void minefld_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    rescue_palette_init(palette, colortable, color_prom);
    // A second ramp of browns in gradient colours 64-127 (96 + 64 = 160), which
    // minefld_video_start uses for the right half. The last one is 189, 94, 63.
    for (int i = 0; i < 64; i++) set_colour(palette, 160 + i, 3 * i, (3 * i) / 2, i);
}

// ---------------------------------------------------------------------------
// Video starts

int32_t galaxian_video_start() { return common_video_start(0, nullptr, nullptr); }

int32_t zigzag_video_start() {
    if (common_video_start(0, nullptr, nullptr) != 0) return 1;
    // A size of 0 ends the bullet loop before its first pass, so this board draws no bullets.
    galaxian_bulletsram_size = 0;
    return 0;
}

int32_t jumpbug_video_start() { return common_video_start(0, jumpbug_char, jumpbug_sprite); }
int32_t pisces_video_start() { return common_video_start(0, pisces_char, pisces_sprite); }
int32_t mooncrst_video_start() { return common_video_start(0, mooncrst_char, mooncrst_sprite); }

int32_t mooncrgx_video_start() {
    // Routes writes to 0x6000-0x6002 of CPU 0 through the handler that exchanges the first two
    // bits.
    install_new_write_handler(0, 0x6000, 0x6002, mooncrgx_gfx_extend_w);
    return common_video_start(0, mooncrst_char, mooncrst_sprite);
}

int32_t moonqsr_video_start() { return common_video_start(0, moonqsr_char, moonqsr_sprite); }
int32_t scramble_video_start() { return common_video_start(1, nullptr, nullptr); }
int32_t calipso_video_start() { return common_video_start(1, nullptr, calipso_sprite); }
int32_t ckongs_video_start() { return common_video_start(1, nullptr, ckongs_sprite); }

int32_t rescue_video_start() {
    // Colours climb 0-63 across the left half, then start again at 4 (x 128) and reach 63 at x
    // 247; the last eight columns use 0.
    return gradient_video_start(2, nullptr, [](int x) { return x < 128 ? x / 2 : x < 248 ? 4 + (x - 128) / 2 : 0; });
}

int32_t minefld_video_start() {
    // The right half uses its own block, from 64 at x 128 to 123 at x 247, so it needs the browns
    // from minefld_palette_init.
    return gradient_video_start(2, nullptr, [](int x) { return x < 128 ? x / 2 : x < 248 ? 64 + (x - 128) / 2 : 0; });
}

int32_t stratgyx_video_start() {
    // Star type -1 keeps stars off even if galaxian_stars_on gets set.
    return gradient_video_start(-1, nullptr, [](int x) { return x < 48 ? 0 : 1; });
}

int32_t mariner_video_start() {
    // Steps of the gradient: the first x of each step and its pen.
    static constexpr int starts[11] = {0, 63, 71, 79, 87, 95, 111, 135, 167, 207, 247};
    static constexpr int pens[11] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    // The last start not beyond x wins, so the starts must stay in rising order: x 100 is past 95
    // but not 111 and gets pen 5.
    const int32_t r = gradient_video_start(3, mariner_char, [](int x) {
        int n = 0;
        for (int i = 0; i < 11; i++)
            if (x >= starts[i]) n = pens[i];
        return n;
    });
    // This start switches the gradient on itself; the other gradient starts leave it off until
    // galaxian_gradient_enable_w is called.
    if (r == 0) galaxian_gradient_enable = 1;
    return r;
}

// ---------------------------------------------------------------------------
// Handlers

void galaxian_column_attr_store(uint8_t* ram, uint32_t offset, uint32_t data) {
    // Even bytes are scroll, read afresh when the layer is copied each frame. Odd bytes are
    // colour, which is baked into the cached characters, so a change must redraw the column:
    // offset 7 marks cells 3, 35, 67 and so on. The store comes last because the comparison needs
    // the old value.
    if (!ram || offset >= 64) return;
    if ((offset & 1) && ram[offset] != data && video_dirty_cells) {
        for (int32_t i = static_cast<int32_t>(offset / 2); i < videoram_size; i += 32) video_dirty_cells[i] = 1;
    }
    ram[offset] = static_cast<uint8_t>(data);
}

void galaxian_column_attr_w(uint32_t offset, uint32_t data) {
    galaxian_column_attr_store(galaxian_attributesram, offset, data);
}

void galaxian_flip_x_w(uint32_t, uint32_t data) {
    const int32_t v = static_cast<int32_t>(data & 1);
    if (galaxian_flip_x == v) return;
    galaxian_flip_x = v;
    generic_mark_all_dirty();
}

void galaxian_flip_y_w(uint32_t, uint32_t data) {
    const int32_t v = static_cast<int32_t>(data & 1);
    if (galaxian_flip_y == v) return;
    galaxian_flip_y = v;
    generic_mark_all_dirty();
}

void galaxian_flip_xy_w(uint32_t offset, uint32_t data) {
    galaxian_flip_x_w(offset, data);
    galaxian_flip_y_w(offset, data);
}

void galaxian_stars_w(uint32_t, uint32_t data) {
    galaxian_stars_on = static_cast<int32_t>(data & 1);
    // Any write restarts the scroll, even one that leaves the stars on.
    galaxian_stars_scrollpos = 0;
}

void galaxian_gradient_enable_w(uint32_t, uint32_t data) {
    const int32_t v = static_cast<int32_t>(data & 0xFF);
    if (galaxian_gradient_enable == v) return;
    galaxian_gradient_enable = v;
    generic_mark_all_dirty();
}

void mooncrst_gfx_extend_w(uint32_t offset, uint32_t data) {
    if (offset > 2) return;
    // Each offset owns one bit of the value. Offset 2 is the switch the mooncrst hooks test;
    // offsets 0 and 1 choose the bank.
    if (data & 0xFF)
        galaxian_gfx_extend |= 1 << offset;
    else
        galaxian_gfx_extend &= ~(1 << offset);
}

void mooncrgx_gfx_extend_w(uint32_t offset, uint32_t data) {
    // Offsets 0 and 1 trade places, 2 stays. The range check must come before the table lookup.
    static constexpr uint32_t exchanged[3] = {1, 0, 2};
    if (offset > 2) return;
    mooncrst_gfx_extend_w(exchanged[offset], data);
}

void pisces_gfx_bank_w(uint32_t, uint32_t data) {
    const int32_t v = static_cast<int32_t>(data & 1);
    if (galaxian_pisces_gfx_bank == v) return;
    galaxian_pisces_gfx_bank = v;
    generic_mark_all_dirty();
}

void jumpbug_gfx_bank_w(uint32_t offset, uint32_t data) {
    if (offset > 4) return;
    // Repeated writes return early, which spares a redraw of the whole character layer.
    if (galaxian_jumpbug_gfx_bank[offset] == static_cast<uint8_t>(data)) return;
    galaxian_jumpbug_gfx_bank[offset] = static_cast<uint8_t>(data);
    generic_mark_all_dirty();
}

// ---------------------------------------------------------------------------
// Interrupt generators

int32_t galaxian_vblank_nmi() {
    galaxian_stars_scrollpos++;
    return interrupt_gen_nmi();
}

int32_t devilfsg_vblank_irq() {
    galaxian_stars_scrollpos++;
    return interrupt_gen_irq();
}

int32_t mariner_vblank_nmi() {
    // Counts down, so the stars move against the direction of the other boards.
    galaxian_stars_scrollpos--;
    return interrupt_gen_nmi();
}

int32_t scramble_vblank_nmi() {
    // Each blink state lasts 45 interrupts, so the four states repeat after 180.
    if (++galaxian_blink_timer >= 45) {
        galaxian_blink_timer = 0;
        galaxian_stars_blink_state = (galaxian_stars_blink_state + 1) & 3;
    }
    return interrupt_gen_nmi();
}

int32_t hunchbks_vblank_irq() {
    // The vector is stored before the line is pulsed so the CPU takes the right one. The interrupt
    // is already raised here, hence the return through interrupt_gen_none.
    store_irq_line_vector(0, 0, 3);
    drive_irq_line(0, 0, LINE_PULSE);
    return interrupt_gen_none();
}

// ---------------------------------------------------------------------------
// Screen update

void galaxian_draw_screen(Bitmap* bitmap, int32_t) {
    const ClipRect& visible = Machine->drv->visible_area;
    const GraphicsSet* chars = Machine->gfx[SET_CHARS];
    const GraphicsSet* gradient = Machine->gfx[SET_GRADIENT];
    const uint8_t* attr = galaxian_attributesram;
    if (!chars || !attr || !video_temp_bitmap) return;

    for (int32_t offs = videoram_size - 1; offs >= 0; offs--) {
        if (!video_dirty_cells[offs]) continue;
        video_dirty_cells[offs] = 0;
        const int col = offs & 31, row = offs >> 5;
        const int x = galaxian_flip_x ? 31 - col : col;
        const int y = galaxian_flip_y ? 31 - row : row;
        uint32_t code = videoram[offs];
        // The hook gets the video RAM offset, not the flipped cell, so column-based rules follow
        // the data.
        if (galaxian_char_hook) galaxian_char_hook(&code, static_cast<uint32_t>(offs));
        const uint32_t colour = attr[2 * col + 1] & static_cast<uint32_t>(galaxian_color_mask);
        if (galaxian_gradient_enable && gradient) {
            // The gradient tile is laid down first and the character goes over it with colour 0
            // left see-through. The pair must be redrawn together, since the opaque tile erases
            // the old character.
            drawgfx(video_temp_bitmap, gradient, static_cast<uint32_t>(col), 0, galaxian_flip_x, galaxian_flip_y,
                    8 * x, 8 * y, nullptr, TRANSPARENCY_OPAQUE, 0);
            drawgfx(video_temp_bitmap, chars, code, colour, galaxian_flip_x, galaxian_flip_y, 8 * x, 8 * y, nullptr,
                    TRANSPARENCY_ONE_COLOR, 0);
        } else {
            drawgfx(video_temp_bitmap, chars, code, colour, galaxian_flip_x, galaxian_flip_y, 8 * x, 8 * y, nullptr,
                    TRANSPARENCY_OPAQUE, 0);
        }
    }

    int scroll[32];
    for (int col = 0; col < 32; col++) {
        const int s = attr[2 * col];
        // Under x flip the scroll value moves to the mirrored column, and under y flip its
        // direction turns, so the picture scrolls as before when seen upside down.
        scroll[galaxian_flip_x ? 31 - col : col] = galaxian_flip_y ? s : -s;
    }
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 0, nullptr, 32, scroll, &visible, TRANSPARENCY_OPAQUE, 0);

    const GraphicsSet* bullet = Machine->gfx[SET_BULLET];
    const GraphicsLayout* bullet_layout = decode_layout(SET_BULLET);
    if (bullet && bullet_layout && galaxian_bulletsram) {
        // Four bytes a bullet, of which byte 1 is y and byte 3 is x. The eighth one, at offset 28,
        // takes colour 0.
        for (int32_t offs = 0; offs + 3 < galaxian_bulletsram_size; offs += 4) {
            const int x = 255 - galaxian_bulletsram[offs + 3] - bullet_layout->width;
            const int y = galaxian_flip_y ? galaxian_bulletsram[offs + 1] : 255 - galaxian_bulletsram[offs + 1];
            drawgfx(bitmap, bullet, 0, offs == 7 * 4 ? 0 : 1, 0, 0, x, y, &visible, TRANSPARENCY_ONE_PEN, 0);
        }
    }

    const GraphicsSet* sprites = Machine->gfx[SET_SPRITES];
    if (sprites && spriteram) {
        // Goes from the last sprite to the first, so lower-numbered sprites end up on top.
        for (int32_t offs = spriteram_size - 4; offs >= 0; offs -= 4) {
            const uint8_t* s = spriteram + offs;
            uint32_t code = s[1] & 0x3F;
            int flipx = (s[1] >> 6) & 1, flipy = (s[1] >> 7) & 1;
            if (galaxian_sprite_hook) galaxian_sprite_hook(&code, &flipx, &flipy, static_cast<uint32_t>(offs));
            // Moves the sprite one pixel right and wraps, so 255 becomes 0.
            int x = (s[3] + 1) & 0xFF;
            int y = 240 - s[0];
            if (galaxian_flip_x) {
                // Mirrors a 16-pixel sprite in a 256-pixel field: 256 - 16 - x. For y this undoes
                // the 240 - s[0] above, leaving s[0].
                x = 240 - x;
                flipx = !flipx;
            }
            if (galaxian_flip_y) {
                y = s[0];
                flipy = !flipy;
            }
            drawgfx(bitmap, sprites, code, s[2] & static_cast<uint32_t>(galaxian_color_mask), flipx, flipy, x, y,
                    galaxian_flip_x ? &galaxian_sprite_clip_flipped : &galaxian_sprite_clip, TRANSPARENCY_ONE_PEN, 0);
        }
    }

    // Must come last: stars only fill pixels still showing background, which puts them behind
    // characters, bullets and sprites.
    if (galaxian_stars_on && galaxian_star_type >= 0) draw_stars(bitmap);
}
