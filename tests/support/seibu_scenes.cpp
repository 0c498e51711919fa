/*
 * Generates the ROMs of a board with two V30s and a Z80: seibu_v30_program and seibu_z80_program
 * assemble the code, and seibu_images puts it in the regions with test graphics and sample data.
 * The V30 program does its setup with interrupts off, then loops while its vblank handler does the
 * per-frame writes and copies. The Z80 program likewise sets up, then idles or loops while two
 * handlers serve the timer and the commands. Several regions are stored with their byte pairs
 * swapped, which has to be the last step on each.
 */
#include "seibu_scenes.h"

#include <algorithm>
#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "i86_emitter.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"

namespace vt {

namespace {

constexpr uint16_t CODE = 0x0400;
constexpr uint32_t CODE_SEGMENT = 0xF000;

// Splits a 20-bit address into a 64 KB segment and an offset: 0x8A123 gives DS = 0x8000, and
// callers use the low 16 bits, 0xA123, as the offset. AX is lost and DS stays changed, so code
// that needs another segment must reload it.
void set_ds(I86Emitter& e, uint32_t address) {
    e.mov(I86Reg16::AX, uint16_t(address >> 4 & 0xF000)), e.mov(I86Seg::DS, I86Reg16::AX);
}
void poke(I86Emitter& e, uint32_t address, uint8_t value) { set_ds(e, address), e.mov_mem8(uint16_t(address), value); }
void read_to(I86Emitter& e, uint32_t address, uint16_t ram_segment, uint16_t to) {
    set_ds(e, address), e.mov_al_mem(uint16_t(address));
    // AL holds the byte just read, so the segment goes through CX rather than AX.
    e.mov(I86Reg16::CX, ram_segment), e.mov(I86Seg::DS, I86Reg16::CX), e.mov_mem_al(to);
}

}  // namespace

void seibu_v30_program(std::vector<uint8_t>& rom, const V30Program& p, uint16_t ram_segment) {
    I86Emitter e(CODE);
    e.cli();
    e.cld();
    e.mov(I86Reg16::AX, ram_segment), e.mov(I86Seg::SS, I86Reg16::AX), e.mov(I86Reg16::SP, 0x1F00);
    e.mov(I86Reg16::AX, 0), e.mov(I86Seg::DS, I86Reg16::AX);
    // Interrupt type 50 has its vector at address 0xC8, offset first and then segment; DS is 0
    // here to reach it. It must be in place before STI.
    e.mov_mem16(50 * 4, "vblank");
    e.mov_mem16(50 * 4 + 2, uint16_t(CODE_SEGMENT));
    for (const SbFill& f : p.fills) {
        // REP STOSW writes CX words at ES:DI, upwards because of the CLD above; the length is in
        // words, not bytes.
        e.mov(I86Reg16::AX, uint16_t(f.address >> 4 & 0xF000)), e.mov(I86Seg::ES, I86Reg16::AX);
        e.mov(I86Reg16::DI, uint16_t(f.address)), e.mov(I86Reg16::CX, f.words), e.mov(I86Reg16::AX, f.value);
        e.byte(0xF3), e.byte(0xAB);  // REP STOSW
    }
    for (const auto& [address, value] : p.pokes) poke(e, address, value);
    e.sti();
    if (p.loop_read) {
        // loop_pc is a linear address inside the code segment: 0xF1000 becomes offset 0x1000, so
        // the read starts at 0x0FFD. It must lie beyond the code emitted so far, because the jump
        // below skips forward over the gap.
        e.mov(I86Reg16::AX, p.data_segment), e.mov(I86Seg::DS, I86Reg16::AX);
        // Pad so that the read instruction (3 bytes) ends at loop_pc.
        const uint16_t read_at = uint16_t((p.loop_pc - (CODE_SEGMENT << 4)) - 3);
        e.jmp("loop");
        e.org(read_at);
        e.label("loop");
        e.mov_al_mem(uint16_t(p.loop_read - (uint32_t(p.data_segment) << 4)));
        // DS has to keep pointing at the data being polled, so the counter is reached through SS,
        // which was set to the RAM segment at the start.
        e.byte(0x36), e.inc_mem16(SB_LOOPS);  // SS: the RAM segment
    } else {
        e.label("loop");
        e.hlt();
    }
    e.jmp_short("loop");

    e.label("vblank");
    // Saves every register the body changes, DS included, since the interrupted loop relies on its
    // own DS. The pops at the end must mirror this order; IRET restores the flags.
    e.push(I86Reg16::AX), e.push(I86Reg16::CX), e.push(I86Reg16::BX), e.byte(0x1E);  // PUSH DS
    e.mov(I86Reg16::AX, ram_segment), e.mov(I86Seg::DS, I86Reg16::AX);
    e.inc_mem16(SB_VBLANKS);
    for (const auto& [address, value] : p.vblank_writes) poke(e, address, value);
    for (size_t i = 0; i < p.copies.size(); i++) {
        // History keeps one byte per vblank in a 64-entry ring, so vblank 65 reuses slot 1. The
        // slot does not depend on i, so this mode suits a single copy address.
        if (p.history) {
            // BX = vblank count & 63; [SB_COPIES + BX] = byte.
            e.mov(I86Reg16::AX, ram_segment), e.mov(I86Seg::DS, I86Reg16::AX);
            e.byte(0x8B), e.byte(0x1E), e.word(SB_VBLANKS);  // MOV BX,[vblanks]
            e.byte(0x83), e.byte(0xE3), e.byte(0x3F);          // AND BX,63
            set_ds(e, p.copies[i].address), e.mov_al_mem(uint16_t(p.copies[i].address));
            e.mov(I86Reg16::CX, ram_segment), e.mov(I86Seg::DS, I86Reg16::CX);
            e.byte(0x88), e.byte(0x87), e.word(SB_COPIES);  // MOV [BX+copies],AL
        } else {
            read_to(e, p.copies[i].address, ram_segment, uint16_t(SB_COPIES + i));
        }
    }
    for (size_t i = 0; i < p.frame_writes.size(); i++) {
        const std::string skip = "skip" + std::to_string(i);
        // The poke of an earlier entry may have left DS elsewhere, so it is reloaded before each
        // comparison.
        e.mov(I86Reg16::AX, ram_segment), e.mov(I86Seg::DS, I86Reg16::AX);
        e.cmp_mem16(SB_VBLANKS, p.frame_writes[i].frame);
        e.jcc(I86Cond::NE, skip);
        poke(e, p.frame_writes[i].address, p.frame_writes[i].value);
        e.label(skip);
    }
    e.byte(0x1F), e.pop(I86Reg16::BX), e.pop(I86Reg16::CX), e.pop(I86Reg16::AX);  // POP DS
    e.iret();

    const uint32_t base = CODE_SEGMENT << 4;
    const auto& code = e.image();
    if (rom.size() < 0x100000) rom.resize(0x100000, 0);
    for (size_t i = 0; i < code.size(); i++) rom[base + CODE + i] = code[i];
    // The processor starts at 0xFFFF0, so a far jump is put there: opcode 0xEA, then offset and
    // segment, both low byte first.
    const uint8_t jump[] = {0xEA, uint8_t(CODE), uint8_t(CODE >> 8), uint8_t(CODE_SEGMENT), uint8_t(CODE_SEGMENT >> 8)};
    for (int i = 0; i < 5; i++) rom[0xFFFF0 + uint32_t(i)] = jump[i];
    // Must follow all writes to the ROM. The loader swaps each pair back, so the 0xEA placed at
    // 0xFFFF0 is stored at 0xFFFF1.
    for (size_t i = 0; i + 1 < rom.size(); i += 2) std::swap(rom[i], rom[i + 1]);
}

std::vector<uint8_t> seibu_z80_program(const SeibuZ80Program& p) {
    Z80Emitter z(0);
    z.jp("start");
    z.org(0x10);
    z.jp("h10");
    z.org(0x18);
    z.jp("h18");
    auto ym = [&](uint8_t reg, uint8_t value) { z.ld_a_n(reg), z.ld_mem_a(0x4008), z.ld_a_n(value), z.ld_mem_a(0x4009); };
    auto count = [&](uint16_t at) { z.ld_a_mem(at), z.byte(0x3C), z.ld_mem_a(at); };
    z.org(0x40);
    z.label("start");
    z.di();
    z.ld_sp_nn(0x27F0);
    // In mode 0 the interrupting device supplies the instruction; RST 10h and RST 18h arrive at
    // the two jumps placed above.
    z.im(0);
    if (p.bank_probe) {
        // Reads the same address under both values of 0x4007 and keeps the two results side by
        // side; 0 is left selected.
        z.ld_a_n(1), z.ld_mem_a(0x4007), z.ld_a_mem(0x8000), z.ld_mem_a(SZ_BANK);
        z.ld_a_n(0), z.ld_mem_a(0x4007), z.ld_a_mem(0x8000), z.ld_mem_a(SZ_BANK + 1);
    }
    if (p.tone) {
        ym(0x01, 0x20);
        ym(0x20, 0x21), ym(0x23, 0x21), ym(0x40, 0x3F), ym(0x43, 0x00);
        ym(0x60, 0xF0), ym(0x63, 0xF0), ym(0x80, 0x00), ym(0x83, 0x00);
        // The low bits of 0xB0 and the 0x41 in 0xA0 make f-number 0x241 = 577 in block 4. 0xB0
        // also holds the key-on bit, so it comes after the rest of the voice is set.
        ym(0xC0, 0x01), ym(0xA0, 0x41), ym(0xB0, 0x32);
    }
    if (p.sample) z.ld_a_n(0x81), z.ld_mem_a(0x6000), z.ld_a_n(0x10), z.ld_mem_a(0x6000);
    if (p.ym_timer) ym(0x02, 0x80), ym(0x04, 0x01);
    if (p.interrupts) z.ei();
    if (p.loop_pc) {
        z.ld_a_n(p.byte_201c), z.ld_mem_a(0x201C);
        z.jp("loop");
        // LD A,(nn) takes three bytes, so the read ends at loop_pc, as in the V30 loop. The
        // address must lie past the code already emitted.
        z.org(uint16_t(p.loop_pc - 3));
        z.label("loop");
        z.ld_a_mem(0x201C);
        // HL needs no saving in the handlers, because they use only A and the flags.
        z.ld_hl_mem(SZ_LOOPS), z.inc_hl(), z.ld_mem_hl(SZ_LOOPS);
        z.jr("loop");
    } else {
        z.label("idle");
        z.halt();
        z.jr("idle");
    }
    z.label("h10");
    z.push_af();
    count(SZ_YM_IRQS);
    // Writing 0x80 clears the timer flags, which releases the interrupt line; the second write
    // keeps timer 1 running. Without the first, the interrupt would be taken again right after EI.
    ym(0x04, 0x80), ym(0x04, 0x01);
    z.pop_af(), z.ei(), z.reti();
    z.label("h18");
    z.push_af();
    // The command is stored at once because count overwrites A; the reply reads it back from RAM.
    // Command 0x20 is answered with 0x21, and 0xFF wraps to 0.
    z.ld_a_mem(0x4010), z.ld_mem_a(SZ_COMMAND);
    count(SZ_COMMANDS);
    z.ld_mem_a(0x4003);
    z.ld_a_mem(SZ_COMMAND), z.byte(0x3C), z.ld_mem_a(0x4018);  // reply command + 1 at mailbox byte 0
    z.pop_af(), z.ei(), z.reti();
    return z.image();
}

// Element 5 marks its top row, left column and corner with different pens, so a flipped or shifted
// tile shows. The other non-zero elements are solid in pens 1 to 14 (13 gives 14, 14 gives 1
// again), which keeps them apart from pen 15, used for element 0.
uint8_t seibu_pen(int n, int x, int y) {
    if (n == 0) return 15;
    if (n == 5) return x == 0 && y == 0 ? 3 : y == 0 ? 1 : x == 0 ? 2 : 15;
    return uint8_t(1 + n % 14);
}

RegionImages seibu_images(const char* game, const V30Program& main, const V30Program& sub,
                          const SeibuZ80Program& sound, const std::function<uint8_t(int, int, int, int)>& pen) {
    const int index = find_game(game);
    const GameEntry* entry = index >= 0 ? game_list[index] : nullptr;
    RegionImages r = blank_regions(entry);
    seibu_v30_program(r[MEMREGION_CPU1], main);
    seibu_v30_program(r[MEMREGION_CPU2], sub);
    const std::vector<uint8_t> z80 = seibu_z80_program(sound);
    auto& z = r[MEMREGION_CPU3];
    z.resize(0x18000, 0);
    std::copy(z80.begin(), z80.end(), z.begin());
    z[0x10000] = 0x5A;  // bank probe markers
    // This byte is already 0xC3, the opcode of the JP at address 0, so the program is unchanged;
    // it serves as the second marker, distinct from 0x5A.
    z[0x0000] = 0xC3;
    if (entry && entry->drv->gfxdecodeinfo) {
        const GraphicsDecodeEntry* g = entry->drv->gfxdecodeinfo;
        for (int i = 0; g[i].region != -1 && g[i].layout; i++)
            encode_graphics_set(r[uint32_t(g[i].region)], g[i], [&](int n, int x, int y) {
                return pen ? pen(i, n, x, y) : seibu_pen(n, x, y);
            });
    }
    // Graphics regions loaded as alternate-byte pairs: the loader swaps each
    // pair back (as for the program ROMs).
    uint32_t region = 0;
    for (const RomModule* m = entry ? entry->rom : nullptr; m && (m->name || m->offset || m->length || m->crc); m++) {
        // A nameless entry with zero length and a non-zero crc opens a region, whose number is the
        // low byte of crc; an entry with all fields zero ends the list.
        if (!m->name && m->length == 0 && m->crc) {
            region = m->crc & 0xFF;
        } else if (m->name && (m->length & LOADFLAG_ALTERNATE) && region >= MEMREGION_GFX1 && region <= MEMREGION_GFX4) {
            auto& g = r[region];
            for (size_t i = 0; i + 1 < g.size(); i += 2) std::swap(g[i], g[i + 1]);
            // A region may list several alternate-byte files, and a second swap would undo the
            // first.
            region = 0;  // once per region
        }
    }
    if (r.count(MEMREGION_SOUND1)) {
        auto& s = r[MEMREGION_SOUND1];
        for (size_t i = 0; i < s.size(); i++) s[i] = uint8_t(i * 37 >> 3);
        // Clears the phrase table that the filler pattern has just covered; entries are eight
        // bytes apart, so phrase 1 is at offset 8, with three-byte start and end addresses, high
        // byte first.
        std::fill(s.begin(), s.begin() + 0x400, uint8_t(0));
        // Phrase 1: 0x1000-0x1FFF.
        const uint8_t phrase[6] = {0x00, 0x10, 0x00, 0x00, 0x1F, 0xFF};
        std::copy(phrase, phrase + 6, s.begin() + 8);
    }
    return r;
}

}  // namespace vt
