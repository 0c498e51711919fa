// Raiden board: shared RAM, the main CPU's side of the sound mailbox, the
// sub CPU's idle-loop speed-up and the video.
#include "boardvideo/raiden.h"

#include <cstring>

#include "boardsound/seibu.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/memory.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/tilemap.h"

// Ties the board's RAM to three tilemaps and the sprites. RAM writes store a byte and invalidate
// the one tile it belongs to; the tile callbacks read the RAM back when the tilemap code asks for
// that tile. Each update sets the scrolls, settles the palette and then stacks background,
// sprites, foreground, more sprites and text. raiden_alternate, set at video start, selects both
// the text layout and the scroll format, so it must be settled before the layers are created.
uint8_t* raiden_shared_ram = nullptr;
uint8_t* raiden_back_data = nullptr;
uint8_t* raiden_fore_data = nullptr;
uint8_t* raiden_text_ram = nullptr;
uint8_t* raiden_scroll_ram = nullptr;
int32_t raiden_flip = 0;
int32_t raiden_alternate = 0;
int32_t raiden_coin_latch = 0;

namespace {

constexpr uint32_t SHARED_SIZE = 0x1000;
constexpr uint32_t LAYER_SIZE = 0x800;

Tilemap* bg_layer = nullptr;
Tilemap* fg_layer = nullptr;
Tilemap* tx_layer = nullptr;

// A null base or an offset past the end reads as 0, so the callers need no checks of their own.
uint8_t byte_of(const uint8_t* base, uint32_t size, uint32_t offset) { return base && offset < size ? base[offset] : 0; }
uint16_t word_of(const uint8_t* base, uint32_t size, uint32_t word) {
    return static_cast<uint16_t>(byte_of(base, size, 2 * word) | byte_of(base, size, 2 * word + 1) << 8);
}
uint8_t scroll_byte(uint32_t n) { return byte_of(raiden_scroll_ram, raiden_alternate ? 0x36 : 8, n); }
// A scroll byte rotated left by one bit within 8 bits.
int rotated(uint32_t n) {
    const uint8_t b = scroll_byte(n);
    return ((b << 1) | (b >> 7)) & 0xFF;
}
// Builds a 10-bit scroll: bits 4 and 5 of the high byte become bits 8 and 9. A high byte of 0x20
// and a low byte of 0x81 give 0x200 + 0x03 = 0x203.
int alternate_scroll(uint32_t high, uint32_t low) { return ((scroll_byte(high) >> 4) & 3) << 8 | rotated(low); }

void set_tile(int set, uint32_t code, uint32_t colour) {
    tile_info_set(Machine->gfx[set], code, colour);
    // tile_info is shared by all the callbacks, so both fields are cleared to keep values from an
    // earlier tile out.
    tile_info.flags = 0;
    tile_info.priority = 0;
}

void bg_info(int col, int row) {
    // The map is stored column by column: column 2, row 3 is word 67, at byte offset 134. The low
    // 12 bits are the tile code and the top 4 the colour.
    const uint16_t w = word_of(raiden_back_data, LAYER_SIZE, 32u * col + row);
    set_tile(1, w & 0xFFF, w >> 12);
}
void fg_info(int col, int row) {
    const uint16_t w = word_of(raiden_fore_data, LAYER_SIZE, 32u * col + row);
    set_tile(2, w & 0xFFF, w >> 12);
}
void text_info_at(uint32_t word) {
    const uint8_t b0 = byte_of(raiden_text_ram, LAYER_SIZE, 2 * word);
    const uint8_t b1 = byte_of(raiden_text_ram, LAYER_SIZE, 2 * word + 1);
    // The top two bits of the second byte extend the code to 10 bits: 0x12 and 0x45 give code
    // 0x112, colour 5.
    set_tile(0, b0 | (b1 >> 6) << 8, b1 & 0x0F);
}
void raiden_text_info(int col, int row) { text_info_at(32u * col + row); }
void raidena_text_info(int col, int row) { text_info_at(32u * row + col); }

void layer_w(uint8_t* base, Tilemap* map, uint32_t offset, uint32_t data) {
    if (!base || offset >= LAYER_SIZE) return;
    base[offset] = static_cast<uint8_t>(data);
    const int w = static_cast<int>(offset / 2);
    // Inverse of the column-by-column lookup in the tile callbacks. Offsets 134 and 135 both give
    // word 67, so either byte invalidates column 2, row 3.
    if (map) tilemap_invalidate_tile(map, w / 32, w % 32);
}

void mark_sprite_colours() {
    if (!colors_in_use || !spriteram_buffered) return;
    const GraphicsSet* g = Machine->gfx[3];
    if (!g || !g->pen_usage || g->total_elements <= 0) return;
    uint32_t usage[16] = {};
    const uint32_t size = spriteram_size > 0 ? static_cast<uint32_t>(spriteram_size) : 0;
    for (uint32_t o = 0; o + 8 <= size && o < 4096; o += 8) {
        // The modulo keeps a 12-bit code inside the pen_usage table when the set has fewer tiles.
        const uint32_t tile = (spriteram_buffered[o + 2] | spriteram_buffered[o + 3] << 8) & 0xFFF;
        usage[spriteram_buffered[o + 1] & 0x0F] |= g->pen_usage[tile % static_cast<uint32_t>(g->total_elements)];
    }
    // Sprite colours start at entry 512, 16 to a colour, so colour 3, pen 2 is entry 562. Pen 15
    // is left out because draw_sprites treats it as transparent.
    for (int c = 0; c < 16; c++)
        for (int p = 0; p < 15; p++)
            if (usage[c] & (1u << p)) colors_in_use[512 + 16 * c + p] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
}

void draw_sprites(Bitmap* bitmap, int priority_mask) {
    if (!spriteram_buffered) return;
    const uint32_t size = spriteram_size > 0 ? static_cast<uint32_t>(spriteram_size) : 0;
    const ClipRect& visible = Machine->drv->visible_area;
    // Runs from the last entry to the first, so entries at lower addresses end up in front.
    for (int o = 4088; o >= 0; o -= 8) {
        if (static_cast<uint32_t>(o) + 8 > size) continue;
        const uint8_t* s = spriteram_buffered + o;
        // The mask selects the pass: 0x40 draws below the foreground, 0x80 above it. A sprite with
        // both bits is drawn in both passes.
        if (s[7] != 0x0F || !(s[5] & priority_mask)) continue;
        int y = s[0];
        // Bit 0 of byte 5 moves the sprite 256 pixels left so it can enter from the edge: 0xF8
        // becomes -8.
        int x = s[4] - ((s[5] & 1) ? 256 : 0);
        int fx = s[1] & 0x20, fy = s[1] & 0x40;
        if (raiden_flip) x = 240 - x, y = 240 - y, fx = !fx, fy = !fy;
        drawgfx(bitmap, Machine->gfx[3], (s[3] & 0x0F) << 8 | s[2], s[1] & 0x0F, fx, fy, x, y, &visible,
                TRANSPARENCY_ONE_PEN, 15);
    }
}

uint32_t sub_speedup(uint32_t offset, uint32_t pc) {
    if (!raiden_shared_ram) return 0xFF;
    // Gives up the rest of the time slice only when the read comes from the expected program
    // address and the awaited 0x40 has not arrived. The byte is returned either way, so the
    // program sees the true value.
    if ((offset & 1) == 0 && active_cpu_pc() == pc && raiden_shared_ram[8] != 0x40) suspend_active_cpu_for_timeslice();
    return raiden_shared_ram[8 + (offset & 1)];
}

}  // namespace

