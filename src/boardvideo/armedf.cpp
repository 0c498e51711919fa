// Armed Formation board: handlers and video.
#include "boardvideo/armedf.h"

#include <cstring>

#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/sndintrf.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/tilemap.h"
#include "video/word_ram.h"

// Handles the board's register and RAM writes and builds each frame from three tilemaps and the
// sprites. Register handlers store values that take effect at the next refresh, while RAM handlers
// store a word and invalidate the one tile it belongs to. A start routine picks the scroll type,
// which selects the text layout and the foreground scroll formula. Each refresh then sets enables
// and scrolls, fetches tiles, marks colours, paints, and copies layers and sprites from back to
// front. The registers, RAM pointers and tilemaps are file-level state shared by all of this.
uint16_t armedf_vreg = 0;
uint16_t armedf_bg_scrollx = 0;
uint16_t armedf_bg_scrolly = 0;
uint16_t armedf_fg_reg6 = 0;
uint16_t armedf_fg_reg8a = 0;
uint16_t armedf_fg_reg8b = 0;
int32_t armedf_reg8_toggle = 0;
int32_t armedf_scroll_type = 0;
uint8_t* armedf_text_ram = nullptr;
int32_t armedf_text_ram_size = 0;
uint8_t* armedf_fg_ram = nullptr;
uint8_t* armedf_bg_ram = nullptr;
Tilemap* armedf_text_tilemap = nullptr;
Tilemap* armedf_fg_tilemap = nullptr;
Tilemap* armedf_bg_tilemap = nullptr;

