// The Double Dragon boards: see the header.
#include "boardvideo/ddragon.h"

#include <cstdlib>
#include <cstring>

#include "boardlogic/capbank.h"
#include "core/cpuexec.h"
#include "core/cpuintrf.h"
#include "core/cpuint.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"

// Register writes land in the globals below, and each frame is drawn from them and from the RAM
// pointers. A background write only marks its cell dirty; ddragon_video_update later redraws the
// marked cells into video_temp_bitmap and copies that, scrolled, beneath the sprites and text. The
// two machine inits pick the interrupt kinds and the sprite layout which the shared handlers then
// use, so the one matching the board has to run first. ddragon_sub_cpu_busy carries the handshake
// between the main CPU and CPU 1: 0x10 means idle, 0 means claimed.
uint8_t* ddragon_shared_ram = nullptr;
uint8_t* ddragon_bgvideoram = nullptr;
uint8_t* ddragon_scrollx_lo = nullptr;
uint8_t* ddragon_scrolly_lo = nullptr;
int32_t ddragon_scrollx_hi = 0, ddragon_scrolly_hi = 0;
int32_t ddragon_sub_cpu_busy = 0x10;
int32_t ddragon_sprite_format = 0;
int32_t ddragon_sub_irq_kind = 4, ddragon_sound_irq_kind = 1, ddragon_ym_irq_line = 1;
int32_t ddragon_adpcm_start[2] = {0, 0}, ddragon_adpcm_end[2] = {0, 0};

namespace {

constexpr int BG_CELLS = 1024;

// Redraws just the cells whose dirty flag is set, clearing each flag on the way, so a frame with
// no background change costs a single scrolled copy.
void draw_background(Bitmap* bitmap) {
    Bitmap* bg = video_temp_bitmap;
    if (!bg || !video_dirty_cells || !ddragon_bgvideoram) return;
    for (int j = 0; j < BG_CELLS; j++) {
        if (!video_dirty_cells[j]) continue;
        video_dirty_cells[j] = 0;
        const uint8_t a = ddragon_bgvideoram[2 * j], n = ddragon_bgvideoram[2 * j + 1];
        // The RAM is ordered as four 16 x 16 cell quadrants: bit 8 of the index moves right by 256
        // pixels and bit 9 down by 256. Cell 0x123 therefore lands at x = 3 * 16 + 256 = 304, y =
        // 2 * 16 = 32.
        const int x = (j & 0x0F) * 16 + ((j & 0x100) ? 256 : 0);
        const int y = ((j >> 4) & 0x0F) * 16 + ((j & 0x200) ? 256 : 0);
        drawgfx(bg, Machine->gfx[2], (a & 7u) * 256 + n, (a >> 3) & 7u, (a >> 6) & 1, (a >> 7) & 1, x, y, nullptr,
                TRANSPARENCY_OPAQUE, 0);
    }
    // The low byte comes from the mapped register and the 0 or 256 from ddragon_bankswitch_w. The
    // sum is negated because the copy takes the position of the bitmap, which moves against the
    // view.
    const int sx = -((ddragon_scrollx_lo ? *ddragon_scrollx_lo : 0) + ddragon_scrollx_hi);
    const int sy = -((ddragon_scrolly_lo ? *ddragon_scrolly_lo : 0) + ddragon_scrolly_hi);
    bitmap_blit_scrolled(bitmap, bg, 1, &sx, 1, &sy, &Machine->drv->visible_area, TRANSPARENCY_OPAQUE, 0);
}

// Entries are drawn in list order, so a later sprite covers an earlier one. The list starts 0x800
// bytes into the shared RAM, five bytes an entry, and attribute bit 7 enables the entry.
void draw_sprites(Bitmap* bitmap) {
    if (!ddragon_shared_ram) return;
    const ClipRect& clip = Machine->drv->visible_area;
    const GraphicsSet* gfx = Machine->gfx[1];
    for (int n = 0; n < 64; n++) {
        const uint8_t* e = ddragon_shared_ram + 0x800 + 5 * n;
        const uint8_t attr = e[1];
        if (!(attr & 0x80)) continue;
        // Positions count back from 240, and the attribute's low bits supply a ninth bit: a
        // position byte of 0xF0 gives 0, or 256 with the bit set.
        const int sx = 240 - e[4] + ((attr & 2) ? 256 : 0);
        const int sy = 240 - e[0] + ((attr & 1) ? 256 : 0);
        const int size = (attr >> 4) & 3;
        const int flipx = (attr >> 3) & 1, flipy = (attr >> 2) & 1;
        uint32_t colour, code;
        // The formats split byte 2 differently. With e[2] = 0x35 and e[3] = 0x10, format 0 gives
        // colour 3 and code 0x510, the other colour 1 and code 0x1510.
        if (ddragon_sprite_format == 0) {
            colour = (e[2] >> 4) & 7u;
            code = (e[2] & 0x0Fu) * 256 + e[3];
        } else {
            colour = e[2] >> 5;
            code = (e[2] & 0x1Fu) * 256 + e[3];
        }
        const auto part = [&](uint32_t c, int x, int y) {
            drawgfx(bitmap, gfx, c, colour, flipx, flipy, x, y, &clip, TRANSPARENCY_ONE_PEN, 0);
        };
        // Bit 0 of the size adds a tile above and bit 1 a tile to the left, so (sx, sy) stays the
        // bottom right tile. Codes run down the left column first, then down the right.
        switch (size) {
            case 0: part(code, sx, sy); break;
            case 1:
                part(code, sx, sy - 16);
                part(code + 1, sx, sy);
                break;
            case 2:
                part(code, sx - 16, sy);
                part(code + 2, sx, sy);
                break;
            default:
                part(code, sx - 16, sy - 16);
                part(code + 1, sx - 16, sy);
                part(code + 2, sx, sy - 16);
                part(code + 3, sx, sy);
                break;
        }
    }
}

// Code 0 is skipped as an empty cell, whatever its colour bits. The loop also stops at
// videoram_size, so a smaller RAM is not read past its end.
void draw_text(Bitmap* bitmap) {
    if (!videoram) return;
    for (int i = 0; i < 1024 && 2 * i + 1 < videoram_size; i++) {
        const uint8_t a = videoram[2 * i], n = videoram[2 * i + 1];
        const uint32_t code = (a & 7u) * 256 + n;
        if (!code) continue;
        drawgfx(bitmap, Machine->gfx[0], code, a >> 5, 0, 0, (i & 31) * 8, (i >> 5) * 8, nullptr,
                TRANSPARENCY_ONE_PEN, 0);
    }
}

}  // namespace

