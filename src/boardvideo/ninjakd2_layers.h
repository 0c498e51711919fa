// The layers the Ninja-Kid II and Mutant Night boards share: a 512x512
// background of 16x16 tiles kept in a bitmap with a dirty flag per cell and
// scrolled into the frame, and the overdraw mode, in which sprites and the
// foreground pile up in a bitmap the frame never clears. Each board draws
// its own tiles, sprites and foreground; one board runs at a time.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

namespace ninjakd2_layers {

// A board's tile, sprite and foreground drawing.
struct Drawing {
    void (*background_cell)(Bitmap* bitmap, int cell, uint8_t b0, uint8_t b1);
    void (*sprites)(Bitmap* bitmap);
    void (*foreground)(Bitmap* bitmap);
};

// Stores a background byte; a changed byte marks its cell.
void background_write(uint8_t* ram, int32_t size, uint32_t offset, uint32_t data);
// Stores a foreground byte inside the RAM.
void foreground_write(uint8_t* ram, int32_t size, uint32_t offset, uint32_t data);
// A changed background enable: on marks every cell, off fills the bitmap
// with the transparent pen.
void background_enable_changed(int32_t value);
// A changed overdraw mode clears the pile (pen 15 over the visible area).
void overdraw_changed();
// Allocates the bitmaps and marks the colours the layers keep cached;
// false when something could not be allocated (everything is freed then).
bool start();
void stop();
// The frame: the background (when enabled) scrolled by the two scroll words,
// then sprites and foreground, straight or through the pile.
void update(Bitmap* bitmap, const Drawing& drawing, const uint8_t* bgram, int32_t bgram_size, bool background,
            bool overdraw, const uint8_t* scrollx_ram, const uint8_t* scrolly_ram);

}  // namespace ninjakd2_layers
