/*
 * Handles the port writes and reads of a board with two balls and a crow over a 32-column tile
 * background, and draws its screen. The write handlers only record positions, pictures and
 * switches in the one shared bking2 state, and bking2_draw_screen reads them when a frame is
 * drawn. Tiles are cached in a temporary bitmap with the flip and palette bank already applied, so
 * a change of either marks every tile dirty. The position reads turn a ball's registers into a
 * tile address, with the hit register choosing the ball. Sound commands pass through a latch, with
 * an interrupt that can be switched off.
 */
#include "boardvideo/bking2.h"

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "video/drawgfx.h"
#include "video/generic.h"

Bking2State bking2;

void bking2_reset_for_test() { bking2 = Bking2State{}; }

namespace {

// Two's complement in 8 bits: 1 becomes 255, 0x30 becomes 0xD0 and 0 stays 0.
uint8_t negated(uint32_t data) { return static_cast<uint8_t>(-static_cast<int32_t>(data)); }

}  // namespace

void bking2_xld1_w(uint32_t, uint32_t data) { bking2.xld1 = negated(data); }
void bking2_yld1_w(uint32_t, uint32_t data) { bking2.yld1 = negated(data); }
void bking2_xld2_w(uint32_t, uint32_t data) { bking2.xld2 = negated(data); }
void bking2_yld2_w(uint32_t, uint32_t data) { bking2.yld2 = negated(data); }
void bking2_xld3_w(uint32_t, uint32_t data) { bking2.xld3 = negated(data); }
void bking2_yld3_w(uint32_t, uint32_t data) { bking2.yld3 = negated(data); }
void bking2_msk_w(uint32_t, uint32_t data) { bking2.msk = static_cast<uint8_t>(data); }

// Bit 0 reaches the coin lock inverted, bit 1 picks the player's controls, bit 2 flips the
// background and bits 4-7 choose the crow's picture.
void bking2_cont1_w(uint32_t, uint32_t data) {
    coin_slot_lock_all_w(0, ~data & 1);
    // Kept as 0 or 4, not 0 or 1; the drawing turns it into 0 or 1 before using it in sums.
    const int32_t flip = static_cast<int32_t>(data & 4);
    if (flip != bking2.flip) {
        bking2.flip = flip;
        generic_mark_all_dirty();
    }
    bking2.controller = static_cast<int32_t>(data & 2);
    bking2.crow_pic = static_cast<int32_t>((data >> 4) & 0x0F);
}

// Two 3-bit picture numbers: 0x1D selects picture 5 for the first ball and 3 for the second.
void bking2_cont2_w(uint32_t, uint32_t data) {
    bking2.ball1_pic = static_cast<int32_t>(data & 7);
    bking2.ball2_pic = static_cast<int32_t>((data >> 3) & 7);
    bking2.cont2_high = static_cast<uint8_t>(data & 0xC0);
}

void bking2_cont3_w(uint32_t, uint32_t data) {
    bking2.crow_flip = ~data & 1;
    const int32_t bank = static_cast<int32_t>((data >> 1) & 3);
    if (bank != bking2.palette_bank) {
        bking2.palette_bank = bank;
        generic_mark_all_dirty();
    }
    const int32_t mute = static_cast<int32_t>((data >> 3) & 1);
    // bking2_video_start leaves -1 here, which equals neither 0 nor 1, so the first write of a
    // game always sets the attenuation.
    if (mute != bking2.mute_bit) {
        bking2.mute_bit = mute;
        host_attenuation_set(mute ? -32 : 0);
    }
}

void bking2_hitclr_w(uint32_t, uint32_t data) { bking2.hit = static_cast<uint8_t>(data); }

// The data bits arrive in reverse order: 0x0B is latched as 0xD0. The latch is written before the
// interrupt is raised so that the handler finds the new command. While the interrupt is disabled
// the command is still latched, but enabling it later raises nothing for it.
void bking2_soundlatch_w(uint32_t, uint32_t data) {
    uint32_t reversed = 0;
    for (int i = 0; i < 8; i++)
        if (data & (1u << i)) reversed |= 0x80u >> i;
    write_sound_latch1_w(0, reversed);
    if (bking2.sndnmi_enable) raise_cpu_interrupt(1, z80_core_ops.nmi_int_code);
}

uint32_t bking2_track_x_r(uint32_t) { return read_input_port(bking2.controller ? 7 : 5); }
uint32_t bking2_track_y_r(uint32_t) { return read_input_port(bking2.controller ? 8 : 6); }

// Bit 2 of the hit register picks the second ball. Its tile address, 32 to a row plus 2, is read
// in three parts: x 0x40 and y 0x98 give 0x26A, so offset 0 returns 0xA0, offset 8 returns 0x60
// and offset 16 has 0x20 in bits 4-5.
uint32_t bking2_pos_r(uint32_t offset) {
    const bool ball2 = (bking2.hit & 4) != 0;
    const uint32_t x = ball2 ? bking2.xld2 : bking2.xld1, y = ball2 ? bking2.yld2 : bking2.yld1;
    const uint32_t a = (y >> 3) * 32 + (x >> 3) + 2;
    switch (offset) {
        case 0:
            return (a & 0x0F) << 4;
        case 8:
            return a & 0xF0;
        case 16: {
            const uint8_t* ram = memory_region_base(MEMREGION_CPU1);
            // Bits 6-7 of the third part come from a byte in the first CPU's memory region, or are
            // 0 if the region does not reach that far.
            const uint32_t byte = ram && memory_region_size(MEMREGION_CPU1) > 0x804C ? ram[0x804C] : 0;
            return ((a & 0x300) >> 4) | (byte & 0xC0);
        }
        default:
            return 0;
    }
}

