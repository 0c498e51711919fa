// What the interface uses of the Neo-Geo board: its memory cards and the
// zoomed sprite tiles. The board fills the table at its start; while no
// Neo-Geo board runs the entries are null and the interface treats the card
// operations as failing and the sprite tiles as absent.
#pragma once
#include <cstdint>

struct Bitmap;
struct ClipRect;
struct GraphicsSet;

constexpr int NEOGEO_MEMORY_CARD_SIZE = 2048;

// Draws one 16 x 16 sprite tile of 4-bit pixels (pen 0 transparent) with a
// horizontal and vertical zoom (16 = full size), cut to the clip.
using NeogeoZoomedTileFn = void (*)(Bitmap* bitmap, const GraphicsSet* gfx, uint32_t code, uint32_t color,
                                    int flipx, int flipy, int sx, int sy, int zoomx, int zoomy,
                                    const ClipRect* clip);

struct NeogeoServices {
    // Reads card "MEMCARD.%03d" into the card image: 1 done, 0 not opened.
    int32_t (*memory_card_load)(int32_t number) = nullptr;
    // Writes the current card back to its file (nothing without one).
    void (*memory_card_save)() = nullptr;
    // Saves and removes the current card (nothing without one).
    void (*memory_card_eject)() = nullptr;
    // Writes a blank card: 1 done, 0 when the file exists or cannot be made.
    int32_t (*memory_card_create)(int32_t number) = nullptr;
    NeogeoZoomedTileFn draw_zoomed_tile8 = nullptr;
    NeogeoZoomedTileFn draw_zoomed_tile16 = nullptr;
};

extern NeogeoServices neogeo_services;

// Memory-card state.
extern int32_t neogeo_memory_card_inserted;  // 0 or 1
extern int32_t neogeo_memory_card_current;   // card number, -1 for none
extern uint8_t neogeo_memory_card_image[NEOGEO_MEMORY_CARD_SIZE];
// Set by the interface; the Neo-Geo machine start clears it and starts the
// system's own memory-card manager.
extern int32_t neogeo_memory_card_manager;
// 16 x 16 sprite tiles in the sprite graphics region (set by the Neo-Geo
// video start; 0 without the board).
extern int32_t neogeo_sprite_tile_count;
