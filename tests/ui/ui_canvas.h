// A screen bitmap with the interface set up over it, without a running game:
// a machine description of a given screen size, the game and UI
// orientations, the UI area the display would pass, and the UI font made.
// The bitmap keeps a margin of sentinel bytes around it to catch writes
// outside it; its own pixels start as a background pen that is neither of
// the UI's.
#pragma once
#include <cstdint>
#include <vector>

#include "core/driver.h"
#include "core/gfxtypes.h"
#include "support/ui_view.h"

namespace uitest {

constexpr uint8_t BACKGROUND = 0x55;
constexpr uint8_t SENTINEL = 0xEE;
constexpr uint16_t BLACK = 0x11;
constexpr uint16_t WHITE = 0x22;

// The UI orientations every drawing test runs under.
constexpr uint32_t ALL_UI_ORIENTATIONS[] = {0, 1, 2, 3, 4, 5, 6, 7};

class Canvas {
public:
    // A raster game of `width` x `height` (its own coordinates) whose UI area
    // is the one the display passes: (10, 0, W - 10, H - 1) of the bitmap.
    Canvas(int width, int height, uint32_t ui_orientation, uint32_t game_orientation = 0, uint32_t video_attributes = 0);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Sets the UI area to (min x, min y, max x, max y) of the bitmap and
    // makes the font again.
    void set_area(int min_x, int min_y, int max_x, int max_y);

    Bitmap bitmap;
    MachineDescription drv;
    vt::UiView view() const;
    // The bitmap as stored: pixel (x, y).
    uint8_t at(int x, int y) const { return bitmap.line[y][x]; }
    // True when every margin byte still holds the sentinel.
    bool margin_intact() const;
    // Every stored pixel that is not the background: (x, y) pairs in row order.
    std::vector<std::pair<int, int>> drawn() const;
    void clear();

private:
    static constexpr int MARGIN = 8;
    std::vector<uint8_t> memory_;
    std::vector<uint8_t*> lines_;
    int stride_ = 0;
};

}  // namespace uitest
