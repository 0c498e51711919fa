// Last Duel and Mad Gear boards: the main CPU's board handlers, the sound
// CPU's interrupt and ROM bank, and the video. The foreground is a split
// layer: each tile's group (attribute bit 7 on Last Duel, bit 4 on Mad Gear)
// picks the mask that divides its pens between the half behind the sprites
// and the half in front of them; the group bit is also the tile's priority
// class, each class drawn in its own pass on each side of the sprites.
#include "boardvideo/lastduel.h"

#include <algorithm>
#include <cstring>

#include "core/cpuint.h"
#include "core/cpuexec.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/tilemap.h"
#include "video/word_ram.h"

// Each CPU write to tile RAM goes through store() and then invalidates the tile it touched, so the
// next draw fetches only what changed. draw_screen() runs the frame in a fixed order: flip and
// scroll, tile fetch, colour marking, palette, tile painting, then the layers with the sprites
// between them. Both boards share this path and differ in tile callback, map height, pen masks,
// sprite rules and record count. The background and foreground share one callback, which learns
// its layer from file-level variables set just before each fetch.
uint8_t* lastduel_txvideoram = nullptr;
uint8_t* lastduel_fgvideoram = nullptr;
uint8_t* lastduel_bgvideoram = nullptr;
// The draw reads the even slots only: 0 and 2 are the foreground's y and x, 4 and 6 the
// background's y and x.
uint32_t lastduel_scroll[8] = {};
int32_t lastduel_flip = 0;
// The flip last handed to the tilemaps; draw_screen() compares it with lastduel_flip and passes on
// changes only.
int32_t lastduel_applied_flip = 0;
Tilemap* lastduel_bg_tilemap = nullptr;
Tilemap* lastduel_fg_tilemap = nullptr;
Tilemap* lastduel_tx_tilemap = nullptr;

