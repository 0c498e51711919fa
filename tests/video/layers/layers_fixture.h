// Shared set-up of the layer tests: the video test machine with a screen
// bitmap of a given game size (visible area the whole screen) and the layer
// managers started for it.
#pragma once
#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "core/video_services.h"
#include "video/core/video_fixture.h"

class LayersTest : public VideoTest {
protected:
    Bitmap* screen = nullptr;

    void TearDown() override {
        free_screen();
        VideoTest::TearDown();
    }
    void free_screen() {
        if (Machine->scrbitmap == screen) Machine->scrbitmap = nullptr;
        host_bitmap_free(screen);
        screen = nullptr;
    }
    // A screen of w x h game pixels in the current orientation.
    void start_screen(int w, int h, int depth = 8) {
        free_screen();
        drv.screen_width = w;
        drv.screen_height = h;
        drv.visible_area = ClipRect{0, w - 1, 0, h - 1};
        screen = host_bitmap_alloc(w, h, depth);
        ASSERT_NE(screen, nullptr);
        Machine->scrbitmap = screen;
        tilemap_startup();
        sprite_manager_startup();
        gfxobj_startup();
    }
    // Every stored pixel of the screen set to v.
    void fill_screen(uint32_t v) {
        for (int y = 0; y < screen->height; y++)
            for (int x = 0; x < screen->width; x++) {
                if (screen->depth == 8)
                    screen->line[y][x] = static_cast<uint8_t>(v);
                else
                    bitmap_line16(screen, y)[x] = static_cast<uint16_t>(v);
            }
    }
};
