// Whole-machine speed of the small Atari raster boards, each run headless
// through the launcher with frame skipping and throttling off and sound on:
// Missile Command (6502, POKEY tone, pixels written through the
// opcode-sorted dispatchers every pass of its loop), Sprint 2 (6502,
// playfield, four cars and the collision detector, car 0 moving every frame)
// Night Driver (16 boxes over the character rows, one moving), Super
// Breakout (tone, overlay, balls), Canyon Bomber (objects and dots) and
// Basketball (eight interrupts a frame, tone and noise timers, objects) and
// four-player Atari Football (scrolling playfield redrawn at every scroll
// write, noise, trackball reads), Cops'n Robbers (objects and marks) and
// Avalanche (bitmap written by NMIs, 32 sound steps a frame) and Subs (both
// monitors, a moving object and cell), Sky Diver (M6800, NMIs, lamps) and
// Warlords (POKEY tone and pot scans, quadrant colours).
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/atarifb_scenes.cpp"
#include "../tests/support/avalnche_scenes.cpp"
#include "../tests/support/board_harness.cpp"
#include "../tests/support/bsktball_scenes.cpp"
#include "../tests/support/copsnrob_scenes.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/missile_scenes.cpp"
#include "../tests/support/nitedrvr_scenes.cpp"
#include "../tests/support/sbrkout_scenes.cpp"
#include "../tests/support/skydiver_scenes.cpp"
#include "../tests/support/sprint2_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/subs_scenes.cpp"
#include "../tests/support/warlord_scenes.cpp"

namespace {

void BM_MissileFrames(benchmark::State& state) {
    vt::MissileScene scene;
    scene.draw_loop = true;
    const vt::RegionImages images = vt::missile_images("missile", scene);
    benchframes::run_frames(state, "missile", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_MissileFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Sprint2Frames(benchmark::State& state) {
    vt::Sprint2Scene scene;
    scene.drive = true;
    for (uint16_t i = 0; i < 0x400; i += 7) scene.pokes.push_back({uint16_t(0x0400 + i), uint8_t(i & 0x81)});
    const vt::RegionImages images = vt::sprint2_images("sprint2", scene);
    benchframes::run_frames(state, "sprint2", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_Sprint2Frames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NitedrvrFrames(benchmark::State& state) {
    vt::NitedrvrScene scene;
    scene.drive = true;
    for (uint8_t i = 0; i < 16; i++) scene.boxes.push_back({uint8_t(16 * i), uint8_t(100 + 4 * i), 0x80});
    for (uint8_t c = 0; c < 128; c += 3) scene.cells.push_back({c, uint8_t(c & 0x3F)});
    const vt::RegionImages images = vt::nitedrvr_images(scene);
    benchframes::run_frames(state, "nitedrvr", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_NitedrvrFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A playfield row rewritten every frame, the balls or objects moving, and
// (Super Breakout) the tone and overlay.
vt::SbrkoutScene busy_scene(uint16_t video, const std::vector<uint16_t>& movers) {
    vt::SbrkoutScene scene;
    scene.moving = true;
    for (uint16_t col = 0; col < 32; col++) scene.frame_pokes.push_back({uint16_t(video + 10 * 32 + col), 0});
    for (uint16_t a : movers) scene.frame_pokes.push_back({a, 0});
    return scene;
}

void BM_SbrkoutFrames(benchmark::State& state) {
    vt::SbrkoutScene scene = busy_scene(0x0400, {0x0010, 0x0018, 0x0012, 0x001A});
    scene.pokes = {{0x0011, 0x0C}};
    const vt::RegionImages images = vt::sbrkout_images("sbrkout", scene);
    benchframes::run_frames(state, "sbrkout", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SbrkoutFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CanyonFrames(benchmark::State& state) {
    const vt::RegionImages images =
        vt::sbrkout_images("canyon", busy_scene(0x0800, {0x0BD1, 0x0BD8, 0x0BD3, 0x0BDA, 0x0BD5, 0x0BDC}));
    benchframes::run_frames(state, "canyon", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_CanyonFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BsktballFrames(benchmark::State& state) {
    vt::BsktballScene scene;
    scene.moving = true;
    scene.pokes = {{0x102F, 0}, {0x1030, 0x40}, {0x1010, 0x0F}, {0x102C, 0}, {0x1BC3, 0x03}};
    const vt::RegionImages images = vt::bsktball_images(scene);
    benchframes::run_frames(state, "bsktball", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_BsktballFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Atarifb4Frames(benchmark::State& state) {
    vt::AtarifbScene scene;
    scene.moving = true;
    scene.pokes = {{0x13C0, 0x11}, {0x13C1, 100}, {0x2002, 0x0F}};
    for (uint16_t i = 0; i < 960; i += 5) scene.pokes.push_back({uint16_t(0x1000 + i), uint8_t(i & 0x3F)});
    const vt::RegionImages images = vt::atarifb_images("atarifb4", scene);
    benchframes::run_frames(state, "atarifb4", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_Atarifb4Frames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CopsnrobFrames(benchmark::State& state) {
    vt::CopsnrobScene scene;
    scene.moving = true;
    scene.pokes = {{0x0900, 1}, {0x0901, 1}, {0x0A01, 120}, {0x0600, 100}, {0x0800 + 100, 0x30}};
    for (uint16_t i = 0; i < 832; i += 3) scene.pokes.push_back({uint16_t(0x0C00 + i), 0x01});
    const vt::RegionImages images = vt::copsnrob_images(scene);
    benchframes::run_frames(state, "copsnrob", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_CopsnrobFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AvalncheFrames(benchmark::State& state) {
    vt::AvalncheScene scene;
    scene.moving = true;
    scene.pokes = {{0x4006, 0x01}, {0x5000, 0x3F}};
    const vt::RegionImages images = vt::avalnche_images(scene);
    benchframes::run_frames(state, "avalnche", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_AvalncheFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SubsFrames(benchmark::State& state) {
    vt::SubsScene scene;
    scene.moving = true;
    scene.pokes = {{0x0095, 1}, {0x009C, 120}, {0x009D, 0x08}};
    for (uint16_t i = 0; i < 1024; i += 3) scene.pokes.push_back({uint16_t(0x0800 + i), uint8_t(0xC0 | (i & 7))});
    const vt::RegionImages images = vt::subs_images(scene);
    benchframes::run_frames(state, "subs", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SubsFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SkydiverFrames(benchmark::State& state) {
    vt::SkydiverScene scene;
    scene.moving = true;
    scene.pokes = {{0x100D, 0}, {0x0801, 0}, {0x0018, 100}, {0x0019, 0x60}};
    for (uint16_t i = 0; i < 896; i += 3) scene.pokes.push_back({uint16_t(0x0400 + i), uint8_t(i & 0xC1)});
    const vt::RegionImages images = vt::skydiver_images(scene);
    benchframes::run_frames(state, "skydiver", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SkydiverFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WarlordFrames(benchmark::State& state) {
    vt::WarlordScene scene;
    scene.moving = true;
    scene.pokes = {{0x07C0, 0x41}, {0x1001, 0xAF}, {0x1000, 0x40}};
    for (uint16_t i = 0; i < 960; i += 3) scene.pokes.push_back({uint16_t(0x0400 + i), uint8_t(i & 0x41)});
    const vt::RegionImages images = vt::warlord_images(scene);
    benchframes::run_frames(state, "warlord", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_WarlordFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
