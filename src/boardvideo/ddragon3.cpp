// Double Dragon 3 and Combatribes boards. The 68000's RAMs hold host words.
// Background cells are one word, foreground cells two (attribute, code);
// sprites are 8-word entries drawn as columns growing upwards.
#include "boardvideo/ddragon3.h"

#include <cstring>

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/cpuexec.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/tilemap.h"
#include "video/word_ram.h"

// CPU writes go into video RAM and register globals, and the video update turns them into a frame.
// A RAM write that changes a word invalidates one tile, while scroll and bank values wait until
// prepare() hands them to the tilemaps. prepare() also settles the palette before tiles are
// painted, after which the two update functions differ only in how they layer the foreground and
// the sprites. ddragon3_vh_start must have made both tilemaps, or the updates draw nothing.
uint8_t* ddragon3_bgvideoram = nullptr;
uint8_t* ddragon3_fgvideoram = nullptr;
uint16_t ddragon3_io_reg[8] = {};
uint16_t ddragon3_vreg = 0;
uint16_t ddragon3_fg_scrollx = 0, ddragon3_fg_scrolly = 0, ddragon3_bg_scrollx = 0, ddragon3_bg_scrolly = 0;
uint16_t ddragon3_bg_tilebase = 0;
Tilemap* ddragon3_bg_tilemap = nullptr;
Tilemap* ddragon3_fg_tilemap = nullptr;

namespace {

// The sizes follow from the layouts: 32 * 32 cells of 2 bytes, 32 * 32 cells of 4 bytes, and 256
// entries of 16 bytes.
constexpr uint32_t BG_BYTES = 0x800;
constexpr uint32_t FG_BYTES = 0x1000;
constexpr uint32_t SPRITE_BYTES = 0x1000;
// The background bank that the tiles were last fetched with. The value -1 matches no bank, so the
// next prepare() invalidates the whole layer.
int last_bank = -1;

// Merges a bus write into a stored word: the upper half of data is the mask of bits to keep, the
// lower half the new bits. Old 0x1234 with data 0xFF000056 gives 0x1200 | 0x0056 = 0x1256.
uint16_t masked(uint16_t old, uint32_t data) { return static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF)); }

// Wraps a code into the decoded set, so it can index pen_usage; a missing or empty set gives 0 and
// avoids a division by zero.
uint32_t reduce(const GraphicsSet* g, uint32_t code) {
    return g && g->total_elements > 0 ? code % uint32_t(g->total_elements) : 0;
}

void ddragon3_get_bg_tile_info(int col, int row) {
    const uint16_t w = word_ram_get(ddragon3_bgvideoram, BG_BYTES, 2u * uint32_t(col + 32 * row));
    const GraphicsSet* g = Machine->gfx[0];
    // The low 12 bits are the code, the top 4 the colour, placed in colours 16 to 31 above the
    // foreground's 0 to 15. Word 0x3005 with bank bit 1 gives code 5 + 4096 = 4101 and colour 19.
    tile_info_set(g, reduce(g, (w & 0x0FFFu) + 4096u * (ddragon3_bg_tilebase & 1u)), (w >> 12) + 16u);
    tile_info.flags = 0;
}

void ddragon3_get_fg_tile_info(int col, int row) {
    const uint32_t at = 4u * uint32_t(col + 32 * row);
    const uint16_t a = word_ram_get(ddragon3_fgvideoram, FG_BYTES, at), t = word_ram_get(ddragon3_fgvideoram, FG_BYTES, at + 2);
    const GraphicsSet* g = Machine->gfx[0];
    tile_info_set(g, reduce(g, t & 0x1FFFu), a & 0x0Fu);
    tile_info.flags = (a & 0x40) ? TILE_FLIPX : 0;
}

uint16_t sprite_word(uint32_t entry, uint32_t k) { return word_ram_get(spriteram, SPRITE_BYTES, 16 * entry + 2 * k); }

