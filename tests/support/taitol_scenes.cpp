/*
 * Builds ROM images whose Z80 programs make a scene's writes and then record in main RAM which
 * interrupts came and when. taitol_images starts from blank regions, has main_program assemble the
 * main CPU's code and has counting_program give the sub and sound CPUs a smaller one that counts
 * mode 1 interrupts. The parts of the main program share their state at 0x8000-0x800F, cleared
 * before the scene's writes and before interrupts are enabled. The palette and character helpers
 * make bytes for a scene's write list, and taitol_rgb gives the colours those palette bytes stand
 * for.
 */
#include "taitol_scenes.h"

#include "core/driver.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "z80_board_scene.h"
#include "z80_emitter.h"

namespace vt {

namespace {

// One byte becomes a load and a store; a longer run is placed in `rom` at `table` and copied with
// LDIR. `table` then moves past it, so a later call with the same variables appends. `rom` is
// indexed by CPU address. An entry needs at least one byte, as LDIR with BC = 0 copies 64 KB.
void emit_writes(Z80Emitter& z, const std::vector<TaitolWrite>& writes, uint16_t& table, std::vector<uint8_t>& rom) {
    for (const TaitolWrite& w : writes) {
        if (w.bytes.size() == 1) {
            z.ld_a_n(w.bytes[0]);
            z.ld_mem_a(w.address);
            continue;
        }
        if (rom.size() < table + w.bytes.size()) rom.resize(table + w.bytes.size());
        std::copy(w.bytes.begin(), w.bytes.end(), rom.begin() + table);
        z.ld_hl_nn(table);
        z.ld_de_nn(w.address);
        z.ld_bc_nn(static_cast<uint16_t>(w.bytes.size()));
        z.ldir();
        table = static_cast<uint16_t>(table + w.bytes.size());
    }
}

// Fixed addresses keep the pieces apart: vector words from 0x110, stubs from 0x140, routines from
// 0x180 at 0x40 bytes each, log at 0x280, copies at 0x300, main at 0x1000 and block data from
// 0x3000. The code for `reads` and `late` has to fit between 0x300 and 0x1000.
void main_program(const TaitolScene& s, std::vector<uint8_t>& rom) {
    Z80Emitter z(0);
    uint16_t table = 0x3000;
    std::vector<uint8_t> data;
    z.di();
    z.ld_sp_nn(0x9F00);
    z.jp("main");
    for (int k = 0; k < 3; k++) {
        z.org(static_cast<uint16_t>(0x180 + 0x40 * k));
        z.label("routine" + std::to_string(k));
        z.push_af();
        z.push_hl();
        z.byte(0xD5);  // PUSH DE
        z.byte(0xC5);  // PUSH BC
        z.ld_hl_mem(taitol_count(k));
        z.inc_hl();
        z.ld_mem_hl(taitol_count(k));
        z.call("log");
        if (k == 2) z.call("copies");
        z.byte(0xC1);  // POP BC
        z.byte(0xD1);  // POP DE
        z.pop_hl();
        z.pop_af();
        z.ei();
        z.reti();
    }
    // log: entry n = (k + 1, loop count) while n < 64; A holds nothing useful.
    z.org(0x280);
    z.label("log");
    // With a length of 5, the length becomes 6 and HL becomes 0x8100 + 4 x 5 = 0x8114. From 64 on
    // the routine returns at once, so the first 64 entries are the ones kept.
    z.ld_a_mem(TAITOL_LOG_LENGTH);
    z.cp_n(64);
    z.byte(0xD0);  // RET NC
    z.byte(0x3C);  // INC A
    z.ld_mem_a(TAITOL_LOG_LENGTH);
    z.byte(0x3D);  // DEC A
    z.byte(0x6F);  // LD L,A
    z.byte(0x26), z.byte(0x00);  // LD H,0
    z.byte(0x29), z.byte(0x29);  // ADD HL,HL x2
    z.byte(0x11), z.word(TAITOL_LOG);  // LD DE,log
    z.byte(0x19);  // ADD HL,DE
    // The value is k itself, 0 to 2, and the fourth byte of each entry is left unwritten.
    z.ld_a_mem(static_cast<uint16_t>(0x800C));  // the routine number stored by the caller
    z.byte(0x77);  // LD (HL),A
    z.byte(0x23);  // INC HL
    z.byte(0xED), z.byte(0x5B), z.word(TAITOL_LOOP);  // LD DE,(loop)
    z.byte(0x73), z.byte(0x23), z.byte(0x72);  // LD (HL),E; INC HL; LD (HL),D
    z.ret();
    z.org(0x300);
    z.label("copies");
    for (size_t i = 0; i < s.reads.size(); i++) {
        z.ld_a_mem(s.reads[i]);
        z.ld_mem_a(taitol_copy(i));
    }
    if (!s.late.empty()) {
        // 0x800D counts calls in 8 bits, so with late_frame 4 the writes are made on calls 4, 260
        // and so on. JP is used because the emitted writes can be longer than JR reaches.
        z.ld_a_mem(0x800D);
        z.byte(0x3C);
        z.ld_mem_a(0x800D);
        z.cp_n(static_cast<uint8_t>(s.late_frame));
        z.jp_nz("copies_end");
        emit_writes(z, s.late, table, data);
        z.label("copies_end");
    }
    z.ret();
    z.org(0x1000);
    z.label("main");
    z.byte(0xED), z.byte(0x5E);  // IM 2
    z.ld_a_n(0x01);
    z.byte(0xED), z.byte(0x47);  // LD I,A
    z.ld_hl_nn(0);
    // This also clears the routine number (0x800C), the late-write counter (0x800D) and the log
    // length (0x800E). It comes before the scene's writes, so those can still set any of them.
    for (uint16_t a = 0x8000; a < 0x8010; a += 2) z.ld_mem_hl(a);
    emit_writes(z, s.writes, table, data);
    z.ei();
    z.label("loop");
    z.ld_hl_mem(TAITOL_LOOP);
    z.inc_hl();
    z.ld_mem_hl(TAITOL_LOOP);
    z.jr("loop");
    rom = z.image();
    if (rom.size() < 0x3000) rom.resize(0x3000);
    if (data.size() > rom.size()) rom.resize(data.size());
    // The part of `data` below 0x3000 is only filler; copying it would wipe the code.
    if (data.size() > 0x3000) std::copy(data.begin() + 0x3000, data.end(), rom.begin() + 0x3000);
    // Vector table at 0x0110, 0x0120, 0x0130: stubs that store the routine
    // number at 0x800C and jump to it.
    for (int k = 0; k < 3; k++) {
        // The stub is PUSH AF, LD A,k, LD (0x800C),A, POP AF, JP routine: 10 bytes in a slot of
        // 16. Interrupts stay off until the routine's EI, so the number holds until log reads it.
        // For k = 1 the word at 0x120 is 0x0150, and that stub jumps to 0x1C0.
        const uint16_t stub = static_cast<uint16_t>(0x140 + 0x10 * k);
        const uint16_t target = static_cast<uint16_t>(0x180 + 0x40 * k);
        rom[0x110 + 0x10 * k] = uint8_t(stub), rom[0x111 + 0x10 * k] = uint8_t(stub >> 8);
        const uint8_t code_stub[] = {0xF5, 0x3E, uint8_t(k), 0x32, 0x0C, 0x80, 0xF1, 0xC3, uint8_t(target),
                                     uint8_t(target >> 8)};
        std::copy(std::begin(code_stub), std::end(code_stub), rom.begin() + stub);
    }
}

// The count is the 16-bit word at `ram`, and the stack grows down from ram + 0x100. The bank reads
// are finished before EI.
void counting_program(uint16_t ram, std::vector<uint8_t>& rom, int bank = -1) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(static_cast<uint16_t>(ram + 0x100));
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(ram);
    z.inc_hl();
    z.ld_mem_hl(ram);
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(ram);
    if (bank >= 0) {
        z.ld_a_n(uint8_t(bank));
        z.ld_mem_a(0xF000);
        z.ld_a_mem(0x8000);
        z.ld_mem_a(static_cast<uint16_t>(ram + 4));
        z.ld_a_mem(0xF000);
        z.ld_mem_a(static_cast<uint16_t>(ram + 5));
    }
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    rom = z.image();
}

}  // namespace