namespace {

constexpr uint32_t TX_BYTES = 0x2000;
constexpr uint32_t FG_BYTES = 0x4000;
constexpr uint32_t LASTDUEL_BG_BYTES = 0x4000;
constexpr uint32_t MADGEAR_BG_BYTES = 0x8000;
constexpr uint32_t SOUND_BANK_BASE = 0x10000;
constexpr uint32_t SOUND_BANK_SIZE = 0x4000;

// What the shared tile callbacks read: the layer being fetched.
const uint8_t* tile_ram = nullptr;
uint32_t tile_ram_bytes = 0;
int tile_gfx = 2;
bool tile_is_foreground = false;
// Kept beside the bank pointer because madgear_bank3_high_r() works out its ROM address from it.
uint32_t sound_bank_offset = SOUND_BANK_BASE;
// Tells lastduel_bgvideoram_r() how large the background RAM is, as both boards use that one read
// handler.
bool madgear_board = false;

// Stores a word under its keep-mask; false when the offset lies past the RAM.
bool store(uint8_t* ram, uint32_t bytes, uint32_t offset, uint32_t data) {
    // Both bytes of the word must fit, so the test is on offset + 1.
    if (!ram || offset + 1 >= bytes) return false;
    const uint32_t old = ram[offset] | ram[offset + 1] << 8;
    // The upper half of data holds the bits to keep. With 0x1234 stored, data 0xFF000056 keeps
    // 0x1200 and adds 0x56, giving 0x1256. The lower half must be zero in the kept bits, since the
    // two are ORed.
    const uint32_t v = (old & (data >> 16)) | (data & 0xFFFF);
    ram[offset] = static_cast<uint8_t>(v);
    ram[offset + 1] = static_cast<uint8_t>(v >> 8);
    return true;
}

// The first word gives a 13-bit tile code. The second gives the colour in bits 0-3, the flips in
// bits 5 and 6, and the group at a position that depends on the board.
void set_layer_tile(uint16_t w0, uint16_t w1, int group_bit) {
    tile_info_set(Machine->gfx[tile_gfx], w0 & 0x1FFFu, w1 & 0x0Fu);
    const int group = (w1 >> group_bit) & 1;
    tile_info.flags = static_cast<uint8_t>(((w1 & 0x20) ? TILE_FLIPX : 0) | ((w1 & 0x40) ? TILE_FLIPY : 0) |
                                           tile_split(group));
    // The background stays in class 0 whatever its group bit says, because draw_screen() copies
    // only class 0 of it; a tile put in class 1 would vanish.
    tile_info.priority = static_cast<uint8_t>(tile_is_foreground ? group : 0);
}

// Tiles run row by row with code and attribute words side by side. Column 3, row 2 is tile 131, so
// words 262 and 263, and the write handlers turn byte 524 back into the same column and row.
void lastduel_get_tile_info(int col, int row) {
    const uint32_t i = static_cast<uint32_t>(row * 64 + col);
    set_layer_tile(word_ram_index(tile_ram, tile_ram_bytes, 2 * i), word_ram_index(tile_ram, tile_ram_bytes, 2 * i + 1), 7);
}

// Tiles run column by column, with 2048 code words first and the attribute words after them.
// Column 3, row 2 takes its code from word 98 and its attributes from word 2146.
void madgear_get_tile_info(int col, int row) {
    const uint32_t i = static_cast<uint32_t>(col * 32 + row);
    set_layer_tile(word_ram_index(tile_ram, tile_ram_bytes, i), word_ram_index(tile_ram, tile_ram_bytes, 2048 + i), 4);
}

void lastduel_get_tx_tile_info(int col, int row) {
    const uint16_t w = word_ram_index(lastduel_txvideoram, TX_BYTES, static_cast<uint32_t>(row * 64 + col));
    tile_info_set(Machine->gfx[1], w & 0xFFFu, w >> 12);
    tile_info.flags = 0;
    tile_info.priority = 0;
}

// Clears the pointers as well, so after a failed start the handlers and the draw see no maps at
// all.
void free_maps() {
    for (Tilemap** t : {&lastduel_bg_tilemap, &lastduel_fg_tilemap, &lastduel_tx_tilemap}) {
        if (*t) tilemap_free(*t);
        *t = nullptr;
    }
}

// Returns 0 on success and 1 on failure. Either all three maps exist afterwards or none do, which
// lets later code test a single pointer.
int32_t video_start(TileInfoCallback layer_info, int rows, uint32_t group0, uint32_t group1, int fg_pen) {
    lastduel_bg_tilemap = tilemap_new(layer_info, TILEMAP_OPAQUE, 16, 16, 64, rows);
    lastduel_fg_tilemap = tilemap_new(layer_info, TILEMAP_TRANSPARENT | TILEMAP_SPLIT, 16, 16, 64, rows);
    lastduel_tx_tilemap = tilemap_new(lastduel_get_tx_tile_info, TILEMAP_TRANSPARENT, 8, 8, 64, 32);
    if (!lastduel_bg_tilemap || !lastduel_fg_tilemap || !lastduel_tx_tilemap) {
        free_maps();
        return 1;
    }
    // One scroll row and one scroll column make each of these layers move as a whole.
    for (Tilemap* t : {lastduel_bg_tilemap, lastduel_fg_tilemap}) {
        tilemap_change_scroll_rows(t, 1);
        tilemap_change_scroll_cols(t, 1);
    }
    tilemap_change_scroll_rows(lastduel_tx_tilemap, 0);
    tilemap_change_scroll_cols(lastduel_tx_tilemap, 0);
    lastduel_fg_tilemap->transparent_pen = fg_pen;
    // Each mask has one bit per pen. Last Duel's 0x007F names pens 0-6 for group 0 and its 0xFF10
    // names pen 4 and pens 8-15 for group 1.
    lastduel_fg_tilemap->transmask[0] = group0;
    lastduel_fg_tilemap->transmask[1] = group1;
    lastduel_tx_tilemap->transparent_pen = 3;
    return 0;
}

// The variables must be set before the fetch, since the callback reads them while it runs. The two
// layers therefore have to be fetched one after the other.
void fetch_layer(Tilemap* map, const uint8_t* ram, uint32_t bytes, int gfx, bool foreground) {
    tile_ram = ram;
    tile_ram_bytes = bytes;
    tile_gfx = gfx;
    tile_is_foreground = foreground;
    tilemap_fetch_tiles(map);
}

// A record is four words: code, attributes, y and x. Word 3 of record 2 is word 11 of the buffer.
uint16_t sprite_word(uint32_t record, int n) {
    return word_ram_index(spriteram_buffered, static_cast<uint32_t>(spriteram_size), record * 4 + static_cast<uint32_t>(n));
}

// Limits the count to the whole 8-byte records that the buffer holds; without a buffer it is 0 and
// the sprite loops do nothing.
uint32_t sprite_records(uint32_t records) {
    return spriteram_buffered ? std::min<uint32_t>(records, static_cast<uint32_t>(spriteram_size) / 8) : 0;
}

// Colours of the sprites in the buffer: pens 0-14 of each used colour code
// marked in use, and pen 15 (the transparent one) marked transparent when the
// code's pen 0 is used.
void mark_sprite_colours(uint32_t records) {
    if (!colors_in_use) return;
    const GraphicsSet* gfx = Machine->gfx[0];
    uint32_t masks[16] = {};
    for (uint32_t r = 0; r < sprite_records(records); r++) {
        // The code is wrapped to the number of elements so that it stays inside the pen_usage
        // table.
        const uint32_t code = sprite_word(r, 0) % static_cast<uint32_t>(gfx->total_elements);
        if (gfx->pen_usage) masks[sprite_word(r, 1) & 0x0F] |= gfx->pen_usage[code];
    }
    for (uint32_t i = 0; i < 16; i++) {
        // Sprite colours start at entry 512 with 16 entries per code, so code 3 owns 560-575.
        const uint32_t base = 512 + 16 * i;
        if (masks[i] & 1) colors_in_use[base + 15] = COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT;
        for (uint32_t j = 0; j < 15; j++)
            if (masks[i] & (1u << j)) colors_in_use[base + j] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    }
}

void draw_sprites(Bitmap* bitmap, uint32_t records, bool madgear) {
    const ClipRect& visible = Machine->drv->visible_area;
    // Goes from the last record to the first, so lower-numbered records cover higher ones.
    for (int r = static_cast<int>(sprite_records(records)) - 1; r >= 0; r--) {
        const uint32_t code = sprite_word(static_cast<uint32_t>(r), 0);
        const uint16_t attr = sprite_word(static_cast<uint32_t>(r), 1);
        int sy = sprite_word(static_cast<uint32_t>(r), 2) & 0x1FF;
        int sx = sprite_word(static_cast<uint32_t>(r), 3) & 0x1FF;
        // The boards mark an unused record differently: Mad Gear by y = 0x180, Last Duel by code
        // 0. The test must come before y is made signed, as 0x180 would by then be -128.
        if (madgear ? sy == 0x180 : code == 0) continue;
        // Values above 256 stand for positions above the top edge: 0x1F0 becomes -16, while 256
        // stays as it is.
        if (sy > 256) sy -= 512;
        int fx = (attr >> 5) & 1, fy = madgear ? (attr >> 7) & 1 : (attr >> 6) & 1;
        // Flipping mirrors the position and inverts both flip bits: a sprite at 100, 40 moves to
        // 396, 200.
        if (lastduel_flip) {
            sx = 496 - sx;
            sy = 240 - sy;
            fx = !fx;
            fy = !fy;
        }
        drawgfx(bitmap, Machine->gfx[0], code, attr & 0x0Fu, fx, fy, sx, sy, &visible, TRANSPARENCY_ONE_PEN, 15);
    }
}

void draw_screen(Bitmap* bitmap, bool madgear) {
    // Testing one map is enough because video_start() creates all three or none.
    if (!lastduel_bg_tilemap) return;
    if (lastduel_flip != lastduel_applied_flip) {
        tilemap_change_flip(nullptr, lastduel_flip ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
        lastduel_applied_flip = lastduel_flip;
    }
    tilemap_change_scrollx(lastduel_bg_tilemap, 0, static_cast<int>(lastduel_scroll[6]));
    tilemap_change_scrolly(lastduel_bg_tilemap, 0, static_cast<int>(lastduel_scroll[4]));
    tilemap_change_scrollx(lastduel_fg_tilemap, 0, static_cast<int>(lastduel_scroll[2]));
    tilemap_change_scrolly(lastduel_fg_tilemap, 0, static_cast<int>(lastduel_scroll[0]));

    madgear_board = madgear;
    const uint32_t bg_bytes = madgear ? MADGEAR_BG_BYTES : LASTDUEL_BG_BYTES;
    fetch_layer(lastduel_bg_tilemap, lastduel_bgvideoram, bg_bytes, 2, false);
    fetch_layer(lastduel_fg_tilemap, lastduel_fgvideoram, FG_BYTES, 3, true);
    tilemap_fetch_tiles(lastduel_tx_tilemap);

    // Marking and drawing must use the same count, or sprites would be drawn in colours that were
    // not marked as used.
    const uint32_t records = madgear ? 256 : 160;
    // Colour use is gathered before the palette is applied, and tiles are painted only after that.
    // When the palette call reports a change, all tile pixels are invalidated so that none keep
    // their old pens.
    palette_reset_used_colors();
    mark_sprite_colours(records);
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);

    tilemap_copy_to_bitmap(bitmap, lastduel_bg_tilemap, 0);
    tilemap_copy_to_bitmap(bitmap, lastduel_fg_tilemap, TILEMAP_BACK | 0);
    tilemap_copy_to_bitmap(bitmap, lastduel_fg_tilemap, TILEMAP_BACK | 1);
    // Without TILEMAP_BACK this is the front half of class 0, and it is still copied before the
    // sprites, so they cover it. Only the front half of class 1 and the text lie above the
    // sprites.
    tilemap_copy_to_bitmap(bitmap, lastduel_fg_tilemap, 0);
    draw_sprites(bitmap, records, madgear);
    tilemap_copy_to_bitmap(bitmap, lastduel_fg_tilemap, 1);
    tilemap_copy_to_bitmap(bitmap, lastduel_tx_tilemap, 0);
}

}  // namespace

