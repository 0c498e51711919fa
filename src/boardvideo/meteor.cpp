/*
 * Redraws a character layer in full on every update and carries sound commands to three SN76496
 * chips. A control write can interrupt CPU 1; that sound CPU leaves a data byte on P1, then writes
 * P2 to pass it to the chips whose strobe bits are low. The port latches live in one shared
 * struct, so P1 has to be written before P2.
 */
#include "boardvideo/meteor.h"

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/random.h"
#include "soundchips/sn76496.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"

MeteorState meteor;
uint8_t* meteor_colorram = nullptr;
uint8_t* meteor_scrollram = nullptr;

void meteor_reset_for_test() { meteor = MeteorState{}; }

// The 8085A takes 8 as its RST 7.5 request.
int32_t meteor_interrupt() { return 8; }

// A falling edge of bit 3 interrupts the sound CPU.
void meteor_sound_control_w(uint32_t, uint32_t data) {
    // The old control byte must still be in place for this test, so the store follows it: 0x08
    // then 0x00 interrupts, a second 0x00 does not.
    if ((meteor.control & 0x08) && !(data & 0x08)) raise_cpu_interrupt(1, i8035_core_ops.irq_int_code);
    meteor.control = static_cast<uint8_t>(data);
}

void meteor_p1_w(uint32_t, uint32_t data) { meteor.p1 = static_cast<uint8_t>(data); }

// P2 bits 6, 5 and 4, each active low, strobe the P1 byte into chips 0-2.
void meteor_p2_w(uint32_t, uint32_t data) {
    meteor.p2 = static_cast<uint8_t>(data);
    // Levels count, not edges: 0x30 sends P1 to chip 0 alone, and writing 0x30 again sends it
    // again.
    if (!(data & 0x40)) SN76496_data_0_w(0, meteor.p1);
    if (!(data & 0x20)) SN76496_data_1_w(0, meteor.p1);
    if (!(data & 0x10)) SN76496_data_2_w(0, meteor.p1);
}

uint32_t meteor_p2_r(uint32_t) { return meteor.p2; }
uint32_t meteor_t0_r(uint32_t) { return static_cast<uint32_t>(vorn_rand()) & 1; }

void meteor_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    static constexpr uint8_t rgb[8][3] = {{0, 0, 0},     {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                          {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    for (int i = 0; i < 8; i++)
        for (int c = 0; c < 3; c++) palette[3 * i + c] = rgb[i][c];
    // Pen 0 maps to black in every row; row k = 3 reads 0, 4, 5, 6, 7, 0, 1, 2.
    for (int k = 0; k < 8; k++)
        for (int p = 0; p < 8; p++) colortable[8 * k + p] = static_cast<uint16_t>(p == 0 ? 0 : (k + p) & 7);
}

void meteor_video_update(Bitmap* bitmap, int32_t) {
    if (!videoram || !meteor_colorram || !meteor_scrollram) return;
    const ClipRect* clip = &Machine->drv->visible_area;
    bitmap_paint_rect(bitmap, Machine->pens[0], clip);
    const GraphicsSet* g = Machine->gfx[0];
    if (!g) return;
    for (int i = 0; i < 1024 && i < videoram_size; i++) {
        const uint8_t s = meteor_scrollram[i], a = meteor_colorram[i];
        // Scroll byte 0x35 moves its cell 3 pixels right and 5 up. Attribute bits 4-6 are
        // inverted, so 0x70 selects colour 0.
        drawgfx(bitmap, g, ((a & 1u) << 8) | videoram[i], ((a >> 4) & 7) ^ 7, 0, 0, (i & 31) * 8 + (s >> 4),
                (i >> 5) * 8 - (s & 0x0F), clip, TRANSPARENCY_ONE_PEN, 0);
    }
}