void ddragon_machine_init() {
    ddragon_sub_irq_kind = 4;
    ddragon_sound_irq_kind = 1;
    ddragon_ym_irq_line = 1;
    ddragon_sprite_format = 0;
    ddragon_sub_cpu_busy = 0x10;
}

// ddragon_interrupt and the memory handlers serve both boards; these values are what differs
// between them.
void ddragon2_machine_init() {
    ddragon_sub_irq_kind = -2;  // the Z80 NMI
    ddragon_sound_irq_kind = -2;
    ddragon_ym_irq_line = 0;
    ddragon_sprite_format = 1;
    ddragon_sub_cpu_busy = 0x10;
}

// A FIRQ held until taken and an NMI pulse each frame.
int32_t ddragon_interrupt() {
    drive_irq_line(0, 1, LINE_HOLD);
    drive_nmi_line(0, LINE_PULSE);
    return 0;
}

uint32_t ddragon_shared_ram_r(uint32_t offset) {
    return ddragon_shared_ram && offset < 0x1000 ? ddragon_shared_ram[offset] : 0xFF;
}

// The sub CPU reports itself idle again by writing offset 0.
void ddragon_shared_ram_w(uint32_t offset, uint32_t data) {
    // Accesses beyond the 4 KB are dropped here, as the read handler answers them with 0xFF.
    if (!ddragon_shared_ram || offset >= 0x1000) return;
    // Only CPU 1 can release the flag; a main CPU write to offset 0 just stores its byte. The byte
    // written by CPU 1 is stored as well.
    if (active_cpu_num() == 1 && offset == 0) ddragon_sub_cpu_busy = 0x10;
    ddragon_shared_ram[offset] = static_cast<uint8_t>(data);
}

// The flag is ORed over the port, so bit 4 reads 1 while the sub CPU is idle and shows the port's
// own bit while it is claimed.
uint32_t ddragon_port4_busy_r(uint32_t) { return read_input_port(4) | static_cast<uint32_t>(ddragon_sub_cpu_busy); }

