/*
 * Assembles a test program whose ROM holds code first and the copied tables from s.tables on, then
 * lays it into a game's blank regions together with a few characters. The code walks s.blocks once
 * to emit the copy loops and again to fill the tables, so both walks must advance the table
 * address alike.
 */
#include "i8080_scenes.h"

#include <stdexcept>
#include <string>

#include "core/romload.h"
#include "i8080_emitter.h"

namespace vt {

void emit_block_copy(I8080Emitter& e, uint16_t from, uint16_t to, uint16_t count, const std::string& label) {
    using E = I8080Emitter;
    e.lxi(E::HL, from);
    e.lxi(E::DE, to);
    e.lxi(E::BC, count);
    e.label(label);
    e.mov(E::A, E::M);
    e.xchg();
    e.mov(E::M, E::A);
    e.xchg();
    e.inx(E::HL);
    e.inx(E::DE);
    e.dcx(E::BC);
    // DCX sets no flags, so B | C is what tells whether BC has reached zero. The test comes after
    // the copy, so a count of 0 would run 65,536 times.
    e.mov(E::A, E::B);
    e.ora(E::C);
    e.jnz(label);
}

std::vector<uint8_t> build_i8080_scene(const I8080Scene& s) {
    using E = I8080Emitter;
    E e(0);
    e.lxi(E::SP, s.stack);
    e.jmp("start");
    e.org(0x38);
    e.push(E::SP);  // PSW
    e.push(E::HL);
    e.lhld(s.ram);
    e.inx(E::HL);
    e.shld(s.ram);
    for (size_t i = 0; i < s.reads.size(); i++) {
        e.lda(s.reads[i]);
        e.sta(static_cast<uint16_t>(s.ram + 2 + i));
    }
    e.pop(E::HL);
    e.pop(E::SP);
    // In the mostly disabled mode the routine returns with interrupts still off, and the main
    // loop's own EI opens them again.
    if (!s.mostly_disabled) e.ei();
    e.ret();
    e.label("start");
    for (const auto& [a, v] : s.early_pokes) e.poke(a, v);
    uint16_t table = s.tables;
    int n = 0;
    for (const auto& [to, bytes] : s.blocks) {
        // The number keeps each loop's label unique, since label() throws on a name bound twice.
        emit_block_copy(e, table, to, static_cast<uint16_t>(bytes.size()), "copy" + std::to_string(n++));
        table = static_cast<uint16_t>(table + bytes.size());
    }
    for (const auto& [a, v] : s.pokes) e.poke(a, v);
    for (const auto& [p, v] : s.port_writes) e.mvi(E::A, v), e.out(p);
    e.label("loop");
    if (s.mostly_disabled) {
        e.di();
        e.mvi(E::B, 200);
        e.label("delay");
        e.dcr(E::B);
        e.jnz("delay");
        e.ei();
        // EI takes effect only after the next instruction; the NOP uses up that delay, so a
        // pending IRQ gets in before the loop returns to DI.
        e.nop();
    } else {
        e.ei();
    }
    e.jmp("loop");
    if (e.unresolved()) throw std::logic_error("unresolved label");

    std::vector<uint8_t> rom(e.image());
    if (rom.size() > s.tables) throw std::length_error("program overlaps its tables");
    // Here table is the end of the last block: blocks of 3 and 5 bytes at 0x1000 give a ROM of
    // 0x1008 bytes.
    rom.resize(table, 0);
    table = s.tables;
    for (const auto& [to, bytes] : s.blocks) {
        for (size_t i = 0; i < bytes.size(); i++) rom[table + i] = bytes[i];
        table = static_cast<uint16_t>(table + bytes.size());
    }
    return rom;
}

RegionImages i8080_board_images(const GameEntry* game, const I8080Scene& s, uint32_t chars) {
    RegionImages images = blank_regions(game);
    std::vector<uint8_t>& rom = images[MEMREGION_CPU1];
    const std::vector<uint8_t> program = build_i8080_scene(s);
    for (size_t i = 0; i < program.size() && i < rom.size(); i++) rom[i] = program[i];
    for (uint32_t c = 0; c < 256; c += 128)
        for (uint32_t y = 0; y < 8; y++) {
            // Characters take 8 bytes each, so with chars at 0x3000 character 129 starts at
            // 0x3408.
            rom[chars + 8 * (c + 1) + y] = 0xFF;
            rom[chars + 8 * (c + 2) + y] = y == 0 ? 0xFF : 0x80;
        }
    return images;
}

}  // namespace vt
