// Mega System 1 video. Every layer map is built of 8x8 cells whatever the
// tile size: a 16x16 tile covers four cells, element tile x step + quarter,
// the quarters stored top-left, bottom-left, top-right, bottom-right. Maps
// are made by the first write of a layer's mode register, so a layer the
// game never set up has none and is skipped everywhere.
#include "boardvideo/megasys1.h"

#include <cstdio>
#include <cstring>

#include "boardlogic/megasys1.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/tilemap.h"

// CPU writes to tile RAM, palette RAM and the video registers land in the handlers here; a changed
// tile word invalidates its map cells, and a new layer mode rebuilds that layer's map. Each update
// looks up a draw order by bits 8-11 of the layer enable word, fetches tiles, counts the sprites'
// colours, settles the palette, paints tiles and then stacks layers and sprites from the bottom
// up. megasys1_build_draw_order has to fill the order table beforehand, from a fixed list or from
// the priority PROM. The work RAM must be in place before megasys1_video_start, which derives
// spriteram from it.
uint8_t* megasys1_work_ram = nullptr;
uint8_t* megasys1_sprite_lists = nullptr;
uint8_t* megasys1_vreg_ram = nullptr;
uint8_t* megasys1_tile_ram[3] = {};
// Sizes are in bytes and bound every access made through word_at and store.
int32_t megasys1_work_ram_size = 0x10000;
int32_t megasys1_sprite_lists_size = 0x2000;
int32_t megasys1_vreg_ram_size = 0x400;
int32_t megasys1_tile_ram_size[3] = {0x4000, 0x4000, 0x4000};

uint16_t megasys1_scroll_x[3] = {};
uint16_t megasys1_scroll_y[3] = {};
// Bits 0-1 choose the shape of the map in pages, bit 4 chooses 8x8 tiles instead of 16x16.
uint16_t megasys1_layer_mode[3] = {};
// A page is 32 x 32 cells, 256 pixels square, with either tile size. Zero means that no mode has
// been set yet.
uint8_t megasys1_pages_wide[3] = {};
uint8_t megasys1_pages_high[3] = {};
Tilemap* megasys1_layer_map[3] = {};
// The factor from a tile number to its first graphics element.
int megasys1_tile_step_8x8[3] = {1, 1, 1};
int megasys1_tile_step_16x16[3] = {4, 4, 4};
// How many of a tile word's top bits form its colour.
int megasys1_color_bits = 4;
// Bits 0-2 switch the layers on, bit 3 the sprites, and bits 8-11 index megasys1_draw_order.
uint16_t megasys1_layer_enable = 0;
// Bit 8 splits the sprites into two groups that can lie at different depths.
uint16_t megasys1_sprite_control = 0;
uint16_t megasys1_screen_control = 0;
uint16_t megasys1_sprite_bank = 0;
// Five hex digits, the bottom of the screen first: 0-2 is a layer, 3 and 4 are the sprite groups,
// and a larger digit draws nothing. 0x04132 puts layer 0 lowest, then group 4, layer 1, group 3
// and layer 2.
uint32_t megasys1_draw_order[16] = {};
bool megasys1_lomakai_layout = false;

namespace {

// Byte offset in the work RAM of 128 sprite records of 16 bytes.
constexpr uint32_t SPRITE_TABLE = 0x8000;
constexpr int32_t PALETTE_BYTES = 0x800;

uint16_t word_at(const uint8_t* ram, int32_t bytes, uint32_t offset) {
    // The sum is made in 64 bits so that an offset near the 32-bit limit cannot wrap round and
    // pass the test.
    if (!ram || bytes <= 0 || uint64_t(offset) + 1 >= uint64_t(bytes)) return 0;
    return static_cast<uint16_t>(ram[offset] | ram[offset + 1] << 8);
}

// Masked store; false when the offset lies past the RAM.
bool store(uint8_t* ram, int32_t bytes, uint32_t offset, uint32_t data, uint16_t* old_out = nullptr,
           uint16_t* new_out = nullptr) {
    if (!ram || bytes <= 0 || uint64_t(offset) + 1 >= uint64_t(bytes)) return false;
    const uint16_t old = static_cast<uint16_t>(ram[offset] | ram[offset + 1] << 8);
    // The upper half of data marks old bits to keep: old 0x1234 with data 0x00FFAB00 gives 0xAB34.
    const uint16_t v = static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF));
    ram[offset] = static_cast<uint8_t>(v);
    ram[offset + 1] = static_cast<uint8_t>(v >> 8);
    if (old_out) *old_out = old;
    if (new_out) *new_out = v;
    return true;
}