// Index 0 of the interrupt loop gives 2 and every later index gives 4.
int32_t lastduel_interrupt() { return interrupt_loop_index() != 0 ? 4 : 2; }

int32_t madgear_interrupt() { return interrupt_loop_index() != 0 ? 6 : 5; }

namespace {
// The first port fills the high byte: 0x12 and 0x34 make 0x1234.
uint32_t port_pair(int high, int low) { return (read_input_port(high) & 0xFF) << 8 | (read_input_port(low) & 0xFF); }
}  // namespace

// Ports 2 and 5 arrive in the low byte with the high byte 0. Offsets other than 0, 2, 4 and 6 are
// logged and read 0xFFFF.
uint32_t lastduel_inputs_r(uint32_t offset) {
    switch (offset) {
        case 0: return port_pair(0, 1);
        case 2: return read_input_port(2) & 0xFF;
        case 4: return port_pair(3, 4);
        case 6: return read_input_port(5) & 0xFF;
        default:
            logerror("Unknown read\n");
            return 0xFFFF;
    }
}

// Compared with Last Duel, the port pairs trade offsets and the single ports sit in the high byte.
uint32_t madgear_inputs_r(uint32_t offset) {
    switch (offset) {
        case 0: return port_pair(3, 4);
        case 2: return (read_input_port(5) & 0xFF) << 8;
        case 4: return port_pair(0, 1);
        case 6: return (read_input_port(2) & 0xFF) << 8;
        default:
            logerror("Unknown read\n");
            return 0xFFFF;
    }
}

