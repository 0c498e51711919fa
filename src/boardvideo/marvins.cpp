// The Marvin's Maze board: see the header. The video registers are bytes of
// CPU A's memory, read by the screen update each frame; CPU B reaches the
// video area through the handlers below, which keep it in CPU A's memory.
// Each frame marks the colours it shows (see mark_used_colours).
#include "boardvideo/marvins.h"

#include <string_view>

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/tilemap.h"

// Joins two main CPUs, a sound CPU and the video of the board. Handlers store sound commands,
// match up the CPUs' sync accesses and write video RAM, marking changed tiles stale. Each update
// reads scroll, flip and partition registers from CPU A's memory, reloads changed palette banks,
// prepares the three tile maps and mixes them with sprites and text columns. A game init sets the
// busy bit and, for some games, the register offset; marvins_video_start must succeed before an
// update draws anything.
uint8_t marvins_sound_command = 0;
// Cleared by a new command and set when the sound CPU reads it; it serves only to log commands
// that were overwritten unread.
int marvins_sound_fetched = 1;
// Set by the acknowledge read rather than the command read, so the busy bit lasts until the sound
// CPU has acknowledged.
int marvins_sound_idle = 1;
uint8_t marvins_sound_busy_bit = 0;
// Rendezvous state: 0 when neither side has arrived, otherwise the bit of the side that is
// waiting.
int marvins_sync_a = 0;
int marvins_sync_b = 0;
int marvins_palette_bank_hi = 0;
int marvins_palette_bank_lo = 0;
int marvins_sprite_x_max = 439;
uint32_t marvins_register_offset = 0;

