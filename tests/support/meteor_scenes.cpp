/*
 * Assembles the two Meteoroids programs from a MeteorScene and encodes the character set. The main
 * CPU delays, makes its pokes and then leaves the work to its interrupt routine, while the sound
 * CPU enables its own interrupt before sending tone bytes.
 */
#include "meteor_scenes.h"

#include "core/romload.h"
#include "i8080_emitter.h"
#include "mcs48_emitter.h"
#include "z80_board_scene.h"

namespace vt {

RegionImages meteor_images(const GameEntry* game, const MeteorScene& s) {
    RegionImages images = blank_regions(game);
    using E = I8080Emitter;
    E e(0);
    e.lxi(E::SP, 0x4400);
    e.jmp("start");
    e.org(0x3C);  // RST 7.5
    // In PUSH and POP the pair code of SP means A and the flags, so this saves the A that the LDAs
    // overwrite.
    e.push(E::SP);
    e.push(E::HL);
    e.lhld(0x4000);
    e.inx(E::HL);
    e.shld(0x4000);
    for (size_t i = 0; i < s.reads.size(); i++) e.lda(s.reads[i]), e.sta(static_cast<uint16_t>(0x4002 + i));
    e.pop(E::HL);
    e.pop(E::SP);
    e.ei();
    e.ret();
    e.label("start");
    // About a millisecond first, so that the sound CPU has enabled its
    // interrupt before any write reaches it.
    e.mvi(E::B, 0);
    // B starts at 0 and wraps to 255 on the first DCR, so the loop runs 256 times.
    e.label("delay");
    e.dcr(E::B);
    e.jnz("delay");
    for (const auto& [a, v] : s.pokes) e.poke(a, v);
    e.mvi(E::A, 0x08);  // mask-set enable, all three unmasked
    e.sim();
    e.ei();
    e.label("loop");
    e.jmp("loop");
    const std::vector<uint8_t>& code = e.image();
    std::copy(code.begin(), code.end(), images[MEMREGION_CPU1].begin());

    Mcs48Emitter m(0, 0x800);
    m.jmp("start");
    m.org(3);
    m.reg(mcs48::INC_R, 7);
    m.reg(mcs48::MOV_A_R, 7);
    m.outl_p1();
    m.op(mcs48::RETR);
    m.org(0x10);
    m.label("start");
    m.mov_r(7, 0);
    m.mov_a(0xFF);
    m.outl_p2();
    m.op(mcs48::EN_I);
    if (s.tone) {
        for (uint8_t b : s.tone_bytes) {
            m.mov_a(b), m.outl_p1();
            // The byte is already on P1 when the strobe goes out; 0xFF then releases the chip
            // before the next byte.
            m.mov_a(s.strobe), m.outl_p2();
            m.mov_a(0xFF), m.outl_p2();
        }
    }
    m.label("loop");
    if (s.tone) m.op(mcs48::INS_A_BUS), m.outl_p1();
    m.jmp("loop");
    const std::vector<uint8_t> program = m.program();
    std::copy(program.begin(), program.end(), images[MEMREGION_CPU2].begin());

    encode_gfx_set(images, game, 0, [](int n, int, int) -> uint8_t { return n == 1 ? 2 : n == 0x101 ? 3 : 0; });
    return images;
}

}  // namespace vt
