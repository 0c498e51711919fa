/*
 * Builds complete region sets for single-68000 games that share one sound board. seibu68k_images()
 * does the assembly: both programs, the graphics sets the driver lists, then the sample ROM. The
 * two busy functions only make up a heavy 68000 scene, ask for a tone and a sample, and hand both
 * on to it, one of them through the dcon_images() wrapper.
 */
#include "dcon_scenes.h"

#include <algorithm>
#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"

namespace vt {

RegionImages seibu68k_images(const char* game, const M68kBoardScene& main, const SeibuZ80Program& sound) {
    const int index = find_game(game);
    const GameEntry* entry = index >= 0 ? game_list[index] : nullptr;
    RegionImages r = blank_regions(entry);
    r[MEMREGION_CPU1] = build_m68k_scene(main, r[MEMREGION_CPU1].size());
    std::vector<uint8_t> z80 = seibu_z80_program(sound);
    z80.resize(0x18000, 0);
    r[MEMREGION_CPU2] = z80;
    const GraphicsDecodeEntry* g = entry ? entry->drv->gfxdecodeinfo : nullptr;
    // The driver's list ends at an entry without a layout; a game that was not found has no list
    // and skips the loop.
    for (int i = 0; g && g[i].layout; i++)
        encode_graphics_set(r[uint32_t(g[i].region)], g[i], [](int n, int x, int y) { return seibu_pen(n, x, y); });
    // Must come after the encoding loop, since it flips the bytes that loop wrote.
    if (std::string(game) == "weststry")
        for (uint8_t& b : r[MEMREGION_GFX3]) b = uint8_t(~b);
    auto& pcm = r[MEMREGION_SOUND1];
    // The order matters: a ramp fills the ROM, the first 0x400 bytes are cleared to make an empty
    // phrase table, and only then is phrase 1 entered at byte 8. Size checks keep the clear and
    // the entry inside a short region.
    for (size_t i = 0; i < pcm.size(); i++) pcm[i] = uint8_t(i * 37 >> 3);
    std::fill(pcm.begin(), pcm.begin() + std::min<size_t>(0x400, pcm.size()), uint8_t(0));
    const uint8_t phrase[6] = {0x00, 0x10, 0x00, 0x00, 0x1F, 0xFF};  // phrase 1: 0x1000-0x1FFF
    if (pcm.size() >= 14) std::copy(phrase, phrase + 6, pcm.begin() + 8);
    return r;
}

RegionImages dcon_busy_images() {
    M68kBoardScene s;
    s.ram = 0x080000;
    // The palette is 32 runs of 64 equal words. The run at c = 64 starts at 0x08E880 and holds
    // 0xBC40; larger products wrap to 16 bits.
    for (uint32_t c = 0; c < 2048; c += 64) s.steps.push_back(m68k_fill_w(0x08E800 + 2 * c, uint16_t(c * 0x2F1), 64));
    s.steps.push_back(m68k_fill_w(0x08C000, 0x1001, 1024));
    s.steps.push_back(m68k_fill_w(0x08C800, 0x2007, 1024));
    s.steps.push_back(m68k_fill_w(0x08D000, 0x3009, 1024));
    s.steps.push_back(m68k_fill_w(0x08D800, 0x4003, 2048));
    for (int e = 0; e < 256; e++) {
        // Sprite 5 gets w0 = 0x8505 and w1 = 0x4055. The top two bits of w1 are e % 4, so each of
        // the four values falls to 64 sprites.
        const uint16_t w0 = uint16_t(0x8000 | (e % 4) << 10 | (e % 3) << 7 | (e & 0x3F));
        const uint16_t w1 = uint16_t((e % 4) << 14 | (e * 17 & 0x3FFF));
        // The remainders keep positions inside 320 by 224: sprite 100 is at 180, 28.
        s.steps.push_back(m68k_block_w(0x08F800 + 8 * uint32_t(e), {w0, w1, uint16_t(e * 5 % 320), uint16_t(e * 7 % 224)}));
    }
    // The layers scroll a pixel a frame.
    s.level_steps[4] = {m68k_copy_w(0x080000 + 2 * 4, 0x0C0020), m68k_copy_w(0x080000 + 2 * 4, 0x0C0026)};
    SeibuZ80Program z;
    z.tone = true;
    z.sample = true;
    return dcon_images(s, z);
}

RegionImages bloodbro_busy_images() {
    M68kBoardScene s;
    s.ram = 0x080000;
    for (uint32_t c = 0; c < 2048; c += 64) s.steps.push_back(m68k_fill_w(0x08E800 + 2 * c, uint16_t(c * 0x2F1), 64));
    s.steps.push_back(m68k_fill_w(0x08C000, 0x1001, 512));
    s.steps.push_back(m68k_fill_w(0x08D000, 0x2007, 512));
    s.steps.push_back(m68k_fill_w(0x08D800, 0x4003, 1024));
    for (int e = 0; e < 128; e++) {
        // e % 2 sets bits 11 and 4 together, which splits the 128 sprites evenly; sprite 5 gets
        // 0x0915.
        const uint16_t w0 = uint16_t((e % 2) << 11 | (e % 3) << 7 | (e % 2) << 4 | (e & 0x0F));
        s.steps.push_back(m68k_block_w(0x08B000 + 8 * uint32_t(e), {w0, uint16_t(e * 17), uint16_t(e * 5 % 256),
                                                                    uint16_t(e * 7 % 256)}));
    }
    // The layers scroll a pixel a frame; one background word changes a frame.
    s.level_steps[4] = {m68k_copy_w(0x080008, 0x0C0020), m68k_copy_w(0x080008, 0x0C0026),
                        m68k_copy_w(0x080008, 0x08C100)};
    SeibuZ80Program z;
    z.tone = true;
    z.sample = true;
    return seibu68k_images("bloodbro", s, z);
}

}  // namespace vt