TaitolWrite taitol_select(int window, uint8_t page) { return {static_cast<uint16_t>(0xFF04 + window), {page}}; }

std::vector<uint8_t> taitol_palette_bytes() {
    std::vector<uint8_t> p(0x200);
    // Colour 0x12 gives the bytes 0x12 and 0x07, which taitol_rgb expresses as 0x221177.
    for (int i = 0; i < 256; i++) p[2 * i] = uint8_t((i & 15) | (i >> 4) << 4), p[2 * i + 1] = uint8_t((i ^ 5) & 15);
    return p;
}

uint32_t taitol_rgb(int i) {
    return uint32_t((i & 15) * 17) << 16 | uint32_t((i >> 4) * 17) << 8 | uint32_t(((i ^ 5) & 15) * 17);
}

std::vector<uint8_t> taitol_ram_character(int pen) {
    std::vector<uint8_t> c(32);
    // Offsets are in bits: a row takes 32, with pixels 0-3 in its first 16 and pixels 4-7 in the
    // rest. The highest, 224 + 19 + 12 = 255, just fits the 32 bytes.
    const uint32_t planes[4] = {8, 12, 0, 4}, xs[8] = {3, 2, 1, 0, 19, 18, 17, 16},
                   ys[8] = {0, 32, 64, 96, 128, 160, 192, 224};
    std::vector<uint8_t> pens(64, uint8_t(pen));
    encode_element(c.data(), 0, 8, 8, 4, planes, xs, ys, pens.data());
    return c;
}