// Marks the pens that enabled sprites use, so that the palette step in prepare() provides them.
// Positions are not looked at, so a sprite outside the visible area counts too.
void mark_sprite_colours() {
    if (!colors_in_use) return;
    const GraphicsSet* g = Machine->gfx[1];
    if (!g || g->total_elements <= 0) return;
    // One bit mask of used pens per colour, gathered over all entries first so that each pen is
    // marked once. Without pen_usage data a tile counts as using every pen.
    uint32_t masks[16] = {};
    for (uint32_t e = 0; e < 256; e++) {
        const uint16_t attr = sprite_word(e, 1);
        if (!(attr & 1)) continue;
        const uint32_t code = (sprite_word(e, 3) & 0xFFu) << 8 | (sprite_word(e, 2) & 0xFFu);
        const uint32_t count = ((attr >> 5) & 7u) + 1;
        for (uint32_t i = 0; i < count; i++)
            masks[sprite_word(e, 4) & 15] |= g->pen_usage ? g->pen_usage[reduce(g, code + i)] : ~0u;
    }
    const int base = Machine->drv->gfxdecodeinfo[1].color_codes_start, total = Machine->drv->total_colors;
    for (int c = 0; c < 16; c++)
        for (int p = 1; p < 16; p++)
            if ((masks[c] >> p) & 1 && base + 16 * c + p < total)
                colors_in_use[base + 16 * c + p] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
}

void draw_sprites(Bitmap* bitmap) {
    const GraphicsSet* g = Machine->gfx[1];
    if (!g) return;
    for (uint32_t e = 0; e < 256; e++) {
        const uint16_t attr = sprite_word(e, 1);
        if (!(attr & 1)) continue;
        int x = (sprite_word(e, 5) & 0xFF) + ((attr & 4) ? 256 : 0);
        // The nine-bit x wraps at 384, which lets a sprite slide in from the left: 0x1F0 = 496
        // becomes -16, and the range is -128 to 383.
        if (x >= 384) x -= 512;
        const int y = ((attr & 2) ? 495 : 240) - (sprite_word(e, 0) & 0xFF);
        const uint32_t code = (sprite_word(e, 3) & 0xFFu) << 8 | (sprite_word(e, 2) & 0xFFu);
        // Three attribute bits give one to eight tiles. The first code sits at y and each
        // following one 16 pixels higher; vertical flip turns the tiles themselves but not their
        // order.
        const uint32_t count = ((attr >> 5) & 7u) + 1;
        for (uint32_t i = 0; i < count; i++)
            drawgfx(bitmap, g, (code + i) & 0xFFFF, sprite_word(e, 4) & 15u, (attr >> 4) & 1, (attr >> 3) & 1, x,
                    y - 16 * int(i), &Machine->drv->visible_area, TRANSPARENCY_ONE_PEN, 0);
    }
}

// Brings both tilemaps up to date, in a fixed order: bank and scrolls, tile fetch, palette, then
// painting. Fetching before the bank check would use stale tiles, and painting before the palette
// step would use old pens.
void prepare() {
    // The bank is part of each background code but not of the RAM, so no RAM write invalidates the
    // tiles when it changes.
    if (ddragon3_bg_tilebase != last_bank) {
        last_bank = ddragon3_bg_tilebase;
        tilemap_invalidate_all_tiles(ddragon3_bg_tilemap);
    }
    tilemap_change_scrolly(ddragon3_bg_tilemap, 0, ddragon3_bg_scrolly);
    tilemap_change_scrollx(ddragon3_bg_tilemap, 0, ddragon3_bg_scrollx);
    tilemap_change_scrolly(ddragon3_fg_tilemap, 0, ddragon3_fg_scrolly);
    tilemap_change_scrollx(ddragon3_fg_tilemap, 0, ddragon3_fg_scrollx);
    tilemap_fetch_tiles(ddragon3_bg_tilemap);
    tilemap_fetch_tiles(ddragon3_fg_tilemap);
    palette_reset_used_colors();
    // The sprites' marks are added after the reset and before palette_apply_changes, which works
    // from them.
    mark_sprite_colours();
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(ddragon3_bg_tilemap);
    tilemap_paint_tiles(ddragon3_fg_tilemap);
}

