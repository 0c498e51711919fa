/*
 * Builds a bootable V30 program ROM from a recorded list of port writes. command and reg only
 * append port and value pairs to outs; shanghai_images turns each pair into a MOV AL and an OUT,
 * in list order and with interrupts off, so vblanks are counted only after the last write.
 */
#include "shanghai_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "core/romload.h"
#include "i86_emitter.h"

namespace vt {

void ShanghaiProgram::command(std::initializer_list<uint16_t> words) {
    outs.push_back({0x00, 0x00});
    for (uint16_t w : words) outs.push_back({0x02, uint8_t(w)}), outs.push_back({0x03, uint8_t(w >> 8)});
}

void ShanghaiProgram::reg(uint8_t r, uint16_t value) {
    outs.push_back({0x00, r});
    outs.push_back({0x02, uint8_t(value)});
    outs.push_back({0x03, uint8_t(value >> 8)});
}

RegionImages shanghai_images(const ShanghaiProgram& p) {
    const int index = find_game("shanghai");
    RegionImages r = blank_regions(index >= 0 ? game_list[index] : nullptr);
    constexpr uint16_t CODE = 0x0400;
    I86Emitter e(CODE);
    e.cli();
    e.mov(I86Reg16::AX, 0), e.mov(I86Seg::SS, I86Reg16::AX), e.mov(I86Seg::DS, I86Reg16::AX);
    e.mov(I86Reg16::SP, 0x3F00);
    // Vector 0x80 sits at 0x80 * 4 = 0x200, offset then segment; DS is already 0, and both words
    // must be set before STI.
    e.mov_mem16(0x80 * 4, "vblank");
    e.mov_mem16(0x80 * 4 + 2, uint16_t(0xF000));
    for (const auto& [port, value] : p.outs) e.mov(I86Reg8::AL, value), e.byte(0xE6), e.byte(port);
    e.sti();
    e.label("loop");
    e.hlt();
    e.jmp_short("loop");
    e.label("vblank");
    e.push(I86Reg16::AX);
    e.inc_mem16(SH_VBLANKS);
    const uint8_t ports[4] = {0x00, 0x40, 0x44, 0x48};
    for (int i = 0; i < 4; i++) e.byte(0xE4), e.byte(ports[i]), e.mov_mem_al(uint16_t(SH_COPIES + i));
    e.pop(I86Reg16::AX);
    e.iret();
    auto& rom = r[MEMREGION_CPU1];
    rom.resize(0x100000, 0);
    std::copy(e.image().begin(), e.image().end(), rom.begin() + 0xF0000 + CODE);
    const uint8_t jump[] = {0xEA, uint8_t(CODE), uint8_t(CODE >> 8), 0x00, 0xF0};
    std::copy(jump, jump + 5, rom.begin() + 0xFFFF0);
    // Pairs are swapped last so that code and reset jump are both converted: EA 00 at 0xFFFF0 ends
    // up as 00 EA.
    for (size_t i = 0; i + 1 < rom.size(); i += 2) std::swap(rom[i], rom[i + 1]);
    return r;
}

}  // namespace vt