const char* game_name(const GameEntry* g) { return g && g->name ? g->name : ""; }

// Matches the running game or its direct parent, so clones share the parent's settings.
bool game_is(const char* name) {
    const GameEntry* g = Machine->gamedrv;
    if (!g) return false;
    if (std::strcmp(game_name(g), name) == 0) return true;
    return g->clone_of && std::strcmp(game_name(g->clone_of), name) == 0;
}

// The tile word of layer n for a map cell.
uint16_t tile_word(int n, uint32_t word) { return word_at(megasys1_tile_ram[n], megasys1_tile_ram_size[n], 2 * word); }

void set_tile(int n, uint32_t element, uint16_t word) {
    const GraphicsSet* gfx = Machine->gfx[n];
    // Without graphics the cell is given no pen data, and the modulo below is not reached with a
    // count of 0.
    if (!gfx || gfx->total_elements <= 0) {
        tile_info.pen_data = nullptr;
        tile_info.pen_usage = 0;
        return;
    }
    // With four colour bits, word 0x5123 means colour 5. The modulo keeps an element number beyond
    // the set inside it.
    tile_info_set(gfx, element % static_cast<uint32_t>(gfx->total_elements),
                  static_cast<uint32_t>(word >> (16 - megasys1_color_bits)));
    tile_info.flags = 0;
    tile_info.priority = 0;
}

// The callback type passes a column and a row but no layer, hence one instance per layer. Pages
// hold their words column by column, and X * 32 runs on into the next page by itself: two pages
// wide, column 33 and row 34 give 2048 + 1056 + 2 = word 3106.
template <int N>
void tile_info_8x8(int col, int row) {
    const uint32_t pw = megasys1_pages_wide[N];
    const uint32_t X = static_cast<uint32_t>(col), Y = static_cast<uint32_t>(row);
    const uint16_t w = tile_word(N, (Y / 32) * 1024 * pw + X * 32 + Y % 32);
    set_tile(N, static_cast<uint32_t>(megasys1_tile_step_8x8[N]) * (w & 0xFFFu), w);
}

// Halving the cell position finds the tile, and the halves' remainders find the quarter. Column 5,
// row 3 reads word 2 * 16 + 1 = 33 and takes quarter 3; tile 7 with step 4 is then element 31.
template <int N>
void tile_info_16x16(int col, int row) {
    const uint32_t pw = megasys1_pages_wide[N];
    const uint32_t X = static_cast<uint32_t>(col), Y = static_cast<uint32_t>(row), R = Y / 2;
    const uint16_t w = tile_word(N, (R / 16) * 256 * pw + (X / 2) * 16 + R % 16);
    set_tile(N, (X & 1) * 2 + (Y & 1) + static_cast<uint32_t>(megasys1_tile_step_16x16[N]) * (w & 0xFFFu), w);
}

constexpr TileInfoCallback callbacks_8x8[3] = {tile_info_8x8<0>, tile_info_8x8<1>, tile_info_8x8<2>};
constexpr TileInfoCallback callbacks_16x16[3] = {tile_info_16x16<0>, tile_info_16x16<1>, tile_info_16x16<2>};

// Runs the callbacks' address sums backwards to find the cells a word appears in, so the two must
// change together. An unchanged word costs no redraw. A word beyond the map's pages is stored but
// invalidates nothing.
void tile_ram_w(int n, uint32_t offset, uint32_t data) {
    uint16_t old = 0, now = 0;
    if (!store(megasys1_tile_ram[n], megasys1_tile_ram_size[n], offset, data, &old, &now) || old == now) return;
    Tilemap* map = megasys1_layer_map[n];
    if (!map) return;
    const uint32_t w = offset / 2, pw = megasys1_pages_wide[n], ph = megasys1_pages_high[n];
    if (pw == 0) return;
    if (megasys1_layer_mode[n] & 0x10) {
        const uint32_t page = w / 1024, i = w % 1024;
        if (page >= pw * ph) return;
        // Word 3106 in a map two pages wide is page 3, index 34, which leads back to column 33,
        // row 34.
        tilemap_invalidate_tile(map, static_cast<int>((page % pw) * 32 + i / 32), static_cast<int>((page / pw) * 32 + i % 32));
    } else {
        const uint32_t page = w / 256, i = w % 256;
        if (page >= pw * ph) return;
        // A 16x16 tile fills four cells: word 33 starts at column 4, row 2, and the calls below
        // cover columns 4-5 and rows 2-3.
        const int X = static_cast<int>(((page % pw) * 16 + i / 16) * 2);
        const int Y = static_cast<int>(((page / pw) * 16 + i % 16) * 2);
        tilemap_invalidate_tile(map, X, Y);
        tilemap_invalidate_tile(map, X + 1, Y);
        tilemap_invalidate_tile(map, X, Y + 1);
        tilemap_invalidate_tile(map, X + 1, Y + 1);
    }
}

