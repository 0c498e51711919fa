/*
 * Assembles an 8080 program that sets up memory and ports, then idles or keeps drawing while
 * interrupts do the recording, and places it in a game's first CPU region. build_bw8080_scene()
 * emits the copy code with table addresses first and adds the table bytes afterwards; both loops
 * walk the blocks in the same order, which keeps addresses and data matched.
 */
#include "bw8080_scenes.h"

#include <stdexcept>
#include <string>

#include "core/romload.h"
#include "i8080_emitter.h"
#include "i8080_scenes.h"

namespace vt {

namespace {

using E = I8080Emitter;

// One interrupt routine: the count, the vector log, the copies.
void emit_handler(E& e, const Bw8080Scene& s, uint8_t id) {
    e.push(E::SP);  // PSW
    e.push(E::HL);
    e.lhld(s.ram);
    e.inx(E::HL);
    e.shld(s.ram);
    // L still holds the low byte of the new count, so replacing H alone gives the slot in the
    // ring: with ram 0x2000, count 0x0105 logs at 0x2105. This is why ram must start on a page.
    e.mvi(E::H, static_cast<uint8_t>((s.ram + 0x100) >> 8));
    e.mvi(E::M, id);
    e.pop(E::HL);
    e.push(E::BC);
    e.call("copies");
    e.pop(E::BC);
    e.pop(E::SP);
    // EI takes effect after the following instruction, so RET has taken the return address off the
    // stack before the next interrupt can come.
    e.ei();
    e.ret();
}

}  // namespace

std::vector<uint8_t> build_bw8080_scene(const Bw8080Scene& s) {
    if (s.ram & 0xFF) throw std::invalid_argument("the scene's RAM must start on a page");
    E e(0);
    e.lxi(E::SP, s.stack);
    e.jmp("start");
    e.org(0x08);  // RST 1
    e.jmp("rst1");
    e.org(0x10);  // RST 2
    e.jmp("rst2");
    e.org(0x40);
    e.label("rst1");
    emit_handler(e, s, 1);
    e.label("rst2");
    emit_handler(e, s, 2);
    e.label("copies");
    for (size_t i = 0; i < s.port_reads.size(); i++) {
        e.in(s.port_reads[i]);
        e.sta(bw_port_copy(s, i));
        e.mov(E::B, E::A);
        // A sticky bit falls to 0 at the first reading that has it 0, and a latched bit rises at
        // the first that has it 1: 0xFF then 0xFB leave 0xFB sticky and 0xFF latched.
        e.lda(bw_port_sticky(s, i));
        e.byte(static_cast<uint8_t>(0xA0));  // ANA B
        e.sta(bw_port_sticky(s, i));
        e.lda(bw_port_latched(s, i));
        e.ora(E::B);
        e.sta(bw_port_latched(s, i));
    }
    for (size_t i = 0; i < s.reads.size(); i++) {
        e.lda(s.reads[i]);
        e.sta(bw_read_copy(s, i));
    }
    e.ret();

    e.label("start");
    // Sticky bytes start at 0xFF, latched ones at 0.
    for (size_t i = 0; i < s.port_reads.size(); i++) e.poke(bw_port_sticky(s, i), 0xFF);
    int n = 0;
    // Fills, blocks and pokes must stay off the scene's own RAM, where the sticky bytes have just
    // been set.
    for (const auto& f : s.fills) {
        const std::string loop = "fill" + std::to_string(n++);
        e.lxi(E::HL, f.to);
        e.lxi(E::BC, f.count);
        e.label(loop);
        e.mvi(E::M, f.value);
        e.inx(E::HL);
        e.dcx(E::BC);
        // DCX sets no flags, so B | C is tested for zero. The test follows the write, so a count
        // of 0 would run 65536 times.
        e.mov(E::A, E::B);
        e.ora(E::C);
        e.jnz(loop);
    }
    uint16_t table = s.tables;
    for (const auto& [to, bytes] : s.blocks) {
        emit_block_copy(e, table, to, static_cast<uint16_t>(bytes.size()), "copy" + std::to_string(n++));
        table = static_cast<uint16_t>(table + bytes.size());
    }
    for (const auto& [a, v] : s.pokes) e.poke(a, v);
    for (const auto& [p, v] : s.port_writes) e.mvi(E::A, v), e.out(p);
    e.ei();
    e.label("loop");
    if (s.loop_fill_count) {
        // Keep drawing: fill the range with a value one higher each pass.
        e.inr(E::D);
        e.lxi(E::HL, s.loop_fill_to);
        e.lxi(E::BC, s.loop_fill_count);
        e.label("loop_fill");
        // D keeps its value from pass to pass and through interrupts, whose routines do not touch
        // it; they save HL, BC and A.
        e.mov(E::M, E::D);
        e.inx(E::HL);
        e.dcx(E::BC);
        e.mov(E::A, E::B);
        e.ora(E::C);
        e.jnz("loop_fill");
    }
    e.jmp("loop");
    if (e.unresolved()) throw std::logic_error("unresolved label");

    std::vector<uint8_t> rom(e.image());
    if (rom.size() > s.tables) throw std::length_error("program overlaps its tables");
    // Here table is the end of the last block; with no blocks the image is still padded up to
    // s.tables.
    rom.resize(table, 0);
    table = s.tables;
    for (const auto& [to, bytes] : s.blocks) {
        for (size_t i = 0; i < bytes.size(); i++) rom[table + i] = bytes[i];
        table = static_cast<uint16_t>(table + bytes.size());
    }
    return rom;
}

RegionImages bw8080_images(const GameEntry* game, const Bw8080Scene& s) {
    RegionImages images = blank_regions(game);
    std::vector<uint8_t>& rom = images[MEMREGION_CPU1];
    const std::vector<uint8_t> program = build_bw8080_scene(s);
    for (size_t i = 0; i < program.size() && i < rom.size(); i++) rom[i] = program[i];
    return images;
}

}  // namespace vt