RegionImages taitol_images(const GameEntry* game, const TaitolScene& scene) {
    RegionImages images = blank_regions(game);
    std::vector<uint8_t>& cpu1 = images[MEMREGION_CPU1];
    // main_program replaces the whole vector with a shorter image, so the region's size is kept
    // here and restored afterwards.
    const size_t size = cpu1.size();
    main_program(scene, cpu1);
    cpu1.resize(size, 0);
    cpu1[0x6000] = 0x33;  // the first file is loaded again at 0x10000
    cpu1[0x8000] = 0x44;
    // The sub CPU counts into 0xE800 (Fighting Hawk: shared RAM, main 0x8800),
    // 0xC000 (Raimais) or 0xC800 (Champion Wrestler: shared, main 0xA800);
    // the sound CPU into 0x8000 or 0xC000 (Raimais).
    const bool raimais = game->drv->cpu[1].read_map && game->drv->cpu[1].read_map[1].start == 0xC000;
    if (game->drv->cpu[1].cpu_type && images[MEMREGION_CPU2].size() >= 0x1000) {
        const size_t n = images[MEMREGION_CPU2].size();
        const bool fhawk = game->drv->cpu[1].read_map[3].end == 0xFFFF;
        counting_program(raimais ? 0xC000 : fhawk ? 0xE800 : 0xC800, images[MEMREGION_CPU2], scene.sub_bank);
        images[MEMREGION_CPU2].resize(n, 0);
        if (n >= 0x5000) images[MEMREGION_CPU2][0x4000] = 0x55;
    }
    if (images.count(MEMREGION_CPU3)) {
        counting_program(raimais ? 0xC000 : 0x8000, images[MEMREGION_CPU3]);
        images[MEMREGION_CPU3].resize(0x10000, 0);
    }
    // The 8 x 8 characters are the quarters of the sprites.
    encode_gfx_set(images, game, 1, [](int c, int, int) { return uint8_t(taitol_sprite_pen(c)); });
    return images;
}

}  // namespace vt
