/*
 * Builds what a Juno First test machine runs: three small CPU programs, the blitter pictures and
 * the register writes of a blit. The program builders return plain byte vectors, and
 * junofrst_images lays the ones it is given into the CPU regions of the set that tutankhm_images
 * makes. The pictures come from junofrst_image_byte, so a test can work out expected pixels with
 * the same function that filled the ROM.
 */
#include "junofrst_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "mcs48_emitter.h"
#include "rc_filter_checks.h"
#include "z80_emitter.h"

namespace vt {

uint8_t junofrst_image_byte(int image, int row, int x) {
    switch (image) {
        case 1: return 0xFF;
        case 2:  // a frame of pen 0x9 on the left, 0x3 on the right, zero bytes inside
            if (row == 0 || row == 15) return 0x93;
            return x == 0 ? 0x90 : x == 7 ? 0x03 : 0x00;
        case 3: return static_cast<uint8_t>(row * 16 + x * 2 + 1);  // nibbles (row, 2x + 1)
        default: return 0;
    }
}

std::vector<M6809Step> junofrst_blit(uint32_t d, uint32_t s, bool copy, bool extra) {
    // Offsets sit one bit up in the registers, so they must stay below 0x8000. A copy from image 3
    // (s = 384) gives sr = 0x301: 0x03 to 0x8072, 0x01 to 0x8073. Bit 1 of sr is also the lowest
    // bit of s, so extra changes the source word only when s is even.
    const uint32_t dr = d << 1 | (extra ? 1 : 0), sr = s << 1 | (copy ? 1 : 0) | (extra ? 2 : 0);
    return {step_write(0x8070, static_cast<uint8_t>(dr >> 8)), step_write(0x8071, static_cast<uint8_t>(dr)),
            step_write(0x8072, static_cast<uint8_t>(sr >> 8)), step_write(0x8073, static_cast<uint8_t>(sr))};
}

std::vector<uint8_t> junofrst_sound_program() {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x2400);
    z.im(1);
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.ld_a_mem(JUNO_IRQ_COUNT);
    z.byte(0x3C);  // INC A
    z.ld_mem_a(JUNO_IRQ_COUNT);
    z.ld_a_mem(0x3000);
    z.ld_mem_a(JUNO_LATCH_COPY);
    z.pop_af();
    z.ei();
    z.reti();

    z.org(0x100);
    z.label("main");
    // B = 0 means 256 DJNZ passes, so a round takes 3,346 cycles and 20 rounds about 66,900. The
    // jump offsets are literal bytes: an instruction added inside the loop needs a new 0xF9.
    z.byte(0x16), z.byte(20);  // LD D, 20
    z.label("wait");
    z.byte(0x06), z.byte(0);     // LD B, 0
    z.byte(0x10), z.byte(0xFE);  // DJNZ $
    z.byte(0x15);                // DEC D
    z.byte(0x20), z.byte(0xF9);  // JR NZ, wait
    // Register 14 is the AY's port A, selected once for all 20 reads. Interrupts stay off until
    // the reads are done, or the routine at 0x38 would stretch their spacing.
    z.ld_a_n(14);
    z.ld_mem_a(0x4000);
    // 13 + 13 + 7 + (36 x 13 - 5) + 4 x 4 = 512 cycles per read.
    for (int k = 0; k < 20; k++) {
        z.ld_a_mem(0x4001);
        z.ld_mem_a(static_cast<uint16_t>(JUNO_PORT_A_READS + k));
        z.byte(0x06), z.byte(36);
        z.byte(0x10), z.byte(0xFE);
        for (int i = 0; i < 4; i++) z.nop();
    }
    z.ei();
    z.label("loop");
    z.ld_mem_a(0x6000);
    z.byte(0x06), z.byte(75);
    z.byte(0x10), z.byte(0xFE);
    z.jr("loop");
    return z.image();
}

std::vector<uint8_t> junofrst_filter_program(int channel, uint16_t period, uint8_t filters) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x2400);
    for (const auto& [reg, value] : ay_filtered_tone_registers(channel, period, filters)) {
        z.ld_a_n(reg);
        z.ld_mem_a(0x4000);
        z.ld_a_n(value);
        z.ld_mem_a(0x4002);
    }
    z.label("end");
    z.halt();
    z.jr("end");
    return z.image();
}

std::vector<uint8_t> junofrst_i8039_program(bool enable, uint8_t half) {
    Mcs48Emitter e;
    e.jmp("main");
    // The MCS-48 external interrupt enters at 0x03; the routine's four bytes must end before main
    // at 0x10.
    e.org(0x03);
    e.mov_a(static_cast<uint8_t>((enable ? 0x80 : 0) | 0x70));
    e.outl_p2();
    e.op(mcs48::RETR);
    e.org(0x10);
    e.label("main");
    e.mov_a(static_cast<uint8_t>((enable ? 0x80 : 0) | 0x10));
    e.outl_p2();
    e.op(mcs48::EN_I);
    e.label("loop");
    e.mov_a(0xFF);
    e.outl_p1();
    // DJNZ decrements before it tests, so half = 0 means 256 passes; half = 50 gives a period of
    // 214 machine cycles.
    e.mov_r(7, half);
    e.label("high");
    e.djnz(7, "high");
    e.mov_a(0x00);
    e.outl_p1();
    e.mov_r(7, half);
    e.label("low");
    e.djnz(7, "low");
    e.jmp("loop");
    return e.image();
}

RegionImages junofrst_images(const TutankhmScene& s, const std::vector<uint8_t>& sound,
                             const std::vector<uint8_t>& samples) {
    const GameEntry* game = game_list[find_game("junofrst")];
    TutankhmScene j = s;
    j.junofrst = true;
    RegionImages images = tutankhm_images(game, j);
    std::vector<uint8_t>& gfx = images[MEMREGION_GFX1];
    for (int n = 0; n < JUNOFRST_IMAGES; n++)
        for (int row = 0; row < 16; row++)
            for (int x = 0; x < 8; x++) gfx[static_cast<size_t>(128 * n + 8 * row + x)] = junofrst_image_byte(n, row, x);
    // The last 64 bytes of the ROM: a marker the edge test copies.
    for (size_t i = gfx.size() - 64; i < gfx.size(); i++) gfx[i] = 0x5A;
    // Copying stops at the shorter of program and region; an empty vector leaves the region as
    // tutankhm_images built it.
    for (size_t i = 0; i < sound.size() && i < images[MEMREGION_CPU2].size(); i++) images[MEMREGION_CPU2][i] = sound[i];
    for (size_t i = 0; i < samples.size() && i < images[MEMREGION_CPU3].size(); i++) images[MEMREGION_CPU3][i] = samples[i];
    return images;
}

}  // namespace vt