void vreg_warning(uint32_t offset, uint16_t data, bool no_memory) {
    char text[64];
    std::snprintf(text, sizeof text, no_memory ? "vreg %04X <- %04X NO MEMORY FOR SCREEN" : "vreg %04X <- %04X",
                  offset, data);
    logerror("CPU #0 PC %06X : Warning, %s\n", active_cpu_pc(), text);
}

void set_mode_logged(int layer, uint32_t offset, uint16_t data) {
    megasys1_set_layer_mode(layer, data);
    // megasys1_set_layer_mode leaves the pointer null when no map could be made, and that is what
    // gets logged.
    if (!megasys1_layer_map[layer]) vreg_warning(offset, data, true);
}

void set_screen_control(uint16_t data, bool drives_reset) {
    megasys1_screen_control = data;
    // Bit 4 holds CPU 1 in reset for as long as it is set. Layout 4 passes false here and so
    // leaves that line alone.
    if (drives_reset) drive_reset_line(1, (data & 0x10) ? LINE_ASSERT : LINE_CLEAR);
}

void sound_command(uint16_t data, int level) {
    // The command is handed over before the interrupt is raised, so that CPU 1 finds it when it
    // responds.
    megasys1_sound_command_w(0, data);
    raise_cpu_interrupt(1, level);
}

// Registers 0x2000-0x2308 of layouts 3 and 4; false when the offset is not one.
bool vregs_34(uint32_t offset, uint16_t data, bool layer2, bool drives_reset) {
    switch (offset) {
        case 0x2000: megasys1_scroll_x[0] = data; return true;
        case 0x2002: megasys1_scroll_y[0] = data; return true;
        case 0x2004: set_mode_logged(0, offset, data); return true;
        case 0x2008: megasys1_scroll_x[1] = data; return true;
        case 0x200A: megasys1_scroll_y[1] = data; return true;
        case 0x200C: set_mode_logged(1, offset, data); return true;
        case 0x2108: megasys1_sprite_bank = data; return true;
        case 0x2200: megasys1_sprite_control = data; return true;
        case 0x2208: megasys1_layer_enable = data; return true;
        case 0x2308: set_screen_control(data, drives_reset); return true;
        default: break;
    }
    // Layout 4 goes no further, so its writes to the layer 2 registers are reported as unhandled
    // by the caller.
    if (!layer2) return false;
    switch (offset) {
        case 0x2100: megasys1_scroll_x[2] = data; return true;
        case 0x2102: megasys1_scroll_y[2] = data; return true;
        case 0x2104: set_mode_logged(2, offset, data); return true;
        default: return false;
    }
}

// The stored register word after the masked write.
bool store_vreg(uint32_t offset, uint32_t data, uint16_t* now) {
    return store(megasys1_vreg_ram, megasys1_vreg_ram_size, offset, data, nullptr, now);
}

// Wraps to 9 bits and reads them as signed: 0x1F0 becomes -16, which lets sprites enter from the
// left or top edge.
int16_t signed9(uint32_t v) {
    v &= 0x1FF;
    return static_cast<int16_t>(v >= 0x100 ? static_cast<int>(v) - 0x200 : static_cast<int>(v));
}

uint16_t sprite_word(uint32_t record, uint32_t byte) {
    return word_at(megasys1_work_ram, megasys1_work_ram_size, SPRITE_TABLE + record * 16 + byte);
}

// Four lists of 0x800 bytes, each with 256 entries of 8 bytes.
uint16_t list_word(uint32_t list, uint32_t entry, uint32_t byte) {
    return word_at(megasys1_sprite_lists, megasys1_sprite_lists_size, 0x800 * list + entry * 8 + byte);
}

// The position is the one before any screen flip. The raw attribute is kept because the drawing
// takes flips and group from it.
struct Sprite {
    int x, y;
    uint32_t code, color;
    uint16_t attr;
};