int32_t raiden_interrupt() { return 50; }

uint32_t raiden_shared_r(uint32_t offset) { return byte_of(raiden_shared_ram, SHARED_SIZE, offset); }
void raiden_shared_w(uint32_t offset, uint32_t data) {
    if (raiden_shared_ram && offset < SHARED_SIZE) raiden_shared_ram[offset] = static_cast<uint8_t>(data);
}

uint32_t raiden_sound_r(uint32_t offset) {
    offset &= 15;
    const uint32_t coins = read_input_port(4);
    // Releasing the coin inputs rearms the latch. This must happen on every read, whatever the
    // offset, or a later coin would not be reported by the branch below.
    if (coins == 0) raiden_coin_latch = 0;
    // With a sample rate of 0 the coin port answers directly instead of the mailbox, once per
    // press; further reads while it is held fall through to the switch.
    if (offset == 4 && Machine->sample_rate == 0 && coins != 0 && !raiden_coin_latch) {
        raiden_coin_latch = 1;
        return coins;
    }
    switch (offset) {
        case 4: {
            // Reading takes the value: the slot is cleared so that the same message is not
            // delivered twice.
            const uint8_t v = seibu_mailbox[6];
            seibu_mailbox[6] = 0;
            return v;
        }
        case 6: return 0xA0;
        case 10: return 0;
        default: return seibu_mailbox[offset];
    }
}

