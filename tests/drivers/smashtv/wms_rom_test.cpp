// Machine-start arrangements of the Midway TMS34010 boards on small
// regions: the three image-memory unpackers and the ADPCM sample
// arrangement.
#include <gtest/gtest.h>

#include <vector>

#include "boardlogic/wms.h"
#include "core/machine.h"
#include "core/romload.h"

namespace {

// Region 0 as `code`, filled by `fill(offset)`.
uint8_t* make_region(uint32_t code, int32_t size, uint8_t (*fill)(uint32_t)) {
    memory_region_free_all();
    EXPECT_EQ(memory_region_create(0, size), 0);
    Machine->memory_region_type[0] = code;
    uint8_t* r = memory_region_base(0);
    for (int32_t i = 0; i < size; i++) r[i] = fill(uint32_t(i));
    return r;
}

TEST(WmsRom, AdpcmSamplesArranged) {
    // Each 128 KB block holds its own number.
    uint8_t* r = make_region(MEMREGION_SOUND1, 0xC0000, [](uint32_t i) { return uint8_t(i >> 17); });
    wms_arrange_adpcm_rom();
    // Blocks: ROM 1 low, ROM 1 high, ROM 2 low, ROM 1 high, ROM 2 high, ROM 1 high.
    const uint8_t expected[6] = {0, 1, 2, 1, 3, 1};
    for (uint32_t b = 0; b < 6; b++) {
        EXPECT_EQ(r[b * 0x20000], expected[b]) << b;
        EXPECT_EQ(r[b * 0x20000 + 0x1FFFF], expected[b]) << b;
    }
    memory_region_free_all();
}

TEST(WmsRom, UnpackersInterleaveTheQuarters) {
    std::vector<uint8_t> image(64, 0xEE);
    wms_image_memory = image.data();
    wms_image_size = 64;
    // Quarter q byte j = 0x10 q + j, so every field is distinct.
    auto fill = [](uint32_t i) { return uint8_t(((i / 16) << 4) | (i % 16)); };
    make_region(MEMREGION_GFX1, 64, fill);
    wms_unpack_gfx_8bit();
    EXPECT_EQ(image[0], 0x00);
    EXPECT_EQ(image[1], 0x10);
    EXPECT_EQ(image[2], 0x20);
    EXPECT_EQ(image[3], 0x30);
    EXPECT_EQ(image[4 * 5 + 2], 0x25);
    EXPECT_EQ(memory_region_base(MEMREGION_GFX1), nullptr);  // the graphics are freed

    // Quarter bytes 0x1B (Q0), 0x2D (Q1), 0x36 (Q2) at j = 0; two bits of each per pixel.
    make_region(MEMREGION_GFX1, 64, [](uint32_t i) {
        return uint8_t(i == 0 ? 0x1B : i == 16 ? 0x2D : i == 32 ? 0x36 : 0);
    });
    wms_unpack_gfx_6bit();
    for (uint32_t s = 0; s < 4; s++) {
        const uint32_t b = 2 * s;
        const uint8_t want = uint8_t(((0x1B >> b) & 3) | ((0x2D >> b) & 3) << 2 | ((0x36 >> b) & 3) << 4);
        EXPECT_EQ(image[s], want) << s;
    }
    EXPECT_EQ(image[4], 0);

    make_region(MEMREGION_GFX1, 64, [](uint32_t i) { return uint8_t(i == 0 ? 0x1B : i == 16 ? 0x2D : 0); });
    wms_unpack_gfx_4bit();
    for (uint32_t s = 0; s < 4; s++) {
        const uint32_t b = 2 * s;
        const uint8_t p = uint8_t(((0x1B >> b) & 3) | ((0x2D >> b) & 3) << 2);
        EXPECT_EQ(image[s], uint8_t(p * 0x11)) << s;
    }
    memory_region_free_all();
    wms_image_memory = nullptr;
    wms_image_size = 0;
}

}  // namespace