// The read itself is the switch; the value returned is always 0.
uint32_t bking2_sndnmi_disable_r(uint32_t) {
    bking2.sndnmi_enable = 0;
    return 0;
}

void bking2_sndnmi_enable_w(uint32_t, uint32_t) { bking2.sndnmi_enable = 1; }

void bking2_portb_w(uint32_t, uint32_t data) {
    if (data & 0xFF) logerror("portB = %02x\n", data & 0xFF);
}

void bking2_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    for (int i = 0; i < 512; i++) {
        // Red and green have three bits weighted to add up to 255; blue has two and reaches 216.
        // Without a PROM all colours are black.
        const int b = color_prom ? color_prom[i] : 0;
        const auto bit = [b](int n) { return (b >> n) & 1; };
        *palette++ = static_cast<uint8_t>(146 * bit(0) + 70 * bit(1) + 39 * bit(2));
        *palette++ = static_cast<uint8_t>(146 * bit(3) + 70 * bit(4) + 39 * bit(5));
        *palette++ = static_cast<uint8_t>(146 * bit(6) + 70 * bit(7));
    }
    // Each of the four banks has 128 colours. Within one, the four groups of entries step by 1,
    // 32, 8 and 16, so each group varies index bits of its own: entry 43 (bank 2, pen 3 of the
    // second group) is colour 352.
    for (int c = 0; c < 4; c++) {
        for (int p = 0; p < 8; p++) colortable[c * 8 + p] = static_cast<uint16_t>(c * 128 + p);
        for (int p = 0; p < 4; p++) colortable[32 + c * 4 + p] = static_cast<uint16_t>(c * 128 + p * 32);
        for (int p = 0; p < 2; p++) {
            colortable[48 + c * 2 + p] = static_cast<uint16_t>(c * 128 + p * 8);
            colortable[56 + c * 2 + p] = static_cast<uint16_t>(c * 128 + p * 16);
        }
    }
}

int32_t bking2_video_start() {
    // The shell sets the master attenuation afresh for each game.
    bking2.mute_bit = -1;
    return generic_vh_start();
}

void bking2_draw_screen(Bitmap* bitmap, int32_t) {
    const ClipRect& visible = Machine->drv->visible_area;
    const int flip = bking2.flip ? 1 : 0;
    if (videoram && video_dirty_cells && video_temp_bitmap) {
        for (int offs = (videoram_size & ~1) - 2; offs >= 0; offs -= 2) {
            // A tile is a code byte and an attribute byte, and a change to either redraws it.
            if (!video_dirty_cells[offs] && !video_dirty_cells[offs + 1]) continue;
            video_dirty_cells[offs] = video_dirty_cells[offs + 1] = 0;
            const int n = offs / 2, col = n & 31, row = n >> 5;
            const uint8_t attr = videoram[offs + 1];
            // Attribute bits 0-1 extend the code: 0x25 with attribute 0x06 is tile 0x225, flipped
            // in x.
            const uint32_t code = ((attr << 8) & 0x3FFu) | videoram[offs];
            // Exclusive or, so a tile with its own flip bit set comes out unflipped on a flipped
            // screen.
            const int fx = ((attr >> 2) & 1) ^ flip, fy = ((attr >> 3) & 1) ^ flip;
            drawgfx(video_temp_bitmap, Machine->gfx[0], code, static_cast<uint32_t>(bking2.palette_bank), fx, fy,
                    8 * (flip ? 31 - col : col), 8 * (flip ? 31 - row : row), &visible, TRANSPARENCY_OPAQUE, 0);
        }
        bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    }
    const uint32_t colour = static_cast<uint32_t>(bking2.palette_bank);
    // The balls go at their registers as stored; the flip switch affects only the tiles.
    drawgfx(bitmap, Machine->gfx[2], static_cast<uint32_t>(bking2.ball1_pic), colour, 0, 0, bking2.xld1, bking2.yld1,
            &visible, TRANSPARENCY_ONE_PEN, 0);
    drawgfx(bitmap, Machine->gfx[3], static_cast<uint32_t>(bking2.ball2_pic), colour, 0, 0, bking2.xld2, bking2.yld2,
            &visible, TRANSPARENCY_ONE_PEN, 0);
    const int cf = bking2.crow_flip;
    // Unflipped, the subtraction undoes the negation: a written 0x30 is stored as 0xD0 and drawn
    // at 0x30. Flipped, the same value gives 0xC0, the mirrored place for a 16-pixel picture.
    const int x = cf ? bking2.xld3 - 16 : 256 - bking2.xld3, y = cf ? bking2.yld3 - 16 : 256 - bking2.yld3;
    drawgfx(bitmap, Machine->gfx[1], static_cast<uint32_t>(bking2.crow_pic), colour, cf, cf, x, y, &visible,
            TRANSPARENCY_ONE_PEN, 0);
}