// Visits every sprite the drawing considers, in drawing order.
template <typename Visit>
void for_each_sprite(Visit visit) {
    // This layout uses the 128 records directly, with no lists, bank or offsets. Drawing and
    // colour marking both go through this function, so they see the same sprites.
    if (megasys1_lomakai_layout) {
        for (uint32_t r = 0; r < 128; r++) {
            const uint16_t attr = sprite_word(r, 0x08);
            visit(Sprite{signed9(sprite_word(r, 0x0A)), signed9(sprite_word(r, 0x0C)), sprite_word(r, 0x0E),
                         attr & 15u, attr});
        }
        return;
    }
    // Entry e of all four lists comes before entry e + 1 of any. Later sprites are drawn over
    // earlier ones, so swapping the loops would change which sprite lies in front.
    for (uint32_t e = 0; e < 256; e++)
        for (uint32_t list = 0; list < 4; list++) {
            const uint32_t r = list_word(list, e, 0) & 0x7F;
            const uint16_t attr = sprite_word(r, 0x08);
            // A record counts only in the list named by its attribute bits 6-7. The drawing reads
            // the same two bits as flips, so each list stands for one combination of flips.
            if (((attr >> 6) & 3) != list) continue;
            // The list entry is an offset to the record's position, and the sum wraps at 9 bits:
            // 0x1F8 + 0x10 gives 8.
            const int x = signed9(sprite_word(r, 0x0A) + list_word(list, e, 2));
            const int y = signed9(sprite_word(r, 0x0C) + list_word(list, e, 4));
            // The tile sum wraps within 12 bits, so 0xFFF + 2 is 1, and the bank bit is added
            // above it without receiving a carry.
            const uint32_t code = ((megasys1_sprite_bank & 1u) << 12) |
                                  ((static_cast<uint32_t>(sprite_word(r, 0x0E)) + list_word(list, e, 6)) & 0xFFF);
            // When the sprites are split, attribute bit 3 selects the group, leaving three bits
            // for the colour.
            const uint32_t color = (megasys1_sprite_control & 0x100) ? attr & 7u : attr & 15u;
            visit(Sprite{x, y, code, color, attr});
        }
}

// The layers take sets 0 to 2 by number. The lomakai layout does not show layer 2, and its sprites
// use set 2.
int sprite_set() { return megasys1_lomakai_layout ? 2 : 3; }

// The array is indexed by bits 8-11 of the layer enable word, like megasys1_draw_order, into which
// it is copied whole.
struct HandMade {
    const char* game;
    uint32_t order[16];
};

// Settings marked this way are drawn in MEGASYS1_DEFAULT_ORDER by the update.
constexpr uint32_t NO = MEGASYS1_NO_ORDER;
const HandMade hand_made_orders[] = {
    {"64street", {NO, 0x03142, NO, 0x04132, NO, 0x04132, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO}},
    {"astyanax", {0x04132, 0x03142, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO}},
    {"bigstrik", {NO, 0x03142, NO, 0x04132, NO, 0x04132, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO}},
    {"chimerab", {0x14032, 0x04132, 0x14032, 0x04132, NO, NO, NO, NO, NO, NO, 0x01324, NO, NO, NO, NO, NO}},
    {"cybattlr", {0x04132, NO, NO, NO, 0x14032, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO, 0x04132}},
    {"edf", {0x04132, 0x02413, 0x03142, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO}},
    {"hachoo", {0x24130, 0x01423, NO, 0x02413, 0x04132, NO, 0x24130, 0x13240, 0x24103, NO, NO, NO, NO, NO, NO, NO}},
    {"iganinju", {0x04132, NO, NO, 0x01423, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO}},
    {"kickoff", {0x04132, 0x02413, 0x03142, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO}},
    {"soldamj", {0x04132, NO, NO, 0x01423, NO, NO, NO, 0x20413, NO, NO, NO, NO, NO, NO, NO, NO}},
    {"tshingen", {0x04132, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO}},
};

}  // namespace

// Returns a pointer into the constant table, or null for a game without an entry. It does not look
// at parents; megasys1_build_draw_order does that.
const uint32_t* megasys1_hand_made_order(const char* game) {
    if (!game) return nullptr;
    for (const HandMade& h : hand_made_orders)
        if (std::strcmp(h.game, game) == 0) return h.order;
    return nullptr;
}

uint32_t megasys1_tile_ram_0_r(uint32_t offset) { return tile_word(0, offset / 2); }
uint32_t megasys1_tile_ram_1_r(uint32_t offset) { return tile_word(1, offset / 2); }
uint32_t megasys1_tile_ram_2_r(uint32_t offset) { return tile_word(2, offset / 2); }
void megasys1_tile_ram_0_w(uint32_t offset, uint32_t data) { tile_ram_w(0, offset, data); }
void megasys1_tile_ram_1_w(uint32_t offset, uint32_t data) { tile_ram_w(1, offset, data); }
void megasys1_tile_ram_2_w(uint32_t offset, uint32_t data) { tile_ram_w(2, offset, data); }

