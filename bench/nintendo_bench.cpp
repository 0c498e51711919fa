// Whole-machine speed of the Nintendo boards: a game program that keeps
// rewriting every character cell (so the layer redraws in full each frame)
// over a screen of sprites, sound programs that keep their chips busy, run
// headless through the launcher with sound on, frame skipping and
// throttling off, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/dkong_scenes.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/mcs48_emitter.h"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

// After the scene's set-up, fill [first, first + length) with a value that
// changes every pass, forever (the frame interrupt keeps running).
void keep_filling(std::vector<uint8_t>& rom, uint16_t first, uint16_t length, uint16_t at = 0x3000) {
    // The scene program ends with EI; HALT; JR loop at its "loop" label: find
    // the HALT and jump from there to the filler at `at`.
    for (size_t i = 0x200; i + 2 < rom.size(); i++)
        if (rom[i] == 0xFB && rom[i + 1] == 0x76) {
            rom[i + 1] = 0xC3, rom[i + 2] = static_cast<uint8_t>(at), rom[i + 3] = static_cast<uint8_t>(at >> 8);
            break;
        }
    vt::Z80Emitter z(at);
    z.label("pass");
    z.byte(0x3C);  // INC A
    z.ld_hl_nn(first);
    z.ld_bc_nn(length);
    z.label("cell");
    z.ld_ihl_a();
    z.inc_hl();
    z.byte(0x0B);  // DEC BC
    z.byte(0x57);  // LD D,A
    z.byte(0x78);  // LD A,B
    z.byte(0xB1);  // OR C
    z.byte(0x7A);  // LD A,D
    z.jp_nz("cell");
    z.jp("pass");
    const std::vector<uint8_t>& code = z.image();
    std::copy(code.begin(), code.end(), rom.begin() + at);
}

std::vector<uint8_t> dac_loop() {
    vt::Mcs48Emitter e;
    e.mov_a(0x03);
    e.outl_p2();
    e.label("loop");
    e.reg(vt::mcs48::INC_R, 2);
    e.reg(vt::mcs48::MOV_A_R, 2);
    e.outl_p1();
    e.jmp("loop");
    return e.program();
}

// The I8039 of the Mario board writes the DAC with any external write.
std::vector<uint8_t> movx_loop() {
    vt::Mcs48Emitter e;
    e.label("loop");
    e.reg(vt::mcs48::INC_R, 2);
    e.reg(vt::mcs48::MOV_A_R, 2);
    e.at(vt::mcs48::MOVX_AT_A, 0);
    e.jmp("loop");
    return e.program();
}

vt::RegionImages images_for(const std::string& game) {
    const GameEntry* g = game_list[vt::find_game(game.c_str())];
    if (game == "punchout") {
        // Both big sprites shown (the first zoomed), the N2A03 playing; the
        // filler rewrites the character RAM below the registers.
        vt::PunchoutScene ps;
        ps.bigsprite1 = ps.bigsprite2 = true;
        ps.r = {0x00, 0x05, 0xE0, 0x0C, 0x30, 1, 0, 3};
        ps.q = {0x20, 0, 0x10, 0, 0};
        ps.sound = vt::n2a03_tone_program(0x4016);
        ps.pokes = {{0xD800, 0}};
        vt::RegionImages images = vt::punchout_images(g, ps);
        keep_filling(images[MEMREGION_CPU1], 0xD800, 0x7F0, 0x6000);
        return images;
    }
    if (game == "popeyebl") {
        vt::PopeyeScene ps;
        ps.scroll_x = 1;
        ps.scroll_y = 250;
        for (int i = 0; i < 100; i++)
            ps.sprites.push_back({static_cast<uint8_t>(10 + (i * 7) % 240), static_cast<uint8_t>(10 + (i * 11) % 220),
                                  static_cast<uint8_t>(1 + (i & 1)), static_cast<uint8_t>(i & 7)});
        vt::RegionImages images = vt::popeye_images(g, ps);
        keep_filling(images[MEMREGION_CPU1], 0xA000, 0x400, 0x6000);
        return images;
    }
    vt::DkongScene sc;
    for (int i = 0; i < 96; i++)
        sc.sprites.push_back({static_cast<uint8_t>(40 + (i * 7) % 200), static_cast<uint8_t>(5 + (i & 1)),
                              static_cast<uint8_t>(i & 0x0F), static_cast<uint8_t>(16 + (i * 13) % 224)});
    if (game == "dkong3") {
        sc.sound = vt::n2a03_tone_program(0x4016);
        sc.sound2 = vt::n2a03_tone_program(0x4016);
        sc.pokes = {{0x7C00, 0x80}, {0x7D00, 0x60}};
    } else if (game == "mario") {
        sc.sound = movx_loop();
    } else {
        sc.sound = dac_loop();
    }
    vt::RegionImages images = vt::dkong_images(g, sc);
    keep_filling(images[MEMREGION_CPU1], 0x7400, 0x400);
    return images;
}

void BM_NintendoFrames(benchmark::State& state, const char* game) {
    const vt::RegionImages images = images_for(game);
    benchframes::run_frames(state, game, images, static_cast<int>(state.range(0)));
}
BENCHMARK_CAPTURE(BM_NintendoFrames, dkong, "dkong")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_NintendoFrames, radarscp, "radarscp")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_NintendoFrames, dkong3, "dkong3")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_NintendoFrames, mario, "mario")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_NintendoFrames, punchout, "punchout")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_NintendoFrames, popeyebl, "popeyebl")->Arg(1500)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
