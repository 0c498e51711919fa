// A video core test with palette RAM in place: 32 colours that the RAM
// changes, nothing drawn yet (so changes land in the palette at once), and
// the two RAM halves `ram` and `upper`.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>

#include "video/paletteram.h"
#include "video_fixture.h"

class PaletteRamTest : public VideoTest {
protected:
    alignas(2) uint8_t ram[64] = {};
    alignas(2) uint8_t upper[64] = {};
    void SetUp() override {
        VideoTest::SetUp();
        drv.total_colors = 32;
        drv.video_attributes = VIDEO_MODIFIES_PALETTE;
        ASSERT_EQ(palette_alloc_tables(), 0);
        ASSERT_EQ(palette_setup_pens(), 0);
        std::fill(colors_in_use_previous, colors_in_use_previous + 32, 0);
        palette_ram = ram;
        palette_ram_upper = upper;
    }
    void TearDown() override {
        palette_ram = palette_ram_upper = nullptr;
        VideoTest::TearDown();
    }
    std::array<uint8_t, 3> colour(int c) const {
        return {palette_rgb[3 * c], palette_rgb[3 * c + 1], palette_rgb[3 * c + 2]};
    }
};