uint32_t port(int n) { return read_input_port(n) & 0xFFFF; }

}  // namespace

// The first interrupt of a frame's loop is level 6, the later ones level 5.
int32_t ddragon3_interrupt() { return interrupt_loop_index() == 0 ? 6 : 5; }

uint32_t ddragon3_io_r(uint32_t offset) {
    switch (offset) {
        case 0: return port(0);
        case 2: return port(1);
        case 4: return port(2);
        case 6: return port(3);
        default:
            logerror("INPUT 1800[%02x] \n", offset);
            return 0xFFFF;
    }
}

// Port 4 bits 6-7 ("Flip Screen" and an unused switch) would land above the
// CPU's 16 bits at offset 0: the game never sees them.
uint32_t ddrago3b_io_r(uint32_t offset) {
    switch (offset) {
        case 0: return (port(0) + 256 * (port(3) & 0x0F)) & 0xFFFF;
        case 2: return (port(1) + 256 * (port(4) & 0x3F)) & 0xFFFF;
        case 4: return (port(2) + 256 * (port(5) & 0x3F)) & 0xFFFF;
        // Offset 4 carries the lower six bits of port 5, and its top two come back here in bits 8
        // and 9: 0xC0 * 4 = 0x300.
        case 6: return (port(5) & 0xC0) * 4;
        default: return 0xFFFF;
    }
}

// Differs from ddrago3b_io_r at offset 6 alone, where the two port 5 bits appear in bits 14 and
// 15: 0xC0 * 256 = 0xC000.
uint32_t ctribe_io_r(uint32_t offset) {
    if (offset == 6) return (port(5) & 0xC0) * 256;
    return ddrago3b_io_r(offset);
}

void ddragon3_io_w(uint32_t offset, uint32_t data) {
    const uint32_t reg = offset / 2;
    // The register is merged before the switch, so the cases below act on the complete word even
    // after a byte write. Registers beyond the eight are only logged.
    if (reg < 8) ddragon3_io_reg[reg] = masked(ddragon3_io_reg[reg], data);
    switch (offset) {
        case 0: ddragon3_vreg = ddragon3_io_reg[0]; break;
        case 2:
            // The latch is written before the NMI is raised, so the sound CPU's handler reads the
            // new command.
            write_sound_latch1_w(0, ddragon3_io_reg[1] & 0xFF);
            raise_cpu_interrupt(1, z80_core_ops.nmi_int_code);
            break;
        case 4:
        case 6:
        case 8: break;
        default: logerror("OUTPUT 1400[%02x] %08x, pc=%06x \n", offset, data, active_cpu_pc()); break;
    }
}

void ddragon3_scroll_w(uint32_t offset, uint32_t data) {
    switch (offset) {
        case 0: ddragon3_fg_scrollx = static_cast<uint16_t>(data); break;
        case 2: ddragon3_fg_scrolly = static_cast<uint16_t>(data); break;
        case 4: ddragon3_bg_scrollx = static_cast<uint16_t>(data); break;
        case 6: ddragon3_bg_scrolly = static_cast<uint16_t>(data); break;
        // Nine bits are kept, though bit 0 alone selects tiles. The layer is refetched in
        // prepare(), not here, so several bank writes within a frame cost one refetch.
        case 12: ddragon3_bg_tilebase = masked(ddragon3_bg_tilebase, data) & 0x1FF; break;
        default: logerror("OUTPUT c00[%02x] %02x \n", offset, data); break;
    }
}

uint32_t ddragon3_bgvideoram_r(uint32_t offset) { return word_ram_get(ddragon3_bgvideoram, BG_BYTES, offset); }
// Odd offsets are rounded down to their word, and a write that changes nothing returns before the
// tile is invalidated. Offset 0x46 is cell 35, so column 3 of row 1.
void ddragon3_bgvideoram_w(uint32_t offset, uint32_t data) {
    offset &= ~1u;
    if (!ddragon3_bgvideoram || offset + 2 > BG_BYTES) return;
    const uint16_t old = word_ram_get(ddragon3_bgvideoram, BG_BYTES, offset), v = masked(old, data);
    if (v == old) return;
    std::memcpy(ddragon3_bgvideoram + offset, &v, 2);
    const int cell = int(offset / 2);
    if (ddragon3_bg_tilemap) tilemap_invalidate_tile(ddragon3_bg_tilemap, cell & 31, cell >> 5);
}

