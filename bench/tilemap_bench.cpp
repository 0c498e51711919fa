// Frames per second of a typical raster frame: a 32 x 32 layer of 8 x 8 tiles
// with one transparent pen, scrolled per pixel line (every line's scroll
// changes every frame, so visibility is recomputed each time) and with 32
// tiles changed per frame, plus a full list of 64 rectangle sprites of
// 16 x 16, drawn into an 8-bit 256 x 224 screen.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "ceshell/display.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/random.h"
#include "core/video_services.h"
#include "video/bitmap.h"
#include "video/sprite.h"
#include "video/tilemap.h"

namespace {

constexpr int SCREEN_W = 256, SCREEN_H = 224, TILES = 256, SPRITES = 64;

// Tile t owns the 64 bytes from t * 64, one pen per byte.
std::vector<uint8_t> tile_pens;
std::vector<uint32_t> tile_usage;
std::vector<uint8_t> video_ram(32 * 32);
uint16_t pal[256];

// Fills the shared tile_info for one cell. A code is one byte, so it stays below TILES and both
// table lookups stay in range. The flags come from the code's low two bits: code 7 reads pens from
// offset 448 and gets flags 3.
void tile_callback(int col, int row) {
    const int code = video_ram[row * 32 + col];
    tile_info.pen_data = &tile_pens[static_cast<size_t>(code) * 64];
    tile_info.pal_data = pal;
    tile_info.pen_usage = tile_usage[code];
    tile_info.flags = static_cast<uint8_t>(code & 3);
}

void tilemap_frame(benchmark::State& state) {
    static MachineDescription drv{};
    static GameEntry game{};
    *Machine = MachineState{};
    game.drv = &drv;
    Machine->drv = &drv;
    Machine->gamedrv = &game;
    Machine->color_depth = 8;
    drv.screen_width = SCREEN_W;
    drv.screen_height = SCREEN_H;
    drv.visible_area = ClipRect{0, SCREEN_W - 1, 0, SCREEN_H - 1};
    display_start(nullptr);
    pixel_access_select();
    Bitmap* screen = host_bitmap_alloc(SCREEN_W, SCREEN_H, 8);
    Machine->scrbitmap = screen;
    tilemap_startup();
    sprite_manager_startup();

    // The fixed seed repeats the same tiles, map and sprite pens on each call, which keeps runs
    // comparable.
    vorn_random_seed(7);
    for (int i = 0; i < 256; i++) pal[i] = static_cast<uint16_t>(i);
    tile_pens.resize(static_cast<size_t>(TILES) * 64);
    tile_usage.assign(TILES, 0);
    for (int t = 0; t < TILES; t++)
        for (int p = 0; p < 64; p++) {
            // About a quarter of each tile is the transparent pen 0; a few tiles are all 0.
            const uint8_t pen = (t % 16 == 0 || (vorn_rand() & 3) == 0) ? 0 : static_cast<uint8_t>(1 + vorn_rand() % 15);
            tile_pens[static_cast<size_t>(t) * 64 + p] = pen;
            // Bit n is set when the tile uses pen n, so an entirely transparent tile such as 16
            // ends with mask 1.
            tile_usage[t] |= 1u << pen;
        }
    for (auto& v : video_ram) v = static_cast<uint8_t>(vorn_rand());
    std::vector<uint8_t> sprite_pens(16 * 16 * 4);
    for (auto& p : sprite_pens) p = (vorn_rand() & 3) ? static_cast<uint8_t>(1 + vorn_rand() % 15) : 0;

    Tilemap* layer = tilemap_new(tile_callback, TILEMAP_TRANSPARENT, 8, 8, 32, 32);
    layer->transparent_pen = 0;
    // One scroll row per pixel line: 32 rows of 8 pixels make 256.
    tilemap_change_scroll_rows(layer, 256);
    SpriteList* sprites = sprite_list_new(SPRITES, SPRITE_LIST_BACK_TO_FRONT);
    sprites->sprite_type = SPRITE_TYPE_UNPACK;
    sprites->transparent_pen = 0;
    sprites->max_priority = 2;

    int frame = 0;
    for (auto _ : state) {
        frame++;
        for (int i = 0; i < 256; i++) tilemap_change_scrollx(layer, i, frame + ((i * 3) & 31));
        for (int k = 0; k < 32; k++) {
            // Since 101 is odd, the 32 values of k give 32 different cells. Frame 1 with k = 0
            // gives cell 37, which is column 5, row 1.
            const int at = (frame * 37 + k * 101) & 1023;
            video_ram[at] = static_cast<uint8_t>(video_ram[at] + 1);
            tilemap_invalidate_tile(layer, at & 31, at >> 5);
        }
        tilemap_fetch_tiles(nullptr);
        tilemap_paint_tiles(nullptr);
        for (int i = 0; i < SPRITES; i++) {
            SpriteEntry& s = sprites->sprite[i];
            s.pen_data = &sprite_pens[static_cast<size_t>(i & 3) * 256];
            s.line_offset = 16;
            s.pal_data = pal;
            s.pen_usage = 0xFFFF;
            s.tile_width = s.total_width = 16;
            s.tile_height = s.total_height = 16;
            s.x_offset = s.y_offset = 0;
            // The sum wraps so that x runs from -16 to 255, letting sprites slide in across the
            // left edge. Sprite 10 in frame 1 gets 291 % 272 - 16 = 3.
            s.x = (i * 29 + frame) % (SCREEN_W + 16) - 16;
            s.y = (i * 53 + frame / 2) % (SCREEN_H + 16) - 16;
            s.priority = i & 1;
            s.flags = SPRITE_VISIBLE | (i & 3 ? 0 : SPRITE_FLIPX);
        }
        sprite_lists_prepare();
        // Back to front: the opaque layer, priority 1 sprites, the layer again with its
        // transparent pen showing them through, then priority 0 sprites on top.
        tilemap_copy_to_bitmap(screen, layer, TILEMAP_IGNORE_TRANSPARENCY);
        sprite_list_render(sprites, 1);
        tilemap_copy_to_bitmap(screen, layer, 0);
        sprite_list_render(sprites, 0);
        benchmark::DoNotOptimize(screen->line[100][100]);
    }
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                             benchmark::Counter::kIsRate);
    sprite_manager_shutdown();
    tilemap_free_all();
    // The global pointer is cleared before the bitmap is freed, so it never refers to released
    // memory.
    Machine->scrbitmap = nullptr;
    host_bitmap_free(screen);
}

}  // namespace

BENCHMARK(tilemap_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