void raiden_control_w(uint32_t offset, uint32_t data) {
    if (offset != 6) return;
    raiden_flip = (data & 2) ? 1 : 0;
    tilemap_change_flip(nullptr, raiden_flip ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
}

uint32_t raiden_bg_r(uint32_t offset) { return byte_of(raiden_back_data, LAYER_SIZE, offset); }
uint32_t raiden_fg_r(uint32_t offset) { return byte_of(raiden_fore_data, LAYER_SIZE, offset); }
void raiden_bg_w(uint32_t offset, uint32_t data) { layer_w(raiden_back_data, bg_layer, offset, data); }
void raiden_fg_w(uint32_t offset, uint32_t data) { layer_w(raiden_fore_data, fg_layer, offset, data); }
void raiden_text_w(uint32_t offset, uint32_t data) { layer_w(raiden_text_ram, tx_layer, offset, data); }
void raidena_text_w(uint32_t offset, uint32_t data) {
    if (!raiden_text_ram || offset >= LAYER_SIZE) return;
    raiden_text_ram[offset] = static_cast<uint8_t>(data);
    const int w = static_cast<int>(offset / 2);
    // This text layout runs row by row, so column and row are swapped compared with layer_w,
    // matching raidena_text_info.
    if (tx_layer) tilemap_invalidate_tile(tx_layer, w % 32, w / 32);
}

uint32_t raiden_sub_speedup_r(uint32_t offset) { return sub_speedup(offset, 0xFCDE6); }
uint32_t raidena_sub_speedup_r(uint32_t offset) { return sub_speedup(offset, 0xFCDE8); }

void raiden_init() {
    install_new_read_handler(1, 0x4008, 0x4009, raiden_sub_speedup_r);
    seibu_install_speedup(2);
}
void raidena_init() {
    install_new_read_handler(1, 0x4008, 0x4009, raidena_sub_speedup_r);
    seibu_install_speedup(2);
}
void raidenk_init() { raidena_init(); }

void raiden_eof() { generic_spriteram_buffer_w(0, 0); }

int32_t raiden_video_start() {
    // Every game name other than "raiden" gets the alternate layout.
    raiden_alternate = std::strcmp(Machine->gamedrv->name, "raiden") != 0;
    bg_layer = tilemap_new(bg_info, TILEMAP_OPAQUE, 16, 16, 32, 32);
    fg_layer = tilemap_new(fg_info, TILEMAP_TRANSPARENT, 16, 16, 32, 32);
    tx_layer = tilemap_new(raiden_alternate ? raidena_text_info : raiden_text_info, TILEMAP_TRANSPARENT, 8, 8, 32, 32);
    if (!bg_layer || !fg_layer || !tx_layer) return 1;
    fg_layer->transparent_pen = 15;
    tx_layer->transparent_pen = 15;
    // Applies the stored flip again, since the layers have only just been created.
    tilemap_change_flip(nullptr, raiden_flip ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
    return 0;
}

void raiden_video_update(Bitmap* bitmap, int32_t) {
    if (raiden_alternate) {
        tilemap_change_scrolly(bg_layer, 0, alternate_scroll(2, 4));
        tilemap_change_scrollx(bg_layer, 0, alternate_scroll(18, 20));
        tilemap_change_scrolly(fg_layer, 0, alternate_scroll(34, 36));
        tilemap_change_scrollx(fg_layer, 0, alternate_scroll(50, 52));
    } else {
        // The standard layout holds four little-endian words, x before y, whereas the alternate
        // one above sets y from its lower offsets.
        auto word = [](uint32_t n) { return scroll_byte(n) | scroll_byte(n + 1) << 8; };
        tilemap_change_scrollx(bg_layer, 0, word(0));
        tilemap_change_scrolly(bg_layer, 0, word(2));
        tilemap_change_scrollx(fg_layer, 0, word(4));
        tilemap_change_scrolly(fg_layer, 0, word(6));
    }
    // The order matters: tiles are fetched before colour use is gathered, sprite colours are added
    // before the palette is applied, and if that moved any pens the cached tile pixels are
    // discarded before painting.
    tilemap_fetch_tiles(nullptr);
    palette_reset_used_colors();
    mark_sprite_colours();
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    tilemap_copy_to_bitmap(bitmap, bg_layer, 0);
    draw_sprites(bitmap, 0x40);
    tilemap_copy_to_bitmap(bitmap, fg_layer, 0);
    draw_sprites(bitmap, 0x80);
    tilemap_copy_to_bitmap(bitmap, tx_layer, 0);
}

// raiden_alternate is not reset here; raiden_video_start sets it again from the game name.
void raiden_reset_state() {
    raiden_flip = 0;
    raiden_coin_latch = 0;
}
