// Elements drawn per second by drawgfx on an 8-bit 256 x 224 screen: 8 x 8
// and 16 x 16 elements, opaque and with one transparent pen, in each of the
// eight orientations. Elements are placed across the screen, mostly inside
// it, a few crossing its edges.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "ceshell/display.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/random.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"

namespace {

constexpr int SCREEN_W = 256, SCREEN_H = 224, ELEMENTS = 256;

void draw_elements(benchmark::State& state) {
    const uint32_t orientation = static_cast<uint32_t>(state.range(0));
    const int size = static_cast<int>(state.range(1));
    const int mode = static_cast<int>(state.range(2));

    static MachineDescription drv{};
    static GameEntry game{};
    *Machine = MachineState{};
    game.drv = &drv;
    Machine->drv = &drv;
    Machine->gamedrv = &game;
    Machine->color_depth = 8;
    Machine->orientation = orientation;
    display_start(nullptr);

    // A 4-plane set decoded from a seeded ROM image; pen 0 (the transparent
    // pen) covers about a quarter of the pixels.
    GraphicsLayout layout;
    layout.width = layout.height = static_cast<uint16_t>(size);
    layout.total = ELEMENTS;
    layout.planes = 4;
    for (int k = 0; k < 4; k++) layout.planeoffset[k] = k;
    for (int i = 0; i < size; i++) {
        layout.xoffset[i] = 4 * i;
        layout.yoffset[i] = 4 * size * i;
    }
    layout.charincrement = 4 * size * size;
    std::vector<uint8_t> rom(static_cast<size_t>(ELEMENTS) * size * size / 2);
    vorn_random_seed(5);
    for (auto& b : rom) {
        const int hi = vorn_rand() % 4 ? 1 + vorn_rand() % 15 : 0, lo = vorn_rand() % 4 ? 1 + vorn_rand() % 15 : 0;
        b = static_cast<uint8_t>(hi << 4 | lo);
    }
    GraphicsSet* set = gfx_set_decode(rom.data(), &layout, static_cast<uint32_t>(rom.size()));
    std::vector<uint16_t> colortable(16 * 16);
    for (size_t i = 0; i < colortable.size(); i++) colortable[i] = static_cast<uint16_t>(i);
    set->colortable = colortable.data();
    set->total_colors = 16;
    Bitmap* screen = host_bitmap_alloc(SCREEN_W, SCREEN_H, 8);
    const ClipRect clip{0, SCREEN_W - 1, 16, SCREEN_H - 17};

    std::vector<int> xs(1024), ys(1024);
    for (size_t i = 0; i < xs.size(); i++) {
        xs[i] = vorn_rand() % (SCREEN_W + size) - size / 2;
        ys[i] = vorn_rand() % (SCREEN_H + size) - size / 2;
    }
    size_t i = 0;
    for (auto _ : state) {
        drawgfx(screen, set, static_cast<uint32_t>(i), static_cast<uint32_t>(i >> 3), static_cast<int>(i & 1),
                static_cast<int>((i >> 1) & 1), xs[i & 1023], ys[i & 1023], &clip, mode, 0);
        i++;
    }
    benchmark::DoNotOptimize(screen->line[100][100]);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    state.SetLabel(std::to_string(size) + "x" + std::to_string(size) + (mode ? " one pen" : " opaque") +
                   " orientation " + std::to_string(orientation));
    host_bitmap_free(screen);
    gfx_set_free(set);
}

}  // namespace

BENCHMARK(draw_elements)->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {8, 16}, {0, 1}});

BENCHMARK_MAIN();