namespace {

constexpr uint32_t AREA = 0x1000;  // bytes each video handler reaches
constexpr int CPU_A = 0, CPU_B = 1, SOUND_CPU = 2;
constexpr int PROM_BYTES = 0xC00;

Tilemap* bg_tilemap = nullptr;
Tilemap* fg_tilemap = nullptr;
Tilemap* tx_tilemap = nullptr;
// -1 differs from both real values, 0 and 0x80, so the first apply_flip always takes effect.
int flip_screen = -1;
// Banks range from 0 to 15, so 255 forces both to be loaded on the first update.
int applied_hi = 255, applied_lo = 255;

// A byte of CPU A's memory (the video registers); 0 without the region.
uint8_t reg(uint32_t address) {
    const uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    return rom && int64_t(address) < memory_region_size(MEMREGION_CPU1) ? rom[address] : 0;
}

void raise_nmi(int cpu) { raise_cpu_interrupt(cpu, z80_core_ops.nmi_int_code); }

// One rendezvous: the first half sets its bit, the second wakes `cpu`.
void rendezvous(int& state, int own_bit, int other_bit, int cpu) {
    // The sides may arrive in either order. If CPU A writes first, state becomes 1; CPU B's read
    // then finds that bit, raises the NMI and clears the state for the next round. A side that
    // arrives twice just sets its own bit again.
    if (state & other_bit) {
        raise_nmi(cpu);
        state = 0;
    } else {
        state |= own_bit;
    }
}

uint32_t area_r(uint32_t base, uint32_t offset) {
    return videoram && offset < AREA ? videoram[base + offset] : 0xFF;
}

void area_w(uint32_t base, uint32_t offset, uint32_t data, Tilemap* map, uint32_t tiles) {
    if (!videoram || offset >= AREA) return;
    uint8_t& b = videoram[base + offset];
    if (b == uint8_t(data)) return;
    b = uint8_t(data);
    // Maps are stored column by column: offset 0x45 is column 2, row 5. Bytes from `tiles` on are
    // stored but belong to no map cell.
    if (map && offset < tiles) tilemap_invalidate_tile(map, int(offset / 32), int(offset % 32));
}

void bg_tile_info(int col, int row) {
    tile_info_set(Machine->gfx[2], videoram ? videoram[col * 32 + row] : 0, 0);
}
void fg_tile_info(int col, int row) {
    tile_info_set(Machine->gfx[1], videoram ? videoram[0x1000 + col * 32 + row] : 0, 0);
}
void tx_tile_info(int col, int row) {
    const uint8_t v = videoram ? videoram[0x2000 + col * 32 + row] : 0;
    // The top three bits of the code double as the colour, as in draw_text_columns.
    tile_info_set(Machine->gfx[0], v, v >> 5u);
}

void update_palette_banks(int layout) {
    if (marvins_palette_bank_hi != applied_hi) {
        // Bank 3 copies PROM entries 304-319. `layout` swaps the two targets: with 0 the high bank
        // fills colours 272-287 and the low one 256-271, with 1 the reverse.
        marvins_prom_colors(256 + (marvins_palette_bank_hi & 7) * 16, 272 - 16 * layout, 16);
        applied_hi = marvins_palette_bank_hi;
    }
    if (marvins_palette_bank_lo != applied_lo) {
        marvins_prom_colors(128 + (marvins_palette_bank_lo & 7) * 16, 256 + 16 * layout, 16);
        applied_lo = marvins_palette_bank_lo;
    }
}

void apply_flip(uint8_t flip_register) {
    const int flip = flip_register & 0x80;
    if (flip == flip_screen) return;
    flip_screen = flip;
    tilemap_change_flip(nullptr, flip ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
}

// 288 colours do not fit the 254 pens of a changing 8-bit palette, so each
// frame claims only what it shows: the layers' colours (counted by the
// tilemaps), the sprites' and the side columns'.
void mark_used_colours() {
    palette_reset_used_colors();
    if (!colors_in_use) return;
    if (spriteram)
        for (int offs = 0; offs < 100; offs += 4) {
            // Sprites take colours 0-127 in groups of eight; the seventh pen is transparent and
            // needs no claim.
            const int base = 8 * (spriteram[offs + 3] & 0x0F);
            for (int p = 0; p < 7; p++) colors_in_use[base + p] |= COLOR_USE_VISIBLE;
        }
    // The side columns lie outside the text tile map, so the tile maps don't count their colours.
    // videoram is used untested because ready() has checked it before prepare_maps is called.
    for (uint32_t from : {0x27C0u, 0x27E0u, 0x2400u, 0x2420u})
        for (uint32_t row = 0; row < 32; row++) {
            const int base = 128 + 16 * (videoram[from + row] >> 5);
            for (int p = 0; p < 16; p++) colors_in_use[base + p] |= COLOR_USE_VISIBLE;
        }
}

void prepare_maps(int bg_x, int bg_y, int fg_x, int fg_y) {
    tilemap_change_scrollx(bg_tilemap, 0, bg_x);
    tilemap_change_scrolly(bg_tilemap, 0, bg_y);
    tilemap_change_scrollx(fg_tilemap, 0, fg_x);
    tilemap_change_scrolly(fg_tilemap, 0, fg_y);
    tilemap_change_scrollx(tx_tilemap, 0, 0);
    tilemap_change_scrolly(tx_tilemap, 0, 0);
    // Fetching comes before the colour count, and painting after the pens are settled. If pens
    // moved, the pixels of all maps are thrown away first.
    tilemap_fetch_tiles(nullptr);
    mark_used_colours();
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
}

// Sprite bytes [0, partition) when from_partition is 0, else [partition, 100).
void draw_sprites(Bitmap* bitmap, int scroll_x, int scroll_y, int from_partition, int partition) {
    if (!spriteram) return;
    // 100 bytes hold 25 sprites. With a partition of 40 the first call draws sprites 0-9 and the
    // second 10-24, so each is drawn once.
    const int end = partition > 100 ? 100 : partition;
    const int first = from_partition ? end : 0, last = from_partition ? 100 : end;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int offs = first; offs + 4 <= last; offs += 4) {
        const uint8_t* s = spriteram + offs;
        const uint8_t attr = s[3];
        int y = (s[0] - scroll_y - 16) & 0xFF;
        // The top attribute bit is the ninth bit of x.
        int x = uint16_t(s[2] + 256 * (attr >> 7) - scroll_x);
        int flip_x = 0, flip_y = (attr >> 5) & 1;
        if (flip_screen > 0) {
            y = 246 - y;
            x = marvins_sprite_x_max - x;
            flip_x = 1;
            flip_y = !flip_y;
        }
        if (y >= 241) y -= 256;
        // x runs from right to left and wraps at 512: 70 lands at 186.
        x = (256 - x) & 0x1FF;
        drawgfx(bitmap, Machine->gfx[3], s[1], attr & 0x0Fu, flip_x, flip_y, x, y, &visible, TRANSPARENCY_ONE_PEN, 7);
    }
}

void draw_text_columns(Bitmap* bitmap) {
    if (!videoram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    // Two columns on each side, in the 16-pixel margins that the tile maps are clipped away from.
    // They are drawn opaque and are not turned by screen flip.
    constexpr struct {
        int x;
        uint32_t from;
    } columns[] = {{0, 0x27C0}, {8, 0x27E0}, {272, 0x2400}, {280, 0x2420}};
    for (const auto& c : columns)
        for (int row = 0; row < 32; row++) {
            const uint8_t v = videoram[c.from + uint32_t(row)];
            drawgfx(bitmap, Machine->gfx[0], v, v >> 5u, 0, 0, c.x, 8 * row, &visible, TRANSPARENCY_OPAQUE, 0);
        }
}

bool ready() { return bg_tilemap && fg_tilemap && tx_tilemap && videoram; }

}  // namespace

uint32_t marvins_input0_r(uint32_t) {
    // The busy bit is added on top of the real inputs while a command is pending; which bit it is
    // depends on the game init.
    return read_input_port_0_r(0) | (marvins_sound_idle ? 0u : marvins_sound_busy_bit);
}

void marvins_sound_command_w(uint32_t, uint32_t data) {
    if (!marvins_sound_fetched) logerror("missed sound command: %02x\n", unsigned(marvins_sound_command));
    marvins_sound_fetched = 0;
    // The command is stored before the interrupt is raised, so the sound CPU finds the new value
    // when it responds.
    marvins_sound_command = uint8_t(data);
    marvins_sound_idle = 0;
    raise_cpu_interrupt(SOUND_CPU, z80_core_ops.irq_int_code);
}

uint32_t marvins_sound_command_r(uint32_t) {
    marvins_sound_fetched = 1;
    return marvins_sound_command;
}

uint32_t marvins_sound_ack_r(uint32_t) {
    marvins_sound_idle = 1;
    // The read itself is the acknowledgement; the value carries nothing.
    return 0xFF;
}

void marvins_cpu_a_sync_w(uint32_t, uint32_t) { rendezvous(marvins_sync_a, 1, 2, CPU_A); }
uint32_t marvins_cpu_b_sync_r(uint32_t) {
    rendezvous(marvins_sync_a, 2, 1, CPU_A);
    return 0xFF;
}
void marvins_cpu_b_sync_w(uint32_t, uint32_t) { rendezvous(marvins_sync_b, 1, 2, CPU_B); }
uint32_t marvins_cpu_a_sync_r(uint32_t) {
    rendezvous(marvins_sync_b, 2, 1, CPU_B);
    return 0xFF;
}

void marvins_palette_banks_w(uint32_t, uint32_t data) {
    // Only notes the banks: 0x53 sets high 5 and low 3. The colours change at the next screen
    // update.
    marvins_palette_bank_hi = int((data >> 4) & 0x0F);
    marvins_palette_bank_lo = int(data & 0x0F);
}

uint32_t marvins_sprite_ram_r(uint32_t offset) { return spriteram && offset < AREA ? spriteram[offset] : 0xFF; }
void marvins_sprite_ram_w(uint32_t offset, uint32_t data) {
    if (spriteram && offset < AREA) spriteram[offset] = uint8_t(data);
}
uint32_t marvins_bg_ram_r(uint32_t offset) { return area_r(0, offset); }
// 0x800 bytes cover the 64 x 32 map.
void marvins_bg_ram_w(uint32_t offset, uint32_t data) { area_w(0, offset, data, bg_tilemap, 0x800); }
uint32_t marvins_fg_ram_r(uint32_t offset) { return area_r(0x1000, offset); }
void marvins_fg_ram_w(uint32_t offset, uint32_t data) { area_w(0x1000, offset, data, fg_tilemap, 0x800); }
uint32_t marvins_tx_ram_r(uint32_t offset) { return area_r(0x2000, offset); }
// The text map ends at 0x400, but the handler reaches further, so the side columns at 0x2400 and
// 0x27C0 are written here too.
void marvins_tx_ram_w(uint32_t offset, uint32_t data) { area_w(0x2000, offset, data, tx_tilemap, 0x400); }

namespace {
void sound_init(uint8_t busy_bit) {
    marvins_sound_busy_bit = busy_bit;
    marvins_sound_idle = 1;
    marvins_sound_command = 0;
    marvins_sound_fetched = 1;
}
}  // namespace

void marvins_game_init() { sound_init(0x40); }
void madcrash_game_init() {
    sound_init(0x20);
    marvins_register_offset = 0;
}
void vangrd2_game_init() {
    sound_init(0x20);
    // Moves each register madcrash_video_update reads: the flip register goes from 0x8600 to
    // 0x86F1.
    marvins_register_offset = 0xF1;
}

void marvins_prom_colors(int prom_offset, int first, int count) {
    const uint8_t* prom = memory_region_base(MEMREGION_PROMS);
    if (!prom || memory_region_size(MEMREGION_PROMS) < PROM_BYTES) return;
    auto b = [](uint8_t v, int n) { return (v >> n) & 1; };
    for (int i = 0; i < count; i++) {
        const int e = prom_offset + i;
        // Entries outside the PROM are skipped one by one, so the rest keep their places in the
        // palette.
        if (e < 0 || e >= 0x400) continue;
        // A colour's bits are spread over three 0x400-byte banks. The four weights of each
        // component add up to 255.
        const uint8_t p0 = prom[e], p1 = prom[e + 0x400], p2 = prom[e + 0x800];
        const int red = 0x0E * b(p2, 2) + 0x1F * b(p0, 1) + 0x43 * b(p0, 2) + 0x8F * b(p0, 3);
        const int green = 0x0E * b(p2, 1) + 0x1F * b(p1, 2) + 0x43 * b(p1, 3) + 0x8F * b(p0, 0);
        const int blue = 0x0E * b(p2, 0) + 0x1F * b(p2, 3) + 0x43 * b(p1, 0) + 0x8F * b(p1, 1);
        palette_change_color(first + i, uint8_t(red), uint8_t(green), uint8_t(blue));
    }
}

int32_t marvins_video_start() {
    flip_screen = -1;
    applied_hi = applied_lo = 255;
    // Fixed colours: 0-127 for sprites and 128-255 for text. Colours 256-287 come from the
    // switchable banks.
    marvins_prom_colors(0, 0, 128);
    marvins_prom_colors(384, 128, 128);
    fg_tilemap = tilemap_new(fg_tile_info, TILEMAP_TRANSPARENT, 8, 8, 64, 32);
    bg_tilemap = tilemap_new(bg_tile_info, TILEMAP_TRANSPARENT, 8, 8, 64, 32);
    tx_tilemap = tilemap_new(tx_tile_info, TILEMAP_TRANSPARENT, 8, 8, 32, 32);
    if (!fg_tilemap || !bg_tilemap || !tx_tilemap) return 1;
    ClipRect clip = Machine->drv->visible_area;
    // Leaves 16 pixels free on each side for draw_text_columns.
    clip.min_x += 16;
    clip.max_x -= 16;
    for (Tilemap* map : {fg_tilemap, bg_tilemap, tx_tilemap}) {
        tilemap_change_clip(map, &clip);
        map->transparent_pen = 15;
    }
    // The game's name selects the scroll offsets and the mirror point for flipped sprites. Each
    // offset pair holds the normal and the flipped value.
    const bool marvins = Machine->gamedrv && Machine->gamedrv->name && std::string_view(Machine->gamedrv->name) == "marvins";
    if (marvins) {
        tilemap_change_scroll_offset_x(bg_tilemap, 271, 287);
        tilemap_change_scroll_offset_x(fg_tilemap, 15, 31);
        marvins_sprite_x_max = 439;
    } else {
        tilemap_change_scroll_offset_x(bg_tilemap, -16, -10);
        tilemap_change_scroll_offset_x(fg_tilemap, 16, 22);
        marvins_sprite_x_max = 438;
    }
    tilemap_change_scroll_offset_x(tx_tilemap, 16, 16);
    tilemap_change_scroll_offset_y(bg_tilemap, 0, -40);
    tilemap_change_scroll_offset_y(fg_tilemap, 0, -40);
    tilemap_change_scroll_offset_y(tx_tilemap, 0, 0);
    return 0;
}

void marvins_video_update(Bitmap* bitmap, int32_t) {
    if (!ready()) return;
    update_palette_banks(0);
    apply_flip(reg(0x8600));
    const uint8_t bits = reg(0xFF00);
    // The ninth scroll bit of the background is inverted: 256 is added when bit 2 is clear. The
    // foreground adds it when bit 1 is set.
    prepare_maps(reg(0xFB00) + ((bits & 4) ? 0 : 256), reg(0xFA00), reg(0xFD00) + ((bits & 2) ? 256 : 0),
                 reg(0xFC00));
    // The foreground map is the rearmost layer here and is copied without transparency to cover
    // the old picture. The partition register decides which sprites go below the background map
    // and which above it.
    tilemap_copy_to_bitmap(bitmap, fg_tilemap, TILEMAP_IGNORE_TRANSPARENCY);
    const int sprite_x = (bits & 1) * 256 + reg(0xF900) + 30, sprite_y = reg(0xF800), partition = reg(0xFE00);
    draw_sprites(bitmap, sprite_x, sprite_y, 0, partition);
    tilemap_copy_to_bitmap(bitmap, bg_tilemap, 0);
    draw_sprites(bitmap, sprite_x, sprite_y, 1, partition);
    tilemap_copy_to_bitmap(bitmap, tx_tilemap, 0);
    draw_text_columns(bitmap);
}

void madcrash_video_update(Bitmap* bitmap, int32_t) {
    if (!ready()) return;
    const uint32_t k = marvins_register_offset;
    // Here the banks come from a register in memory and must be taken over before
    // update_palette_banks compares them.
    marvins_palette_banks_w(0, reg(0xC800 + k));
    update_palette_banks(1);
    apply_flip(reg(0x8600 + k));
    const uint8_t bits = reg(0xFB00 + k);
    prepare_maps(reg(0xF900 + k) + ((bits & 4) ? 0 : 256), reg(0xF800 + k), reg(0xFF00 + k) + ((bits & 2) ? 256 : 0),
                 reg(0xFE00 + k));
    // The background map is at the back in this layout, and a partition of 100 puts all sprites in
    // one pass above both layers.
    tilemap_copy_to_bitmap(bitmap, bg_tilemap, TILEMAP_IGNORE_TRANSPARENCY);
    tilemap_copy_to_bitmap(bitmap, fg_tilemap, 0);
    draw_sprites(bitmap, (bits & 1) * 256 + reg(0xFD00 + k) + 29, reg(0xFC00 + k) + 1, 0, 100);
    tilemap_copy_to_bitmap(bitmap, tx_tilemap, 0);
    draw_text_columns(bitmap);
}

void marvins_reset_state() {
    marvins_sound_command = 0;
    marvins_sound_fetched = marvins_sound_idle = 1;
    marvins_sound_busy_bit = 0;
    marvins_sync_a = marvins_sync_b = 0;
    marvins_palette_bank_hi = marvins_palette_bank_lo = 0;
    marvins_sprite_x_max = 439;
    marvins_register_offset = 0;
    flip_screen = -1;
    // With these values the next update applies flip and both banks again, whatever they are.
    applied_hi = applied_lo = 255;
}