void lastduel_soundcmd_w(uint32_t, uint32_t data) { write_sound_latch1_w(0, data & 0xFF); }

// The flip takes effect at the next draw. The coin bits are inverted on the way: a set bit 4 or 5
// passes 0 to the lock of slot 0 or 1.
void lastduel_flip_w(uint32_t, uint32_t data) {
    lastduel_flip = data & 1;
    coin_slot_lock_w(0, (data & 0x10) ? 0 : 1);
    coin_slot_lock_w(1, (data & 0x20) ? 0 : 1);
}

// The slot is the handler's byte offset and takes the data word whole, so a
// byte write replaces the value. Offsets 8-14 name no slot.
void lastduel_scroll_w(uint32_t offset, uint32_t data) {
    if (offset >= 8) {
        logerror("lastduel_scroll_w: offset %u has no scroll slot\n", offset);
        return;
    }
    lastduel_scroll[offset] = data & 0xFFFF;
}

void lastduel_txvideoram_w(uint32_t offset, uint32_t data) {
    // The word is stored even while no tilemap exists; only the invalidation is skipped. A
    // rejected offset does neither.
    if (!store(lastduel_txvideoram, TX_BYTES, offset, data) || !lastduel_tx_tilemap) return;
    tilemap_invalidate_tile(lastduel_tx_tilemap, static_cast<int>((offset / 2) & 63), static_cast<int>(offset / 2 / 64));
}

void lastduel_bgvideoram_w(uint32_t offset, uint32_t data) {
    if (!store(lastduel_bgvideoram, LASTDUEL_BG_BYTES, offset, data) || !lastduel_bg_tilemap) return;
    // Dividing by 4 sends both words of a tile to the same map cell.
    tilemap_invalidate_tile(lastduel_bg_tilemap, static_cast<int>((offset / 4) & 63), static_cast<int>(offset / 4 / 64));
}