namespace {
constexpr uint32_t LAYER_RAM_SIZE = 0x1000;

// Resets flags and priority along with the tile, because tile_info is a shared global and would
// otherwise carry over whatever an earlier callback left there.
void set_tile(const GraphicsSet* g, uint32_t code, uint32_t colour) {
    tile_info_set(g, code, colour);
    tile_info.flags = 0;
    tile_info.priority = 0;
}

// A size of zero or less becomes 0, so a negative value cannot turn into a huge unsigned bound.
uint32_t text_size() { return armedf_text_ram_size > 0 ? static_cast<uint32_t>(armedf_text_ram_size) : 0; }
uint16_t text_word(uint32_t n) { return word_ram_get(armedf_text_ram, text_size(), 2 * n); }

// Terra Force layout: two pages of 0x800 words, codes then attributes.
void terraf_text_info(int c, int r) {
    int n;
    // Rows run upwards in RAM, so row 0 is the last group of 32 words in a page. Columns 3-34 use
    // the first page; columns 35-37 use words 0-2 of each group in the second page, and columns
    // 0-2 use words 29-31. For example, c = 3, r = 0 reads word 0x3E0 and c = 35, r = 0 reads word
    // 0xBE0. terraf_text_w holds the inverse and must change with this.
    if (c >= 3 && c <= 34) n = 0x3E0 + (c - 3) - 32 * r;
    else if (c >= 35) n = 0xBE0 + (c - 35) - 32 * r;
    else n = 0xBE0 + 29 + c - 32 * r;
    const uint16_t code = text_word(static_cast<uint32_t>(n));
    const uint16_t attr = text_word(static_cast<uint32_t>(n + 0x400));
    // The low two attribute bits extend the 8-bit code and bits 4-7 are the colour: code 0x41 with
    // attribute 0x52 gives tile 0x241 in colour 5.
    set_tile(Machine->gfx[0], ((attr << 8) & 0x3FFu) | (code & 0xFFu), (attr >> 4) & 15);
}
// Armed Formation layout: column-major from word 64, attributes 2,048 words on.
void armedf_text_info(int c, int r) {
    const uint32_t n = 64u + 32u * static_cast<uint32_t>(c) + static_cast<uint32_t>(r);
    const uint16_t code = text_word(n);
    const uint16_t attr = text_word(n + 2048);
    set_tile(Machine->gfx[0], (code & 0xFFu) | ((attr & 3u) << 8), (attr & 0xFF) >> 4);
}
// Column-major: 64 columns of 32 words fill the 4,096 bytes exactly. Bits 0-10 are the tile and
// bits 11-15 the colour, so 0x1805 is tile 5 in colour 3.
void fg_info(int c, int r) {
    const uint16_t w = word_ram_get(armedf_fg_ram, LAYER_RAM_SIZE, 2u * (32u * c + r));
    set_tile(Machine->gfx[1], w & 0x7FF, w >> 11);
}
// Same order as the foreground, but the tile number has ten bits; bit 10 is ignored.
void bg_info(int c, int r) {
    const uint16_t w = word_ram_get(armedf_bg_ram, LAYER_RAM_SIZE, 2u * (32u * c + r));
    set_tile(Machine->gfx[2], w & 0x3FF, w >> 11);
}

// Types 0 and 2 share the Terra Force text layout and only type 1 has its own. A nonzero return
// reports that a tilemap could not be made; the check has to come before the transparent pens are
// set through the pointers.
int32_t start(int type) {
    armedf_scroll_type = type;
    armedf_text_tilemap = tilemap_new(type == 1 ? armedf_text_info : terraf_text_info, TILEMAP_TRANSPARENT, 8, 8, 38, 32);
    armedf_bg_tilemap = tilemap_new(bg_info, TILEMAP_OPAQUE, 16, 16, 64, 32);
    armedf_fg_tilemap = tilemap_new(fg_info, TILEMAP_TRANSPARENT, 16, 16, 64, 32);
    if (!armedf_text_tilemap || !armedf_bg_tilemap || !armedf_fg_tilemap) return 1;
    armedf_text_tilemap->transparent_pen = 15;
    armedf_fg_tilemap->transparent_pen = 15;
    return 0;
}

// Shifts the 7-bit command up and sets bit 0, so the latch gets a nonzero value even for command
// 0: 0x00 becomes 0x01 and 0x12 becomes 0x25.
void sound_command(uint32_t data) { write_sound_latch1_w(0, ((data & 0x7F) << 1) | 1); }

// Enables, the palette's used colours (sprite colours of the first 128
// sprites, colour 0) and the tiles' repaint.
void prepare_layers() {
    tilemap_change_enable(armedf_bg_tilemap, (armedf_vreg & 0x800) != 0);
    tilemap_change_enable(armedf_fg_tilemap, (armedf_vreg & 0x400) != 0);
    tilemap_change_enable(armedf_text_tilemap, (armedf_vreg & 0x100) != 0);
}
// Runs after enables and scrolls are set and before anything is copied. The sprite colours are
// marked after the reset, which would wipe them, and before palette_apply_changes, which needs the
// finished list. When that call reports a change, the tile pixels are invalidated so that the
// paint step redraws them with the new pens.
void fetch_mark_paint() {
    tilemap_fetch_tiles(nullptr);
    palette_reset_used_colors();
    if (colors_in_use && spriteram) {
        const int total = Machine->drv->total_colors;
        // The second condition stops at the last complete 8-byte entry when sprite RAM is shorter
        // than 128 entries.
        for (int i = 0; i < 128 && 8 * i + 8 <= spriteram_size; i++) {
            const int colour = (word_ram_get(spriteram, static_cast<uint32_t>(spriteram_size), 8u * i + 4) >> 8) & 31;
            for (int p = 0; p < 15; p++) {
                // Sprite colours start at 512 with 16 pens each; pen 15 is left out because
                // draw_sprites treats it as transparent. Colour 3 marks entries 560-574.
                const int c = 512 + 16 * colour + p;
                if (c < total) colors_in_use[c] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
            }
        }
        // Colour 0 must stay available because background_or_fill paints with it when the
        // background is off.
        colors_in_use[0] |= COLOR_USE_VISIBLE;
    }
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
}

// Sprites of one priority. Crazy Climber 2 keeps its priority in bits 12-13
// and has 256; the others bit 13 (clear: 1) and 128.
void draw_sprites(Bitmap* bitmap, int priority, bool cclimbr2) {
    // Entries are four words: priority and y, tile and flips, colour, x. The refresh calls this
    // once per priority, and within one call later entries cover earlier ones.
    if (!spriteram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    const uint32_t size = static_cast<uint32_t>(spriteram_size);
    const int count = cclimbr2 ? 256 : 128;
    for (int i = 0; i < count; i++) {
        const uint32_t o = 8u * i;
        if (o + 8 > size) break;
        const uint16_t w0 = word_ram_get(spriteram, size, o), w1 = word_ram_get(spriteram, size, o + 2);
        const uint16_t w2 = word_ram_get(spriteram, size, o + 4), w3 = word_ram_get(spriteram, size, o + 6);
        // With word 0 equal to 0x2000, Crazy Climber 2 gets priority 2 and the other games get 0.
        const int pri = cclimbr2 ? (w0 >> 12) & 3 : ((w0 & 0x2000) ? 0 : 1);
        if (pri != priority) continue;
        const int x = w3 - (cclimbr2 ? 104 : 96);
        // The stored y counts upwards, so it is subtracted: 0x100 lands at 368 - 256 = 112 on the
        // 128-sprite games.
        const int y = (cclimbr2 ? 240 : 368) - (w0 & 0x1FF);
        drawgfx(bitmap, Machine->gfx[3], w1, (w2 >> 8) & 31, w1 & 0x2000, w1 & 0x1000, x, y, &visible,
                TRANSPARENCY_ONE_PEN, 15);
    }
}

// One of the two branches has to cover the old picture, since the layers copied afterwards are
// transparent and would leave the previous frame showing through.
void background_or_fill(Bitmap* bitmap) {
    if (armedf_vreg & 0x800)
        tilemap_copy_to_bitmap(bitmap, armedf_bg_tilemap, 0);
    else
        bitmap_paint_rect(bitmap, Machine->pens[0], nullptr);
}
}  // namespace

int32_t armedf_interrupt() { return 1; }
int32_t cclimbr2_interrupt() { return 2; }

// Offsets 0 and 2 each pack two ports into a word, the second in the high byte. Offsets not
// listed, odd ones included, read as all ones.
uint32_t armedf_input_r(uint32_t offset) {
    switch (offset) {
        case 0: return (read_input_port(0) | (read_input_port(2) << 8)) & 0xFFFF;
        case 2: return (read_input_port(1) | (read_input_port(3) << 8)) & 0xFFFF;
        case 4: return read_input_port(4) & 0xFFFF;
        case 6: return read_input_port(5) & 0xFFFF;
        default: return 0xFFFF;
    }
}

void armedf_io_w(uint32_t offset, uint32_t data) {
    switch (offset) {
        case 0: case 1: word_keep_mask(armedf_vreg, data); break;
        case 2: case 3: word_keep_mask(armedf_bg_scrollx, data); break;
        case 4: case 5: word_keep_mask(armedf_bg_scrolly, data); break;
        case 6: case 7: word_keep_mask(armedf_fg_reg6, data); break;
        case 8: case 9:
            // Two registers share this address and take turns, so the program must write them in
            // pairs; a single extra write swaps the roles of all later ones. The toggle flips even
            // if the value is unchanged.
            word_keep_mask(armedf_reg8_toggle == 0 ? armedf_fg_reg8a : armedf_fg_reg8b, data);
            armedf_reg8_toggle ^= 1;
            break;
        case 10: case 11: sound_command(data); break;
        default: logerror("IO OUTPUT [%x] <- %08x\n", offset, data); break;
    }
}

void kodure_io_w(uint32_t offset, uint32_t data) {
    switch (offset / 2) {
        case 0:
            word_keep_mask(armedf_vreg, data);
            // Bit 7 is tested after the new value is merged. While it is clear, each write here
            // blanks the text RAM, going through terraf_text_w so that the affected tiles are
            // invalidated. Attribute words receive 0x20 too, which gives tile 0x20 in colour 2.
            if (!(armedf_vreg & 0x80))
                for (uint32_t o = 0; o + 2 <= text_size(); o += 2) terraf_text_w(o, 0x20);
            break;
        case 1: word_keep_mask(armedf_bg_scrollx, data); break;
        case 2: word_keep_mask(armedf_bg_scrolly, data); break;
        case 5: sound_command(data); break;
        default: logerror("IO OUTPUT [%x] <- %08x\n", offset, data); break;
    }
}

// Each scroll arrives as two bytes, low first: the low write replaces the whole register and the
// high write ORs into it. Writing 0x34 to 0x16 and then 0x01 to 0x18 gives 0x134. A high byte sent
// without a new low byte would mix with the old one.
void kodure_fg_scroll_w(uint32_t offset, uint32_t data) {
    const uint16_t low = static_cast<uint16_t>(data & 0xFF);
    switch (offset) {
        case 0x16: armedf_fg_reg8b = low; break;
        case 0x18: armedf_fg_reg8b = static_cast<uint16_t>(armedf_fg_reg8b | (low << 8)); break;
        case 0x1A: armedf_fg_reg6 = low; break;
        case 0x1C: armedf_fg_reg6 = static_cast<uint16_t>(armedf_fg_reg6 | (low << 8)); break;
        default: break;
    }
}

// The read is made for its side effect; the value returned is a constant 0.
uint32_t armedf_sound_latch_clear_r(uint32_t) {
    clear_sound_latch1_w(0, 0);
    return 0;
}

uint32_t terraf_text_r(uint32_t offset) { return word_ram_get(armedf_text_ram, text_size(), offset); }
uint32_t armedf_text_r(uint32_t offset) { return word_ram_get(armedf_text_ram, text_size(), offset); }

void terraf_text_w(uint32_t offset, uint32_t data) {
    if (!word_ram_put(armedf_text_ram, text_size(), offset, data)) return;
    const uint32_t n = offset / 2;
    // Undoes the mapping of terraf_text_info. Masking with 0x3FF drops the bit that separates
    // codes from attributes, so both words of a cell invalidate the same tile. Byte offset 0x17C0
    // is word 0xBE0, which is row 0, column 35. Words 3-28 of a second-page group are not
    // displayed and return early.
    const int row = 31 - static_cast<int>((n & 0x3FF) >> 5);
    const int low = static_cast<int>(n & 31);
    int col;
    if (n < 0x800) col = low + 3;
    else if (low < 3) col = low + 35;
    else if (low >= 29) col = low - 29;
    else return;
    if (armedf_text_tilemap) tilemap_invalidate_tile(armedf_text_tilemap, col, row);
}

void armedf_text_w(uint32_t offset, uint32_t data) {
    if (!word_ram_put(armedf_text_ram, text_size(), offset, data)) return;
    int32_t w = static_cast<int32_t>(offset / 2);
    // Attribute words fold onto their code words. Byte offset 0x1080 is word 2112, which becomes
    // 64 and then cell 0. The 1,216 visible cells are 38 columns of 32; words outside them are
    // stored without touching a tile.
    if (w >= 2048) w -= 2048;
    const int32_t k = w - 64;
    if (k >= 0 && k < 1216 && armedf_text_tilemap) tilemap_invalidate_tile(armedf_text_tilemap, k >> 5, k & 31);
}

uint32_t armedf_fg_r(uint32_t offset) { return word_ram_get(armedf_fg_ram, LAYER_RAM_SIZE, offset); }
uint32_t armedf_bg_r(uint32_t offset) { return word_ram_get(armedf_bg_ram, LAYER_RAM_SIZE, offset); }

void armedf_fg_w(uint32_t offset, uint32_t data) {
    if (!word_ram_put(armedf_fg_ram, LAYER_RAM_SIZE, offset, data)) return;
    // The word index splits as fg_info builds it: column in the upper bits, row in the low five.
    const int w = static_cast<int>(offset / 2);
    if (armedf_fg_tilemap) tilemap_invalidate_tile(armedf_fg_tilemap, w >> 5, w & 31);
}

void armedf_bg_w(uint32_t offset, uint32_t data) {
    if (!word_ram_put(armedf_bg_ram, LAYER_RAM_SIZE, offset, data)) return;
    const int w = static_cast<int>(offset / 2);
    if (armedf_bg_tilemap) tilemap_invalidate_tile(armedf_bg_tilemap, w >> 5, w & 31);
}

int32_t terraf_video_start() { return start(0); }
int32_t armedf_video_start() { return start(1); }
int32_t kodure_video_start() { return start(2); }
void armedf_video_stop() {}

void armedf_screen_refresh(Bitmap* bitmap, int32_t) {
    prepare_layers();
    tilemap_change_scrollx(armedf_bg_tilemap, 0, armedf_bg_scrollx + 96);
    tilemap_change_scrolly(armedf_bg_tilemap, 0, armedf_bg_scrolly);
    if (armedf_scroll_type == 0) {
        const int a = static_cast<int16_t>(armedf_fg_reg8a);
        // Here the high scroll bits come from 8a: bits 12-13 for x and bits 8-9 for y. With 8a =
        // 0x2100, 8b = 0x4000 and reg6 = 0x8000, x is 0x240 - 928 and y is 0x180. The layer is
        // 1,024 pixels wide, so -928 is the same position as +96.
        tilemap_change_scrollx(armedf_fg_tilemap, 0, ((((a >> 12) << 8) & 0x3FF) | (armedf_fg_reg8b >> 8)) - 928);
        tilemap_change_scrolly(armedf_fg_tilemap, 0, (((a >> 8) << 8) & 0x3FF) | (armedf_fg_reg6 >> 8));
    } else {
        tilemap_change_scrollx(armedf_fg_tilemap, 0, armedf_fg_reg6 + 96);
        tilemap_change_scrolly(armedf_fg_tilemap, 0, armedf_fg_reg8b);
        if (armedf_scroll_type == 2) {
            tilemap_change_scrollx(armedf_text_tilemap, 0, -8);
            tilemap_change_scrolly(armedf_text_tilemap, 0, 0);
        }
    }
    fetch_mark_paint();
    background_or_fill(bitmap);
    const bool sprites = (armedf_vreg & 0x200) != 0;
    // Priority 0 goes behind the foreground and priority 1 between foreground and text, so the
    // order of these copies is the layering.
    if (sprites) draw_sprites(bitmap, 0, false);
    tilemap_copy_to_bitmap(bitmap, armedf_fg_tilemap, 0);
    if (sprites) draw_sprites(bitmap, 1, false);
    tilemap_copy_to_bitmap(bitmap, armedf_text_tilemap, 0);
}

void cclimbr2_screen_refresh(Bitmap* bitmap, int32_t) {
    prepare_layers();
    tilemap_change_scrollx(armedf_text_tilemap, 0, 0);
    tilemap_change_scrolly(armedf_text_tilemap, 0, 0);
    tilemap_change_scrollx(armedf_bg_tilemap, 0, armedf_bg_scrollx + 104);
    tilemap_change_scrolly(armedf_bg_tilemap, 0, armedf_bg_scrolly);
    // The foreground scroll is where the program keeps it in RAM.
    const uint32_t size = spriteram_size > 0 ? static_cast<uint32_t>(spriteram_size) : 0;
    // Both words lie beyond the 256 sprite entries, which end at 0x800. Subtracting 920 equals
    // adding 104 across the 1,024-pixel layer, the offset used for the background above.
    tilemap_change_scrollx(armedf_fg_tilemap, 0, word_ram_get(spriteram, size, 0x123C) - 920);
    tilemap_change_scrolly(armedf_fg_tilemap, 0, word_ram_get(spriteram, size, 0x123E) - 1);
    fetch_mark_paint();
    background_or_fill(bitmap);
    const bool sprites = (armedf_vreg & 0x200) != 0;
    // Lower numbers are nearer the viewer here: 2 is behind the foreground, 1 in front of it and 0
    // above the text. Priority 3 is not drawn at all.
    if (sprites) draw_sprites(bitmap, 2, true);
    tilemap_copy_to_bitmap(bitmap, armedf_fg_tilemap, 0);
    if (sprites) draw_sprites(bitmap, 1, true);
    tilemap_copy_to_bitmap(bitmap, armedf_text_tilemap, 0);
    if (sprites) draw_sprites(bitmap, 0, true);
}

// Leaves the scroll type, RAM pointers and tilemaps as they are, since those belong to the start
// routine and the machine setup. Clearing the toggle makes the next offset-8 write go to 8a.
void armedf_reset_state() {
    armedf_vreg = armedf_bg_scrollx = armedf_bg_scrolly = 0;
    armedf_fg_reg6 = armedf_fg_reg8a = armedf_fg_reg8b = 0;
    armedf_reg8_toggle = 0;
}