// One byte holds the scroll high bits (0 and 1), the sub CPU control (bit 4) and the ROM bank
// (bits 5 to 7). A value of 0x60 picks bank 3, at 0x10000 + 3 * 0x4000 = 0x1C000.
void ddragon_bankswitch_w(uint32_t, uint32_t data) {
    ddragon_scrollx_hi = (data & 1) ? 256 : 0;
    ddragon_scrolly_hi = (data & 2) ? 256 : 0;
    // Starting the sub CPU takes two writes: one with bit 4 set claims it, the next with bit 4
    // clear raises its interrupt. Until CPU 1 writes offset 0 the flag stays 0, and further writes
    // with bit 4 clear raise it again.
    if (data & 0x10)
        ddragon_sub_cpu_busy = 0;
    else if (ddragon_sub_cpu_busy == 0)
        raise_cpu_interrupt(1, ddragon_sub_irq_kind);
    // Banks 6 and 7 lie past the region: they read as 0xFF.
    capcom_rom_bank(1, MEMREGION_CPU1, 0x10000 + ((data >> 5) & 7) * 0x4000, 0x4000);
}

void ddragon_sound_command_w(uint32_t offset, uint32_t data) {
    // The latch is filled before the interrupt so that the sound program finds the new command
    // when it responds.
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(2, ddragon_sound_irq_kind);
}

void ddragon_forced_irq_w(uint32_t, uint32_t) { raise_cpu_interrupt(0, 1); }

void ddragon_ym2151_irq(int32_t state) { drive_irq_line(2, ddragon_ym_irq_line, state ? LINE_ASSERT : LINE_CLEAR); }

// A set bit is an idle voice, as the sound program reads it: with its bit
// set it starts a sample at once, with it clear it weighs the new sample
// against the playing one.
uint32_t ddragon_adpcm_status_r(uint32_t) {
    return static_cast<uint32_t>((ADPCM_playing(0) ? 0 : 1) | (ADPCM_playing(1) ? 0 : 2));
}

// Registers (offset >> 1): 0 plays, 1 the end, 2 the start, 3 stops. Positions
// count 512-byte units of the channel's 64 KB; an end below the start gives a
// negative length, which the player takes as nothing to play.
void ddragon_adpcm_w(uint32_t offset, uint32_t data) {
    const int channel = static_cast<int>(offset & 1);
    switch ((offset >> 1) & 3) {
        case 0:
            // Start 2 and end 5 on channel 1 play from 0x10000 + 2 * 512 = 0x10400 with length 3 *
            // 1024 = 3072; the length has two units per byte, the position one.
            ADPCM_play_range(channel, channel * 0x10000 + ddragon_adpcm_start[channel] * 512,
                             (ddragon_adpcm_end[channel] - ddragon_adpcm_start[channel]) * 1024);
            break;
        case 1: ddragon_adpcm_end[channel] = static_cast<int32_t>(data & 0x7F); break;
        case 2: ddragon_adpcm_start[channel] = static_cast<int32_t>(data & 0x7F); break;
        default: ADPCM_stop(channel); break;  // 0x3806/0x3807: stop the voice
    }
}

void ddragon_bgvideoram_w(uint32_t offset, uint32_t data) {
    // Rewriting the same value leaves the cell clean, which saves a redraw. Both bytes of a cell
    // share the flag at offset / 2.
    if (!ddragon_bgvideoram || offset >= 0x800 || ddragon_bgvideoram[offset] == (data & 0xFF)) return;
    ddragon_bgvideoram[offset] = static_cast<uint8_t>(data);
    if (video_dirty_cells) video_dirty_cells[offset / 2] = 1;
}

int32_t ddragon_vh_start() {
    // The scroll's high bits restart with the machine, as its RAM does.
    ddragon_scrollx_hi = ddragon_scrolly_hi = 0;
    video_dirty_cells = static_cast<uint8_t*>(std::malloc(BG_CELLS));
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    video_temp_bitmap = host_bitmap_alloc(2 * Machine->drv->screen_width, 2 * Machine->drv->screen_height, depth);
    // If either allocation fails, ddragon_vh_stop releases the other and nulls both pointers, and
    // the return value 1 reports the failure.
    if (!video_dirty_cells || !video_temp_bitmap) {
        ddragon_vh_stop();
        return 1;
    }
    // The new bitmap holds no tiles yet, so each cell starts dirty.
    std::memset(video_dirty_cells, 1, BG_CELLS);
    return 0;
}

void ddragon_vh_stop() {
    std::free(video_dirty_cells);
    video_dirty_cells = nullptr;
    host_bitmap_free(video_temp_bitmap);
    video_temp_bitmap = nullptr;
}

void ddragon_video_update(Bitmap* bitmap, int32_t) {
    // The cached bitmap was drawn with the old pens, so a palette change dirties the whole
    // background. This has to come before draw_background, which consumes the flags.
    if (palette_apply_changes() && video_dirty_cells) std::memset(video_dirty_cells, 1, BG_CELLS);
    draw_background(bitmap);
    draw_sprites(bitmap);
    draw_text(bitmap);
}
