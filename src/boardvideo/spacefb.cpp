// Space Firebird video and latches. Every frame the screen is cleared and
// the chosen bank's 128 objects drawn in list order: bullets (type bit 5)
// from the small set with pen 0 transparent, sprites (type bit 6) opaque.
#include "boardvideo/spacefb.h"

#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/dac.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"

// Holds two latches written by the main CPU: one steers drawing, the other is read bit by bit by
// the sound CPU. Each video update rebuilds the picture from object RAM, so nothing is cached
// between frames.
SpacefbState spacefb;

void spacefb_reset_for_test() { spacefb = SpacefbState{}; }

// The values are Z80 restart opcodes: 0xCF is RST 08h and 0xD7 is RST 10h.
int32_t spacefb_interrupt() { return interrupt_loop_index() != 0 ? 0xCF : 0xD7; }

void spacefb_video_control_w(uint32_t, uint32_t data) { spacefb.video_control = static_cast<uint8_t>(data); }

void spacefb_port_1_w(uint32_t, uint32_t data) {
    // Latched before the interrupt is raised, so the sound CPU reads the new value. A clear bit 1
    // is what triggers it.
    spacefb.sound_latch = static_cast<uint8_t>(data);
    if (!(data & 0x02)) raise_cpu_interrupt(1, 1);  // the I8035's external interrupt
}

void spacefb_port_2_w(uint32_t, uint32_t data) { logerror("Port #2 = %02d\n", data); }

// Moves latch bits 3 and 4 to port bits 4 and 5.
uint32_t spacefb_sh_p2_r(uint32_t) { return (spacefb.sound_latch & 0x18u) << 1; }
uint32_t spacefb_sh_t0_r(uint32_t) { return spacefb.sound_latch & 0x20u; }
uint32_t spacefb_sh_t1_r(uint32_t) { return spacefb.sound_latch & 0x04u; }
void spacefb_dac_w(uint32_t, uint32_t data) { DAC_write_8bit_unipolar(0, static_cast<int32_t>(data)); }

void spacefb_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    for (int i = 0; i < 32; i++) {
        const uint8_t p = prom[i];
        // Blue has only two PROM bits, so the smallest weight is added when either is set: the
        // levels are 0, 104, 184 and 255.
        const int b6 = (p >> 6) & 1, b7 = (p >> 7) & 1;
        palette[3 * i + 0] = static_cast<uint8_t>(33 * (p & 1) + 71 * ((p >> 1) & 1) + 151 * ((p >> 2) & 1));
        palette[3 * i + 1] = static_cast<uint8_t>(33 * ((p >> 3) & 1) + 71 * ((p >> 4) & 1) + 151 * ((p >> 5) & 1));
        palette[3 * i + 2] = static_cast<uint8_t>(33 * (b6 | b7) + 71 * b6 + 151 * b7);
    }
    // The first pen of every group of four maps to colour 0.
    for (int j = 0; j < 32; j++) colortable[j] = static_cast<uint16_t>((j & 3) == 0 ? 0 : j);
}

void spacefb_video_update(Bitmap* bitmap, int32_t) {
    if (!Machine->pens) return;
    const ClipRect& visible = Machine->drv->visible_area;
    bitmap_paint_rect(bitmap, Machine->pens[0], &visible);
    // Object RAM is four pages of 256 bytes (x, y, picture, type), each holding both banks of 128.
    if (!videoram || videoram_size < 0x400 || !Machine->gfx[0] || !Machine->gfx[1]) return;
    const uint8_t v = spacefb.video_control;
    const int bank = (v & 0x20) ? 128 : 0;
    const int f = v & 1;
    for (int n = 0; n < 128; n++) {
        const int o = bank + n;
        const uint8_t t = videoram[0x300 + o];
        if (!t) continue;
        // The type's low two bits are inverted and control bit 6 supplies bit 2: control 0x40 with
        // type 0x21 gives colour 6.
        const uint32_t colour = ((((v >> 6) << 2) & 7) | (~t & 3)) & 7;
        const int x = videoram[o], y = videoram[0x100 + o], k = videoram[0x200 + o];
        // Bit 5 wins if both type bits are set, and a type with neither draws nothing. Bullets and
        // sprites have different offsets, and so do the flipped positions: a bullet at x 100 is
        // drawn at 155, or at 105 when flipped.
        if (t & 0x20)
            drawgfx(bitmap, Machine->gfx[1], k & 0x3F, colour, f, f, f ? x + 5 : 255 - x, f ? 252 - y : y, &visible,
                    TRANSPARENCY_ONE_PEN, 0);
        else if (t & 0x40)
            drawgfx(bitmap, Machine->gfx[0], 255 - k, colour, f, f, f ? x + 1 : 255 - x, f ? 253 - y : y - 5, &visible,
                    TRANSPARENCY_OPAQUE, 0);
    }
}