void megasys1_palette_w(uint32_t offset, uint32_t data) {
    uint16_t w = 0;
    if (!store(palette_ram, PALETTE_BYTES, offset, data, nullptr, &w)) return;
    // A gun has five bits, four from a nibble and its lowest from bits 3 to 1, and is then scaled
    // by 8. Word 0xF008 gives a first gun of 31 * 8 = 248.
    const auto gun = [w](int nibble_at, int low_bit) {
        return static_cast<uint8_t>(((((w >> nibble_at) & 0xF) << 1) | ((w >> low_bit) & 1)) << 3);
    };
    palette_change_color(static_cast<int>(offset / 2), gun(12, 3), gun(8, 2), gun(4, 1));
}

void peekaboo_palette_w(uint32_t offset, uint32_t data) {
    uint16_t w = 0;
    if (!store(palette_ram, PALETTE_BYTES, offset, data, nullptr, &w)) return;
    // Here the five bits of each gun lie side by side, starting at bits 11, 6 and 1.
    palette_change_color(static_cast<int>(offset / 2), static_cast<uint8_t>(((w >> 11) & 31) << 3),
                         static_cast<uint8_t>(((w >> 6) & 31) << 3), static_cast<uint8_t>(((w >> 1) & 31) << 3));
}

void megasys1_vregs_1_w(uint32_t offset, uint32_t data) {
    // Preset because store_vreg leaves v alone when the offset is outside the register RAM; the
    // register then takes the low 16 bits as written.
    uint16_t v = static_cast<uint16_t>(data);
    store_vreg(offset, data, &v);
    switch (offset) {
        case 0x000: megasys1_layer_enable = v; break;
        case 0x008: megasys1_scroll_x[2] = v; break;
        case 0x00A: megasys1_scroll_y[2] = v; break;
        case 0x00C: set_mode_logged(2, offset, v); break;
        case 0x100: megasys1_sprite_control = v; break;
        case 0x200: megasys1_scroll_x[0] = v; break;
        case 0x202: megasys1_scroll_y[0] = v; break;
        case 0x204: set_mode_logged(0, offset, v); break;
        case 0x208: megasys1_scroll_x[1] = v; break;
        case 0x20A: megasys1_scroll_y[1] = v; break;
        case 0x20C: set_mode_logged(1, offset, v); break;
        case 0x300: set_screen_control(v, true); break;
        // The sound interrupt is level 4 in this layout and level 2 in layout 3.
        case 0x308: sound_command(v, 4); break;
        default: vreg_warning(offset, v, false); break;
    }
}

void megasys1_vregs_3_w(uint32_t offset, uint32_t data) {
    uint16_t v = static_cast<uint16_t>(data);
    store_vreg(offset, data, &v);
    if (vregs_34(offset, v, true, true)) return;
    if (offset == 0x8000) {
        sound_command(v, 2);
        return;
    }
    vreg_warning(offset, v, false);
}

void megasys1_vregs_4_w(uint32_t offset, uint32_t data) {
    uint16_t v = static_cast<uint16_t>(data);
    store_vreg(offset, data, &v);
    if (!vregs_34(offset, v, false, false)) vreg_warning(offset, v, false);
}

uint32_t megasys1_vregs_3_r(uint32_t offset) {
    // At this offset a read returns the second sound latch, while a write sends a command, so the
    // stored word is not used.
    if (offset == 0x8000) return read_sound_latch2_r(0);
    return megasys1_vreg_r(offset);
}

uint32_t megasys1_vreg_r(uint32_t offset) { return word_at(megasys1_vreg_ram, megasys1_vreg_ram_size, offset); }

void megasys1_set_layer_mode(int n, uint16_t mode) {
    if (n < 0 || n > 2) return;
    // Games may repeat the same mode, and the existing map is then kept. Without a map the call
    // tries again even for an equal mode.
    if (mode == megasys1_layer_mode[n] && megasys1_layer_map[n]) return;
    megasys1_layer_mode[n] = mode;
    if (megasys1_layer_map[n]) tilemap_free(megasys1_layer_map[n]);
    // Cleared at once, so that a failed allocation below leaves no pointer to the freed map.
    megasys1_layer_map[n] = nullptr;
    // Modes 0 to 3 give 16x2, 8x4, 4x8 and 2x16 pages, 32 in all.
    int w = 16 >> (mode & 3), h = 32 / w;
    const bool small = (mode & 0x10) != 0;
    if (small) {
        // A page of 8x8 tiles takes four times the words, so there are 8 pages instead of 32: the
        // shapes become 8x1, 4x2, 4x2 and 2x4, and the map still spans 0x4000 bytes.
        if (h < 5) {
            w /= 2;
            h /= 2;
        } else {
            h /= 4;
        }
    }
    megasys1_pages_wide[n] = static_cast<uint8_t>(w);
    megasys1_pages_high[n] = static_cast<uint8_t>(h);
    Tilemap* map = tilemap_new(small ? callbacks_8x8[n] : callbacks_16x16[n], TILEMAP_TRANSPARENT, 8, 8, w * 32, h * 32);
    if (!map) return;
    map->transparent_pen = 15;
    megasys1_layer_map[n] = map;
}

