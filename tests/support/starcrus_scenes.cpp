/*
 * Emits a small 8080 program and draws the graphics that go with it. Reset jumps over the
 * interrupt routine to the setup code, which makes the port writes before enabling interrupts and
 * then polls the inputs forever.
 */
#include "starcrus_scenes.h"

#include "core/romload.h"
#include "i8080_emitter.h"
#include "z80_board_scene.h"

namespace vt {

RegionImages starcrus_images(const GameEntry* game, const StarcrusScene& s) {
    RegionImages images = blank_regions(game);
    I8080Emitter e(0);
    using E = I8080Emitter;
    e.jmp("main");
    e.org(0x38);
    // Register pair code 3 means SP in LXI but A and the flags in PUSH, so this saves what the
    // routine changes.
    e.push(E::SP);
    e.lda(STARCRUS_IRQS);
    e.inr(E::A);
    e.sta(STARCRUS_IRQS);
    for (const auto& [port, value] : s.irq_out) e.mvi(E::A, value), e.out(port);
    e.pop(E::SP);
    // EI takes effect after the next instruction, so RET completes first.
    e.ei();
    e.ret();
    e.label("main");
    e.lxi(E::SP, 0x1100);
    for (const auto& [port, value] : s.out) e.mvi(E::A, value), e.out(port);
    e.ei();
    e.label("loop");
    e.in(2), e.sta(STARCRUS_COLLISION);
    e.in(0), e.sta(STARCRUS_PORT0);
    e.in(3), e.sta(STARCRUS_PORT2);
    e.jmp("loop");
    const std::vector<uint8_t>& code = e.image();
    std::copy(code.begin(), code.end(), images[MEMREGION_CPU1].begin());
    for (int set = 0; set < 8; set++)
        encode_gfx_set(images, game, set, [](int, int x, int y) -> uint8_t {
            // Halving turns pixels 6-9 into 3-4, matching the doubled cell.
            return x / 2 >= 3 && x / 2 <= 4 && y / 2 >= 3 && y / 2 <= 4 ? 1 : 0;
        });
    for (int set = 8; set < 12; set++)
        encode_gfx_set(images, game, set,
                       [](int, int x, int y) -> uint8_t { return x >= 4 && x <= 11 && y >= 4 && y <= 11 ? 1 : 0; });
    return images;
}

}  // namespace vt
