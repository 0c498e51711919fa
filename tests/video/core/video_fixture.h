// Shared set-up of the video core tests: a clean machine state with a
// machine description, the display started with default options, and small
// helpers for bitmaps, graphics sets and pictures read back in game
// coordinates.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "ceshell/display.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

struct BitmapDeleter {
    void operator()(Bitmap* b) const { host_bitmap_free(b); }
};
using BitmapPtr = std::unique_ptr<Bitmap, BitmapDeleter>;

struct SetDeleter {
    void operator()(GraphicsSet* s) const { gfx_set_free(s); }
};
using SetPtr = std::unique_ptr<GraphicsSet, SetDeleter>;

class VideoTest : public ::testing::Test {
protected:
    MachineDescription drv{};
    GameEntry game{};

    void SetUp() override {
        *Machine = MachineState{};
        game.drv = &drv;
        Machine->drv = &drv;
        Machine->gamedrv = &game;
        Machine->color_depth = 8;
        display_start(nullptr);
        pixel_access_select();
    }
    void TearDown() override {
        palette_free_tables();
        Machine->drv = nullptr;
        Machine->gamedrv = nullptr;
    }

    void set_orientation(uint32_t o, int depth = 8) {
        Machine->orientation = o;
        Machine->color_depth = depth;
        pixel_access_select();
    }

    // A bitmap of the game's size (stored swapped when the orientation swaps).
    static BitmapPtr make_bitmap(int w, int h, int depth = 8) { return BitmapPtr(host_bitmap_alloc(w, h, depth)); }

    // The whole picture read back in game coordinates (w x h).
    static std::vector<uint32_t> read_game(Bitmap* b, int w, int h) {
        std::vector<uint32_t> out(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) out[static_cast<size_t>(y) * w + x] = pixel_read_current(b, x, y);
        return out;
    }
};

// A graphics set built directly from pixel rows (one pen per pixel), as if
// decoded without any swap.
inline SetPtr make_set(int w, int h, int elements, int granularity, const std::function<uint8_t(int, int, int)>& pen,
                       uint16_t* colortable, int colors) {
    auto* s = new GraphicsSet{};
    s->width = w;
    s->height = h;
    s->total_elements = elements;
    s->color_granularity = granularity;
    s->line_modulo = w;
    s->char_modulo = w * h;
    s->gfxdata = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(w) * h * elements, 1));
    if (granularity <= 32) s->pen_usage = static_cast<uint32_t*>(std::calloc(elements, sizeof(uint32_t)));
    for (int e = 0; e < elements; e++)
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                uint8_t p = pen(e, x, y);
                s->gfxdata[e * w * h + y * w + x] = p;
                if (s->pen_usage) s->pen_usage[e] |= 1u << (p & 31);
            }
    s->colortable = colortable;
    s->total_colors = colors;
    return SetPtr(s);
}