int32_t megasys1_video_start() {
    // Points into the work RAM and is not a block of its own.
    spriteram = megasys1_work_ram ? megasys1_work_ram + SPRITE_TABLE : nullptr;
    for (int n = 0; n < 3; n++) {
        megasys1_layer_map[n] = nullptr;  // the core frees the maps at video close
        megasys1_scroll_x[n] = megasys1_scroll_y[n] = 0;
        megasys1_layer_mode[n] = 0;
        megasys1_pages_wide[n] = megasys1_pages_high[n] = 0;
        megasys1_tile_step_8x8[n] = 1;
        megasys1_tile_step_16x16[n] = 4;
    }
    megasys1_layer_enable = megasys1_sprite_control = megasys1_screen_control = megasys1_sprite_bank = 0;
    megasys1_color_bits = 4;
    // In this game the tile numbers of layer 1 count in steps of four elements even for 8x8 tiles.
    if (game_is("soldamj")) megasys1_tile_step_8x8[1] = 4;
    megasys1_lomakai_layout = game_is("lomakai");
    return 0;
}

// Turns one 32-byte PROM block into a draw order. Byte 2 * m + s names the layer that wins where
// the layers in mask m are opaque, for sprite split s. The first loop peels off the topmost layer
// again and again to get an order per split; the second merges both orders into one, with split
// 0's sprites as 3 and split 1's as 4. Contradictory answers are logged and give
// MEGASYS1_NO_ORDER.
uint32_t megasys1_analyse_priority_block(int setting, const uint8_t* block) {
    uint32_t split_code[2];
    for (int s = 0; s < 2; s++) {
        uint32_t code = MEGASYS1_NO_ORDER;
        unsigned remaining = 0xF;
        while (remaining) {
            // With all remaining layers opaque the winner must be the topmost. The first look is
            // at byte 30 + s; if that names 3, the next is at byte 14 + s.
            const unsigned top = block[2 * remaining + s] & 3u;
            bool opaque_fault = false, shows = false, hidden = false;
            for (unsigned k = 0; k < 16; k++) {
                const unsigned m = k & remaining;
                if (!m) continue;
                const unsigned answer = block[2 * m + s];
                // Where the top layer is opaque it has to win. Where it is transparent it must win
                // in all cases or in none, or no fixed order can express it.
                if (m & (1u << top)) {
                    if (answer != top) opaque_fault = true;
                } else if (answer == top) {
                    shows = true;
                } else {
                    hidden = true;
                }
            }
            // Layers are pushed from the top down, so the lowest one ends in the low digit, where
            // the merge starts.
            code = ((code << 4) | top) & 0xFFFFF;
            remaining &= ~(1u << top);
            if (opaque_fault) {
                logerror("WARNING, pri $%X split %d - layer %d's opaque pens not totally opaque\n", setting, s, top);
                code = MEGASYS1_NO_ORDER;
                break;
            }
            if (shows && hidden) {
                logerror("WARNING, pri $%X split %d - layer %d's transparent pens aren't always transparent nor always "
                         "opaque\n",
                         setting, s, top);
                code = MEGASYS1_NO_ORDER;
                break;
            }
            if (shows) break;  // it hides everything beneath it
        }
        split_code[s] = code;
    }
    uint32_t a = split_code[0], b = split_code[1], result = MEGASYS1_NO_ORDER;
    for (int steps = 0; steps < 5;) {
        const uint32_t ea = a & 0xF, eb = b & 0xF;
        // Both splits have their sprites at this depth, so the groups are placed next to each
        // other and take two steps.
        if (ea == 3 && eb == 3) {
            result = (result << 4) | 4;
            result = (result << 4) | 3;
            a >>= 4, b >>= 4;
            steps += 2;
        } else if (ea == 3) {
            result = (result << 4) | 3;
            a >>= 4;
            steps++;
        } else if (eb == 3) {
            result = (result << 4) | 4;
            b >>= 4;
            steps++;
        } else if (ea == eb) {
            // Example: splits 0x2130 and 0x2310 agree on 0, then only the first has sprites (3),
            // both have 1, only the second has sprites (4), and both end with 2. The result is
            // 0x03142, now with the bottom first.
            result = (result << 4) | ea;
            a >>= 4, b >>= 4;
            steps++;
        } else {
            logerror("WARNING, pri $%X - 'sprite splitting' does not simply split sprites\n", setting);
            return MEGASYS1_NO_ORDER;
        }
        // A split that ran out reads as nothing from then on.
        a |= 0xF0000u, b |= 0xF0000u;
    }
    return result & 0xFFFFF;
}

