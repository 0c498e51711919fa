/*
 * Builds the three CPU images of a Red Alert test: the two 6502 scenes go to their file offsets,
 * and a small 8085 program that counts RST 7.5 entries starts at 0.
 */
#include "redalert_scenes.h"

#include <algorithm>

#include "core/romload.h"
#include "i8080_emitter.h"

namespace vt {

namespace {

std::vector<uint8_t> rst75_counter() {
    I8080Emitter e(0);
    e.lxi(I8080Emitter::SP, 0x8400);
    e.mvi(I8080Emitter::A, 0x0B);  // masks set: 5.5 and 6.5 masked, 7.5 open
    e.sim();
    e.ei();
    e.label("idle");
    e.jmp("idle");
    e.org(0x3C);  // RST 7.5
    // PUSH and POP encode A and the flags with the pair code that means SP in LXI, so this saves
    // those and not the stack pointer.
    e.push(I8080Emitter::SP);
    e.lda(REDALERT_RST75_COUNT);
    e.inr(I8080Emitter::A);
    e.sta(REDALERT_RST75_COUNT);
    e.pop(I8080Emitter::SP);
    e.ei();
    e.ret();
    return e.image();
}

}  // namespace

RegionImages redalert_images(const GameEntry* game, const RedalertScene& s) {
    RegionImages images = blank_regions(game);
    const std::vector<uint8_t> main = build_m6502_scene(s.main);
    std::copy(main.begin(), main.end(), images[MEMREGION_CPU1].begin() + 0x8000);
    const std::vector<uint8_t> sound = build_m6502_scene(s.sound);
    std::copy(sound.begin(), sound.end(), images[MEMREGION_CPU2].begin() + 0x7800);
    const std::vector<uint8_t> third = rst75_counter();
    std::copy(third.begin(), third.end(), images[MEMREGION_CPU3].begin());
    return images;
}

}  // namespace vt
