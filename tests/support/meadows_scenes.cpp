/*
 * Builds ROM images for test scenes by assembling small S2650 programs that copy a picture from
 * ROM into video RAM, save some reads if asked, make the scene's pokes, then spin or jump to its
 * main loop. meadows_images adds an interrupt counter and a second program that follows the sound
 * CPU's latch and sense input. lazercmd_program returns plain program bytes, which lazercmd_images
 * inverts and splits into nibbles.
 */
#include "meadows_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "s2650_emitter.h"

namespace vt {

using namespace s26;

namespace {

void emit_pokes(S2650Emitter& e, const std::vector<Poke>& pokes) {
    for (const auto& [a, v] : pokes) {
        e.i(LOD, 0, v);
        e.a(STR, 0, a);
    }
}

// A main_loop of 0 means spin in place, so address 0 cannot be a jump target.
void idle(S2650Emitter& e, uint16_t main_loop) {
    if (main_loop) {
        e.babs(BCT, UN, main_loop);
        return;
    }
    const uint16_t loop = e.here();
    e.rel_to(BCT, UN, loop);
}

// Both bounds are inclusive, and a region shorter than the range cuts the copy short.
void copy_image(std::vector<uint8_t>& region, const S2650Emitter& e, uint32_t first, uint32_t last) {
    for (uint32_t a = first; a <= last && a < region.size(); a++) region[a] = e.image()[a];
}

}  // namespace

RegionImages meadows_images(const MeadowsScene& s) {
    RegionImages img = blank_regions(game_list[find_game(s.game.c_str())]);
    // Game CPU.
    S2650Emitter e(0x0000);
    e.rel(BCT, UN, 0x0E);  // to 0x0010, over the IRQ pointer
    e.word(0x0200);
    e.org(0x0010);
    e.imm(CPSL, 0xFF);
    // With INDEX, register 1 is the index and the byte travels through R0. BIR increments before
    // it tests, so starting from 0 gives 256 passes, each moving one byte in all four pages.
    e.i(LOD, 1, 0);
    const uint16_t copy = e.here();
    for (uint16_t k = 0; k < 4; k++) {
        e.a(LOD, 1, uint16_t(0x1000 + 0x100 * k), INDEX);
        e.a(STR, 1, uint16_t(0x1C00 + 0x100 * k), INDEX);
    }
    e.rel_to(BIR, 1, copy);
    if (s.reads)
        for (uint16_t k = 0; k < 4; k++) e.a(LOD, 0, uint16_t(0x0C00 + k)).a(STR, 0, uint16_t(MEADOWS_READS + k));
    emit_pokes(e, s.pokes);
    idle(e, s.main_loop);
    // The set-up and pokes must end below this address, or the interrupt routine overwrites them.
    e.org(0x0200);
    e.a(LOD, 0, MEADOWS_IRQS);
    e.i(ADD, 0, 1);
    e.a(STR, 0, MEADOWS_IRQS);
    e.byte(RETE | UN);
    for (size_t i = 0; i < s.video.size() && i < 0x400; i++) e.image()[0x1000 + i] = s.video[i];
    std::vector<uint8_t>& cpu1 = img[MEMREGION_CPU1];
    copy_image(cpu1, e, 0x0000, 0x0BFF);
    copy_image(cpu1, e, 0x1000, 0x13FF);

    // Sound CPU.
    S2650Emitter d(0x0000);
    d.imm(CPSL, 0xFF);
    if (s.sound_flag) d.imm(PPSU, 0x40);
    emit_pokes(d, s.sound_pokes);
    const uint16_t top = d.here();
    d.a(LOD, 0, 0x0C00);
    d.a(STR, 0, MEADOWS_SND_LATCH);
    // Bit 7 of the upper status is the sense input. Only a change from the level kept at 0x0E01
    // gets past the branch and is counted.
    d.byte(SPSU);
    d.i(AND, 0, 0x80);
    d.a(COM, 0, 0x0E01);
    d.babs(BCT, 0, top);  // unchanged
    d.a(STR, 0, 0x0E01);
    d.a(LOD, 0, MEADOWS_SND_SENSES);
    d.i(ADD, 0, 1);
    d.a(STR, 0, MEADOWS_SND_SENSES);
    // With later_senses 3, the later pokes run when the count becomes 3. The count is one byte, so
    // it comes round again after 256 more changes.
    d.i(COM, 0, uint8_t(s.later_senses));
    d.babs(BCF, 0, top);
    emit_pokes(d, s.sound_later);
    d.babs(BCT, UN, top);
    copy_image(img[MEMREGION_CPU2], d, 0x0000, 0x0BFF);

    // Characters: 1 solid, 2 left half. Sprite 1: left half.
    std::vector<uint8_t>& chars = img[MEMREGION_GFX1];
    for (int r = 0; r < 8; r++) chars[8 + r] = 0xFF, chars[16 + r] = 0xF0;
    for (uint32_t region : {MEMREGION_GFX2, MEMREGION_GFX3}) {
        // Looked up with find, since indexing would add an empty region to a game without one.
        auto it = img.find(region);
        if (it == img.end() || it->second.size() < 64) continue;
        for (int r = 0; r < 16; r++) it->second[32 + 2 * r] = 0xFF;
    }
    return img;
}

std::vector<uint8_t> lazercmd_program(const LazercmdScene& s) {
    S2650Emitter e(0x0000);
    e.imm(CPSL, 0xFF);
    e.i(LOD, 1, 0);
    const uint16_t copy = e.here();
    for (uint16_t k = 0; k < 2; k++) {
        e.a(LOD, 1, uint16_t(0x0800 + 0x100 * k), INDEX);
        e.a(STR, 1, uint16_t(0x1C20 + 0x100 * k), INDEX);
    }
    e.rel_to(BIR, 1, copy);
    // The last 0xE0 bytes complete the 736 (512 + 224). The index drops before each load, running
    // from 0xDF to 0, so the stores end at 0x1EFF, just below the addresses read from 0x1F00.
    e.i(LOD, 1, 0xE0);
    const uint16_t rest = e.here();
    e.a(LOD, 1, 0x0A00, DEC_INDEX);
    e.a(STR, 1, 0x1E20, INDEX);
    e.rel_to(BRN, 1, rest);
    if (s.reads) {
        e.z(REDC, 0).a(STR, 0, LAZERCMD_READS);
        e.z(REDD, 0).a(STR, 0, LAZERCMD_READS + 1);
        for (uint16_t k = 0; k < 4; k++) e.a(LOD, 0, uint16_t(0x1F00 + k)).a(STR, 0, uint16_t(LAZERCMD_READS + 2 + k));
    }
    emit_pokes(e, s.pokes);
    idle(e, s.main_loop);
    std::vector<uint8_t> program(e.image().begin(), e.image().begin() + 0x0C00);
    for (size_t i = 0; i < s.video.size() && i < 736; i++) program[0x0800 + i] = s.video[i];
    return program;
}

RegionImages lazercmd_images(const LazercmdScene& s) {
    RegionImages img = blank_regions(game_list[find_game(s.game.c_str())]);
    const std::vector<uint8_t> program = lazercmd_program(s);
    const uint32_t distance = s.game == "medlanes" ? 0x4000 : 0x1000;
    std::vector<uint8_t>& rom = img[MEMREGION_CPU1];
    for (size_t i = 0; i < program.size(); i++) {
        // For example, 0x75 inverts to 0x8A, stored as 0x08 at i and 0x0A at distance + i.
        const uint8_t inverted = uint8_t(~program[i]);
        rom[i] = inverted >> 4;
        rom[distance + i] = inverted & 0x0F;
    }
    std::vector<uint8_t>& gfx = img[MEMREGION_GFX1];
    for (int r = 0; r < 8; r++) gfx[0xA00 + 8 + r] = 0xFF, gfx[0xA00 + 24 + r] = 0xF0;
    return img;
}

}  // namespace vt