void megasys1_build_draw_order(uint8_t*, uint16_t*, const uint8_t* prom) {
    const GameEntry* g = Machine->gamedrv;
    const uint32_t* table = megasys1_hand_made_order(game_name(g));
    // A clone without an entry of its own takes its parent's.
    if (!table && g && g->clone_of) table = megasys1_hand_made_order(game_name(g->clone_of));
    if (table) {
        std::memcpy(megasys1_draw_order, table, sizeof megasys1_draw_order);
        logerror("WARNING: using an hand-crafted priorities scheme\n");
        return;
    }
    const uint32_t prom_bytes = prom ? memory_region_size(MEMREGION_PROMS) : 0;
    // Each setting has 32 bytes, so a PROM of 512 bytes covers all 16; settings beyond its end get
    // no order.
    for (int i = 0; i < 16; i++)
        megasys1_draw_order[i] = static_cast<uint32_t>(i + 1) * 32 <= prom_bytes
                                     ? megasys1_analyse_priority_block(i, prom + 32 * i)
                                     : MEGASYS1_NO_ORDER;
}

void megasys1_draw_sprites(Bitmap* bitmap, int group) {
    const GraphicsSet* gfx = Machine->gfx[sprite_set()];
    if (!gfx || !megasys1_work_ram) return;
    const ClipRect* clip = &Machine->drv->visible_area;
    const bool flip = (megasys1_screen_control & 1) != 0;
    for_each_sprite([&](const Sprite& s) {
        const bool second = (s.attr & 0x08) != 0;
        // Group 0 draws sprites with attribute bit 3 clear, group 1 those with it set, and -1
        // draws both.
        if ((group == 0 && second) || (group == 1 && !second)) return;
        int fx = (s.attr >> 6) & 1, fy = (s.attr >> 7) & 1, x = s.x, y = s.y;
        if (flip) {
            fx = !fx;
            fy = !fy;
            // A 16-pixel sprite mirrored in 256 pixels: x = 0 moves to 240.
            x = 240 - x;
            y = 240 - y;
        }
        drawgfx(bitmap, gfx, s.code, s.color, fx, fy, x, y, clip, TRANSPARENCY_ONE_PEN, 15);
    });
}

void megasys1_mark_sprite_colors() {
    const int set = sprite_set();
    const GraphicsSet* gfx = Machine->gfx[set];
    if (!colors_in_use || !gfx || gfx->total_elements <= 0 || !megasys1_work_ram || !Machine->drv->gfxdecodeinfo) return;
    const ClipRect& v = Machine->drv->visible_area;
    uint32_t masks[16] = {};
    for_each_sprite([&](const Sprite& s) {
        // The 15 pixels of slack keep sprites that only partly reach into the visible area.
        if (s.x < v.min_x - 15 || s.x > v.max_x || s.y < v.min_y - 15 || s.y > v.max_y) return;
        // Collects the pens used per colour, so that only colours really shown are claimed from
        // the palette.
        if (gfx->pen_usage) masks[s.color & 15] |= gfx->pen_usage[s.code % static_cast<uint32_t>(gfx->total_elements)];
    });
    const int first = Machine->drv->gfxdecodeinfo[set].color_codes_start;
    const int total = Machine->drv->total_colors;
    for (int k = 0; k < 16; k++)
        for (int p = 0; p < 32; p++)
            if ((masks[k] >> p) & 1) {
                const int at = first + k * 16 + p;
                if (at >= 0 && at < total) colors_in_use[at] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
            }
}