void lastduel_fgvideoram_w(uint32_t offset, uint32_t data) {
    if (!store(lastduel_fgvideoram, FG_BYTES, offset, data) || !lastduel_fg_tilemap) return;
    tilemap_invalidate_tile(lastduel_fg_tilemap, static_cast<int>((offset / 4) & 63), static_cast<int>(offset / 4 / 64));
}

void madgear_bgvideoram_w(uint32_t offset, uint32_t data) {
    if (!store(lastduel_bgvideoram, MADGEAR_BG_BYTES, offset, data) || !lastduel_bg_tilemap) return;
    // The mask of 63 folds the attribute half onto the code half: bytes 196 and 4292 both name
    // column 3, row 2.
    tilemap_invalidate_tile(lastduel_bg_tilemap, static_cast<int>((offset >> 6) & 63),
                            static_cast<int>((offset >> 1) & 31));
}

void madgear_fgvideoram_w(uint32_t offset, uint32_t data) {
    if (!store(lastduel_fgvideoram, FG_BYTES, offset, data) || !lastduel_fg_tilemap) return;
    tilemap_invalidate_tile(lastduel_fg_tilemap, static_cast<int>((offset >> 6) & 63),
                            static_cast<int>((offset >> 1) & 31));
}

uint32_t lastduel_txvideoram_r(uint32_t offset) { return word_ram_index(lastduel_txvideoram, TX_BYTES, offset / 2); }
uint32_t lastduel_fgvideoram_r(uint32_t offset) { return word_ram_index(lastduel_fgvideoram, FG_BYTES, offset / 2); }
uint32_t lastduel_bgvideoram_r(uint32_t offset) {
    return word_ram_index(lastduel_bgvideoram, madgear_board ? MADGEAR_BG_BYTES : LASTDUEL_BG_BYTES, offset / 2);
}

void lastduel_ym2203_irq(int32_t level) { drive_irq_line(1, 0, level ? LINE_ASSERT : LINE_CLEAR); }

void madgear_sound_bank_w(uint32_t, uint32_t data) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU2);
    if (!rom) return;
    // Only bit 0 counts: bank 0 starts at 0x10000 and bank 1 at 0x14000.
    sound_bank_offset = SOUND_BANK_BASE + (data & 1) * SOUND_BANK_SIZE;
    set_memory_bank(3, rom + sound_bank_offset);
}

void madgear_machine_init() { madgear_sound_bank_w(0, 0); }

uint32_t madgear_bank3_high_r(uint32_t offset) {
    const uint8_t* rom = memory_region_base(MEMREGION_CPU2);
    // Reads on past the 16 KB of the selected bank: offset 0 is ROM address 0x14000 with bank 0
    // and 0x18000 with bank 1. The sum is 64 bits wide so that a large offset cannot wrap past the
    // size check.
    const uint64_t at = uint64_t(sound_bank_offset) + 0x4000 + offset;
    if (!rom || at >= uint64_t(memory_region_size(MEMREGION_CPU2))) return 0xFF;
    return rom[at];
}

void lastduel_end_of_frame() { generic_spriteram_buffer_w(0, 0); }

int32_t lastduel_video_start() {
    madgear_board = false;
    // 64 rows of 64 tiles at 4 bytes each fill the 0x4000 bytes of either layer exactly.
    return video_start(lastduel_get_tile_info, 64, 0x007F, 0xFF10, 0);
}

int32_t madgear_video_start() {
    madgear_board = true;
    // Group 0 names pens 0-7 and 15, group 1 pens 8-14; pen 15 is the foreground's transparent pen
    // here, where Last Duel uses pen 0.
    return video_start(madgear_get_tile_info, 32, 0x80FF, 0x7F00, 15);
}

void lastduel_draw_screen(Bitmap* bitmap, int32_t) { draw_screen(bitmap, false); }
void madgear_draw_screen(Bitmap* bitmap, int32_t) { draw_screen(bitmap, true); }

// Leaves madgear_board alone, because the video start of either machine sets it.
void lastduel_reset_state() {
    // The core frees the tilemaps with the machine; the hook forgets them.
    lastduel_bg_tilemap = lastduel_fg_tilemap = lastduel_tx_tilemap = nullptr;
    std::memset(lastduel_scroll, 0, sizeof lastduel_scroll);
    lastduel_flip = 0;
    lastduel_applied_flip = 0;
    sound_bank_offset = SOUND_BANK_BASE;
}