uint32_t ddragon3_fgvideoram_r(uint32_t offset) { return word_ram_get(ddragon3_fgvideoram, FG_BYTES, offset); }
void ddragon3_fgvideoram_w(uint32_t offset, uint32_t data) {
    offset &= ~1u;
    if (!ddragon3_fgvideoram || offset + 2 > FG_BYTES) return;
    const uint16_t old = word_ram_get(ddragon3_fgvideoram, FG_BYTES, offset), v = masked(old, data);
    if (v == old) return;
    std::memcpy(ddragon3_fgvideoram + offset, &v, 2);
    // A cell takes 4 bytes and a row 128, so either word of a cell refreshes the same tile:
    // offsets 0x84 and 0x86 both give column 1, row 1.
    if (ddragon3_fg_tilemap) tilemap_invalidate_tile(ddragon3_fg_tilemap, int((offset / 4) & 31), int(offset >> 7));
}

// Bit 0 chooses which 0x40000-byte half of the samples all voices of chip 0 read from.
void ddragon3_oki_bank_w(uint32_t, uint32_t data) { OKIM6295_set_voice_base(0, -1 /* every voice */, int32_t(data & 1) * 0x40000); }

void ddragon3_ym2151_irq(int32_t state) { drive_irq_line(1, 0, state ? LINE_ASSERT : LINE_CLEAR); }

// Returns 1 if either tilemap cannot be made. Clearing last_bank makes the first frame fetch the
// background afresh.
int32_t ddragon3_vh_start() {
    ddragon3_bg_tilebase = 0;
    last_bank = -1;
    ddragon3_bg_tilemap = tilemap_new(ddragon3_get_bg_tile_info, TILEMAP_OPAQUE, 16, 16, 32, 32);
    ddragon3_fg_tilemap = tilemap_new(ddragon3_get_fg_tile_info, TILEMAP_TRANSPARENT, 16, 16, 32, 32);
    if (!ddragon3_bg_tilemap || !ddragon3_fg_tilemap) return 1;
    ddragon3_fg_tilemap->transparent_pen = 0;
    return 0;
}

void ddragon3_video_update(Bitmap* bitmap, int32_t) {
    if (!ddragon3_bg_tilemap || !ddragon3_fg_tilemap) return;
    prepare();
    tilemap_copy_to_bitmap(bitmap, ddragon3_bg_tilemap, 0);
    // Bit 6 of the video control word is the priority switch: set, the sprites cover the
    // foreground; clear, the foreground covers the sprites.
    if (ddragon3_vreg & 0x40) {
        tilemap_copy_to_bitmap(bitmap, ddragon3_fg_tilemap, 0);
        draw_sprites(bitmap);
    } else {
        draw_sprites(bitmap);
        tilemap_copy_to_bitmap(bitmap, ddragon3_fg_tilemap, 0);
    }
}

// Ignores the priority bit: the sprites are on top in every frame.
void ctribe_video_update(Bitmap* bitmap, int32_t) {
    if (!ddragon3_bg_tilemap || !ddragon3_fg_tilemap) return;
    prepare();
    tilemap_copy_to_bitmap(bitmap, ddragon3_bg_tilemap, 0);
    tilemap_copy_to_bitmap(bitmap, ddragon3_fg_tilemap, 0);
    draw_sprites(bitmap);
}

// The tilemaps and last_bank are left alone; prepare() passes on the zeroed scrolls and notices a
// changed bank by itself.
void ddragon3_reset_state() {
    std::memset(ddragon3_io_reg, 0, sizeof ddragon3_io_reg);
    ddragon3_vreg = 0;
    ddragon3_fg_scrollx = ddragon3_fg_scrolly = ddragon3_bg_scrollx = ddragon3_bg_scrolly = 0;
    ddragon3_bg_tilebase = 0;
}