void megasys1_video_update(Bitmap* bitmap, int32_t) {
    // The enable word is narrowed for this frame, which also clears its order bits, so the
    // register value is put back at the end.
    const uint16_t saved_enable = megasys1_layer_enable;
    uint32_t code;
    if (megasys1_lomakai_layout) {
        // Fixed choice: layers 0 and 1 plus sprites, in the order 0, 3, 1, 4 and nothing.
        megasys1_layer_enable = 0xB;
        code = 0x0314F;
    } else {
        code = megasys1_draw_order[(megasys1_layer_enable >> 8) & 0xF];
        if (code == MEGASYS1_NO_ORDER) code = MEGASYS1_DEFAULT_ORDER;
        // Anything the order does not name is switched off, which also spares fetching and
        // painting its tiles.
        uint16_t named = 0;
        for (int shift = 0; shift <= 16; shift += 4) {
            const uint32_t e = (code >> shift) & 0xF;
            if (e <= 4) named = static_cast<uint16_t>(named | 1u << e);
        }
        megasys1_layer_enable &= named;
        const uint32_t bottom = (code >> 16) & 0xF;
        // The bottom layer is shown even if the register has it off, since it is what covers the
        // previous frame.
        if (bottom <= 4) megasys1_layer_enable = static_cast<uint16_t>(megasys1_layer_enable | 1u << bottom);
    }
    const uint16_t enable = megasys1_layer_enable;

    for (Tilemap* map : megasys1_layer_map)
        if (map) tilemap_change_flip(map, (megasys1_screen_control & 1) ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
    for (int n = 0; n < 3; n++)
        if (megasys1_layer_map[n]) {
            tilemap_change_scrollx(megasys1_layer_map[n], 0, megasys1_scroll_x[n]);
            tilemap_change_scrolly(megasys1_layer_map[n], 0, megasys1_scroll_y[n]);
        }
    for (int n = 0; n < 3; n++)
        if (megasys1_layer_map[n] && (enable & (1u << n))) tilemap_fetch_tiles(megasys1_layer_map[n]);

    // The sequence matters: the sprites' colours are marked after the reset and before the palette
    // is settled. If pens change there, pixels already painted are stale and must be invalidated
    // before the tiles are painted.
    palette_reset_used_colors();
    megasys1_mark_sprite_colors();
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    for (int n = 0; n < 3; n++)
        if (megasys1_layer_map[n] && (enable & (1u << n))) tilemap_paint_tiles(megasys1_layer_map[n]);

    bool bottom = true;
    // The lowest digit has to cover the whole screen: a layer is copied with its transparent pen
    // included, and in the other cases the bitmap is cleared.
    for (int shift = 16; shift >= 0; shift -= 4, bottom = false) {
        const uint32_t e = (code >> shift) & 0xF;
        if (e <= 2) {
            Tilemap* map = megasys1_layer_map[e];
            if (map && (enable & (1u << e)))
                tilemap_copy_to_bitmap(bitmap, map, bottom ? TILEMAP_IGNORE_TRANSPARENCY : 0);
            else if (bottom)
                host_bitmap_clear(bitmap);
        } else if (e == 3 || e == 4) {
            if (bottom) host_bitmap_clear(bitmap);
            if (enable & 0x08) {
                // Without the split all sprites are drawn at the place of digit 3, and digit 4 is
                // passed over.
                if (megasys1_sprite_control & 0x100)
                    megasys1_draw_sprites(bitmap, static_cast<int>(e) - 3);
                else if (e == 3)
                    megasys1_draw_sprites(bitmap, -1);
            }
        } else if (bottom) {
            host_bitmap_clear(bitmap);
        }
    }
    megasys1_layer_enable = saved_enable;
}

// Drops the map and RAM pointers without releasing what they point to. Unlike megasys1_video_start
// it also zeroes the draw orders; an order of 0 names layer 0 five times and is not the default
// order.
void megasys1_video_reset_state() {
    for (int n = 0; n < 3; n++) {
        megasys1_layer_map[n] = nullptr;
        megasys1_scroll_x[n] = megasys1_scroll_y[n] = megasys1_layer_mode[n] = 0;
        megasys1_pages_wide[n] = megasys1_pages_high[n] = 0;
        megasys1_tile_step_8x8[n] = 1;
        megasys1_tile_step_16x16[n] = 4;
        megasys1_tile_ram[n] = nullptr;
        megasys1_tile_ram_size[n] = 0x4000;
    }
    megasys1_work_ram = megasys1_sprite_lists = megasys1_vreg_ram = nullptr;
    megasys1_work_ram_size = 0x10000;
    megasys1_sprite_lists_size = 0x2000;
    megasys1_vreg_ram_size = 0x400;
    megasys1_color_bits = 4;
    megasys1_layer_enable = megasys1_sprite_control = megasys1_screen_control = megasys1_sprite_bank = 0;
    for (uint32_t& c : megasys1_draw_order) c = 0;
    megasys1_lomakai_layout = false;
}
