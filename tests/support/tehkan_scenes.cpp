/*
 * Builds ROM images for a family of Z80 boards: a main program from a scene, a hand-assembled
 * sound program, and graphics whose pens follow from the element number. The scene functions fill
 * palette RAM from the same formulas that the rgb functions decode, so a test can compute the
 * colour it expects. Each images function starts from blank regions, writes the programs, pads
 * their regions with zeros and then encodes the graphics. The sound programs leave counters and
 * the received command in RAM at fixed places for the test to read.
 */
#include "tehkan_scenes.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"

namespace vt {

// A non-zero code never gets pen 0, so it can't be mistaken for see-through. With 8 pens, code 6
// gives 7 and code 7 goes back to 1. pens must be above 1, or the remainder divides by zero.
uint8_t tehkan_pen(int code, int pens) { return code == 0 ? 0 : static_cast<uint8_t>(1 + code % (pens - 1)); }

// The cast keeps the low eight bits: colour 10 is 290 + 65 = 355, stored as 99. Colours 384 to 399
// become 0xC0 to 0xCF.
uint8_t senjyo_palette_byte(int c) {
    if (c >= 384) return static_cast<uint8_t>(0xC0 | (c - 384));  // the stripes: sixteen distinct colours
    return static_cast<uint8_t>(c * 29 + 0x41);
}

// The byte holds two bits each of red, green and blue from the bottom up, with a shared intensity
// in the top two. Colour 0 is 0x41: intensity 1 and red 1, so red is (4 | 1) * 17 = 0x55 and the
// result 0x550000.
uint32_t senjyo_rgb(int c) {
    const uint8_t b = senjyo_palette_byte(c);
    const int i = b >> 6;
    // A gun whose own bits are 0 stays black whatever the intensity.
    auto gun = [&](int bits) { return bits ? ((bits << 2) | i) * 17 : 0; };
    return static_cast<uint32_t>(gun(b & 3) << 16 | gun((b >> 2) & 3) << 8 | gun((b >> 4) & 3));
}

Z80BoardScene senjyo_scene() {
    Z80BoardScene s;
    s.ram = 0x8000;
    std::vector<uint8_t> palette(400);
    for (int c = 0; c < 400; c++) palette[static_cast<size_t>(c)] = senjyo_palette_byte(c);
    s.blocks = {{0x9C00, palette}};
    return s;
}

namespace {

void senjyo_sound_program(const SenjyoSound& p, std::vector<uint8_t>& rom) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x4200);
    z.jp("main");
    z.org(0x110);
    z.word(0x180);  // the PIO's vector 0x10 with I = 0x01
    z.org(0x180);
    // The routine uses A and HL, so both are saved for the code it interrupts.
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(SENJYO_PIO_COUNT);
    z.inc_hl();
    z.ld_mem_hl(SENJYO_PIO_COUNT);
    z.byte(0xDB), z.byte(0x00);  // IN A,(0): the command
    z.ld_mem_a(SENJYO_COMMAND);
    z.pop_hl();
    z.pop_af();
    // EI takes effect after the next instruction, so RETI completes before another interrupt can
    // be accepted.
    z.ei();
    z.reti();

    z.org(0x200);
    z.label("main");
    // The count is cleared while interrupts are still off, so no early command is lost from it.
    z.ld_hl_nn(0);
    z.ld_mem_hl(SENJYO_PIO_COUNT);
    z.im(2);
    z.ld_a_n(0x01);
    z.byte(0xED), z.byte(0x47);  // LD I,A
    for (uint8_t b : {uint8_t(0x10), uint8_t(0x4F), uint8_t(0x87)}) {  // vector, input mode, interrupt on
        z.ld_a_n(b);
        z.out_n_a(0x01);
    }
    // The order matters: with bit 2 set in the mode byte, the CTC takes the next byte written as
    // its time constant.
    for (uint8_t b : {p.ctc_mode, p.ctc_constant}) {
        z.ld_a_n(b);
        z.out_n_a(0x0A);
    }
    z.ld_a_n(p.tone_volume);
    z.ld_mem_a(0xD000);
    if (p.sn_chip >= 0) {
        const uint16_t at = static_cast<uint16_t>(0x8000 + 0x1000 * p.sn_chip);
        // The first byte latches tone 0 with the low four bits of the period, the second carries
        // the upper six, and 0x90 sets attenuation 0. Period 200 (0xC8) is sent as 0x88, 0x0C,
        // 0x90.
        for (uint8_t b : {uint8_t(0x80 | (p.sn_period & 0x0F)), uint8_t((p.sn_period >> 4) & 0x3F), uint8_t(0x90)}) {
            z.ld_a_n(b);
            z.ld_mem_a(at);
        }
    }
    z.ei();
    z.label("loop");
    // An interrupt ends HALT, so the jump is needed to put the CPU back to waiting.
    z.halt();
    z.jr("loop");
    const std::vector<uint8_t>& code = z.image();
    if (rom.size() < code.size()) rom.resize(code.size());
    std::copy(code.begin(), code.end(), rom.begin());
}

}  // namespace

RegionImages senjyo_images(const GameEntry* game, const Z80BoardScene& scene, const SenjyoSound& sound) {
    RegionImages images = blank_regions(game);
    // The size is noted before the program is built, so that the region can be brought back to it
    // whatever length the builder leaves.
    const size_t cpu1_size = images[MEMREGION_CPU1].size();
    build_scene_program(scene, images[MEMREGION_CPU1]);
    images[MEMREGION_CPU1].resize(cpu1_size, 0);
    senjyo_sound_program(sound, images[MEMREGION_CPU2]);
    images[MEMREGION_CPU2].resize(0x10000, 0);
    for (int set = 0; set < 4; set++)
        encode_gfx_set(images, game, set, [](int c, int, int) { return tehkan_pen(c, 8); });
    // Sprite element 0 gets pen 1 here, unlike element 0 of the four sets above, which is
    // see-through.
    encode_gfx_set(images, game, 4, [](int c, int, int) { return senjyo_sprite_pen(c); });
    return images;
}

// Colour 0 is 0x123 and colour 1 is 0x3FA. The multiplier is odd, so the first 4096 colours all
// get different 12-bit values, and a wrong palette index shows up as a wrong colour.
uint16_t tehkan_xbgr(int c) { return static_cast<uint16_t>((c * 0x2D7 + 0x123) & 0xFFF); }

// Colour 0 (0x123) is stored as 0x23, 0x01; the boards that take the high byte first fill their
// palettes in their own loops instead.
std::vector<uint8_t> tehkan_xbgr_palette(int colours) {
    std::vector<uint8_t> p(static_cast<size_t>(2 * colours));
    for (int c = 0; c < colours; c++) {
        p[static_cast<size_t>(2 * c)] = static_cast<uint8_t>(tehkan_xbgr(c));
        p[static_cast<size_t>(2 * c + 1)] = static_cast<uint8_t>(tehkan_xbgr(c) >> 8);
    }
    return p;
}

// Red is the lowest nibble and blue the highest. Multiplying by 17 repeats a nibble in both halves
// of a byte, so 0x123 becomes 0x332211.
uint32_t tehkan_xbgr_rgb(int c) {
    const uint16_t v = tehkan_xbgr(c);
    return static_cast<uint32_t>((v & 15) * 17 << 16 | ((v >> 4) & 15) * 17 << 8 | ((v >> 8) & 15) * 17);
}

namespace {

// Each register number goes to the address port before its value goes to the data port. The mixer
// is active low, so 0x3E leaves tone A alone switched on. Period 300 (0x12C) is split into 0x2C
// and 0x01. A is overwritten.
void ay_tone(Z80Emitter& z, uint8_t address_port, uint8_t data_port, uint16_t period) {
    for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{0, uint8_t(period)}, {1, uint8_t(period >> 8)}, {7, 0x3E},
                              {8, 0x0F}}) {
        z.ld_a_n(reg);
        z.out_n_a(address_port);
        z.ld_a_n(value);
        z.out_n_a(data_port);
    }
}

// The region is grown first if the code is longer, since the copy doesn't extend it. Bytes beyond
// the code keep their values, and callers set the final size afterwards.
void place_code(const Z80Emitter& z, std::vector<uint8_t>& rom) {
    const std::vector<uint8_t>& code = z.image();
    if (rom.size() < code.size()) rom.resize(code.size());
    std::copy(code.begin(), code.end(), rom.begin());
}

void encode_sets(RegionImages& images, const GameEntry* game, std::initializer_list<std::pair<int, int>> sets) {
    // The init-capture makes a plain copy of pens, because C++17 lambdas can't capture a
    // structured binding directly.
    for (auto [set, pens] : sets)
        encode_gfx_set(images, game, set, [pens = pens](int c, int, int) { return tehkan_pen(c, pens); });
}

}  // namespace

Z80BoardScene bombjack_scene() {
    Z80BoardScene s;
    s.ram = 0x8000;
    s.irq_enable = 0xB000;
    s.blocks = {{0x9C00, tehkan_xbgr_palette(128)}};
    return s;
}

RegionImages bombjack_images(const GameEntry* game, const Z80BoardScene& scene, const std::vector<uint8_t>& pictures,
                             int ay_chip, uint16_t ay_period) {
    RegionImages images = blank_regions(game);
    build_scene_program(scene, images[MEMREGION_CPU1]);
    images[MEMREGION_CPU1].resize(0x10000, 0);
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x4200);
    z.jp("main");
    z.org(0x66);
    // The main loop holds the polled command in A and the result of a compare in the flags, so an
    // NMI at any point there must leave both unchanged.
    z.push_af();
    z.push_hl();
    z.count_word(TEHKAN_SOUND_NMIS);
    z.pop_hl();
    z.pop_af();
    z.retn();
    z.org(0x100);
    z.label("main");
    // The port pairs aren't evenly spaced, hence the table; ay_chip must be 0 to 2.
    const uint8_t ports[3] = {0x00, 0x10, 0x80};
    ay_tone(z, ports[ay_chip], static_cast<uint8_t>(ports[ay_chip] + 1), ay_period);
    z.label("loop");
    // Zero means no command and is polled again, so it never overwrites the stored byte. The
    // second read is stored without a test, which shows what the latch returns once it has been
    // read.
    z.ld_a_mem(0x6000);
    z.cp_n(0);
    z.jp_z("loop");
    z.ld_mem_a(TEHKAN_SOUND_COMMAND);
    z.ld_a_mem(0x6000);
    z.ld_mem_a(static_cast<uint16_t>(TEHKAN_SOUND_COMMAND + 1));
    z.jr("loop");
    place_code(z, images[MEMREGION_CPU2]);
    images[MEMREGION_CPU2].resize(0x10000, 0);
    encode_sets(images, game, {{0, 8}, {1, 8}, {2, 8}, {3, 8}});
    // The assignment replaces the whole region, so its length becomes that of pictures.
    if (!pictures.empty()) images[MEMREGION_GFX4] = pictures;
    return images;
}

Z80BoardScene pbaction_scene() {
    Z80BoardScene s;
    s.ram = 0xC000;
    s.irq_enable = 0xE600;
    s.blocks = {{0xE400, tehkan_xbgr_palette(256)}};
    return s;
}

RegionImages pbaction_images(const GameEntry* game, const Z80BoardScene& scene, int ay_chip, uint16_t ay_period) {
    RegionImages images = blank_regions(game);
    build_scene_program(scene, images[MEMREGION_CPU1]);
    images[MEMREGION_CPU1].resize(0x10000, 0);
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x4200);
    z.jp("main");
    z.org(0x100);
    // In mode 2 the CPU takes the routine's address from I * 256 + vector, so with I = 1 the table
    // starts at 0x100. The first routine has 0x20 bytes before the second begins.
    z.word(0x180);  // vector 0x00: the command
    z.word(0x1A0);  // vector 0x02: twice a frame
    z.org(0x180);
    z.push_af();
    z.push_hl();
    z.count_word(TEHKAN_SOUND_COMMAND_IRQS);
    z.ld_a_mem(0x8000);
    z.ld_mem_a(TEHKAN_SOUND_COMMAND);
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x1A0);
    z.push_af();
    z.push_hl();
    z.count_word(TEHKAN_SOUND_IRQS);
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x200);
    z.label("main");
    z.im(2);
    z.ld_a_n(0x01);
    z.byte(0xED), z.byte(0x47);  // LD I,A
    const uint8_t ports[3] = {0x10, 0x20, 0x30};
    ay_tone(z, ports[ay_chip], static_cast<uint8_t>(ports[ay_chip] + 1), ay_period);
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    place_code(z, images[MEMREGION_CPU2]);
    images[MEMREGION_CPU2].resize(0x10000, 0);
    encode_sets(images, game, {{0, 8}, {1, 16}, {2, 8}, {3, 8}});
    return images;
}

uint16_t tehkanwc_xbgr_be(int c) { return tehkan_xbgr(c); }
uint32_t tehkanwc_rgb(int c) { return tehkan_xbgr_rgb(c); }

Z80BoardScene tehkanwc_scene() {
    Z80BoardScene s;
    s.ram = 0xC000;
    std::vector<uint8_t> palette(0x600);
    // The high byte comes first here: colour 1 (0x3FA) is stored as 0x03, 0xFA. The 768 colours
    // fill the 0x600 bytes exactly.
    for (int c = 0; c < 768; c++)
        palette[static_cast<size_t>(2 * c)] = static_cast<uint8_t>(tehkan_xbgr(c) >> 8),
                                   palette[static_cast<size_t>(2 * c + 1)] = static_cast<uint8_t>(tehkan_xbgr(c));
    s.blocks = {{0xD800, palette}};
    return s;
}

RegionImages tehkanwc_images(const GameEntry* game, const Z80BoardScene& scene, uint16_t adpcm, bool adpcm_run,
                             const std::vector<uint8_t>& sound1, uint16_t ay_period) {
    RegionImages images = blank_regions(game);
    build_scene_program(scene, images[MEMREGION_CPU1]);
    images[MEMREGION_CPU1].resize(0x10000, 0);
    // The sub CPU gets a default scene with just its RAM address set, so it needs nothing from the
    // caller.
    Z80BoardScene sub;
    sub.ram = 0xC000;
    build_scene_program(sub, images[MEMREGION_CPU2]);
    images[MEMREGION_CPU2].resize(0x10000, 0);

    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x4200);
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.count_word(TEHKAN_SOUND_IRQS);
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.count_word(TEHKAN_SOUND_NMIS);
    z.ld_a_mem(0xC000);
    z.ld_mem_a(TEHKAN_SOUND_COMMAND);
    z.pop_hl();
    z.pop_af();
    z.retn();
    z.org(0x100);
    z.label("main");
    z.im(1);
    // Tone A, the ports as outputs, the sample address through them.
    for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{0, uint8_t(ay_period)}, {1, uint8_t(ay_period >> 8)},
                              {7, 0xFE}, {8, uint8_t(ay_period ? 0x0F : 0)}, {14, uint8_t(adpcm)}, {15, uint8_t(adpcm >> 8)}}) {
        z.ld_a_n(reg);
        z.out_n_a(0x01);
        z.ld_a_n(value);
        z.out_n_a(0x00);
    }
    // The start flag is written last, when the sample address is already on the ports.
    z.ld_a_n(adpcm_run ? 1 : 0);
    z.ld_mem_a(0x8001);
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    place_code(z, images[MEMREGION_CPU3]);
    images[MEMREGION_CPU3].resize(0x10000, 0);
    encode_sets(images, game, {{0, 16}, {1, 16}, {2, 16}});
    if (!sound1.empty()) images[MEMREGION_SOUND1] = sound1;
    return images;
}

Z80BoardScene solomon_scene() {
    Z80BoardScene s;
    s.ram = 0xC000;
    s.irq_enable = 0xE600;
    s.blocks = {{0xE400, tehkan_xbgr_palette(256)}};
    return s;
}

RegionImages solomon_images(const GameEntry* game, const Z80BoardScene& scene, int ay_chip, uint16_t ay_period) {
    RegionImages images = blank_regions(game);
    build_scene_program(scene, images[MEMREGION_CPU1]);
    images[MEMREGION_CPU1].resize(0x10000, 0);
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x4200);
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.count_word(TEHKAN_SOUND_IRQS);
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.count_word(TEHKAN_SOUND_NMIS);
    z.ld_a_mem(0x8000);
    z.ld_mem_a(TEHKAN_SOUND_COMMAND);
    z.pop_hl();
    z.pop_af();
    z.retn();
    z.org(0x100);
    z.label("main");
    z.im(1);
    // Chips 0, 1 and 2 give ports 0x10, 0x20 and 0x30, with data one above.
    const uint8_t port = static_cast<uint8_t>(0x10 * (ay_chip + 1));
    ay_tone(z, port, static_cast<uint8_t>(port + 1), ay_period);
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    place_code(z, images[MEMREGION_CPU2]);
    images[MEMREGION_CPU2].resize(0x10000, 0);
    encode_sets(images, game, {{0, 16}, {1, 16}, {2, 16}});
    return images;
}

uint16_t tecmo_xbrg(int c) { return tehkan_xbgr(c); }

// Green is the lowest nibble here and red the middle one, so the same 0x123 gives 0x223311 instead
// of 0x332211.
uint32_t tecmo_rgb(int c) {
    const uint16_t v = tecmo_xbrg(c);
    return static_cast<uint32_t>(((v >> 4) & 15) * 17 << 16 | (v & 15) * 17 << 8 | ((v >> 8) & 15) * 17);
}

namespace {
// Matches by prefix, so any set whose name begins this way counts as one of the family.
bool is_rygar(const char* game) { return std::string(game).rfind("rygar", 0) == 0; }
bool is_silkworm(const char* game) { return std::string(game).rfind("silkw", 0) == 0; }
}  // namespace

uint16_t tecmo_sound_ram(const char* game) { return is_rygar(game) ? 0x4000 : 0x8000; }

Z80BoardScene tecmo_scene(const char* game) {
    Z80BoardScene s;
    s.ram = is_silkworm(game) ? 0xD000 : 0xC000;
    std::vector<uint8_t> palette(0x800);
    for (int c = 0; c < 1024; c++)
        palette[static_cast<size_t>(2 * c)] = static_cast<uint8_t>(tecmo_xbrg(c) >> 8),
                                   palette[static_cast<size_t>(2 * c + 1)] = static_cast<uint8_t>(tecmo_xbrg(c));
    // The palette address depends on an exact name, unlike the prefix tests used for RAM.
    s.blocks = {{std::string(game) == "gemini" ? uint16_t(0xE000) : uint16_t(0xE800), palette}};
    return s;
}

RegionImages tecmo_images(const GameEntry* game, const Z80BoardScene& scene, const TecmoSound& sound) {
    RegionImages images = blank_regions(game);
    std::vector<uint8_t>& cpu1 = images[MEMREGION_CPU1];
    const size_t cpu1_size = cpu1.size();
    build_scene_program(scene, cpu1);
    cpu1.resize(cpu1_size, 0);
    // The marks let a test tell which window is banked in: window 1 has 0x41 at 0x10800 and 0x81
    // at 0x10FFF. The part above 0x10000 must be a whole number of 2 KB windows, or the end mark
    // would fall outside the region.
    for (size_t k = 0; 0x10000 + 0x800 * k < cpu1_size; k++)
        cpu1[0x10000 + 0x800 * k] = uint8_t(0x40 + k), cpu1[0x107FF + 0x800 * k] = uint8_t(0x80 + k);

    const bool rygar = is_rygar(game->name);
    const uint16_t ram = tecmo_sound_ram(game->name);
    // Address 0xC000 has two uses: written, it is the ADPCM begin register; read in the NMI
    // routine, it gives the command.
    const uint16_t ym = rygar ? 0x8000 : 0xA000, begin = 0xC000, last = rygar ? 0xD000 : 0xC400,
                   volume = rygar ? 0xE000 : 0xC800;
    Z80Emitter z(0);
    z.di();
    // The stack grows down from 0x200 above the RAM base, away from the counters at its bottom.
    z.ld_sp_nn(static_cast<uint16_t>(ram + 0x200));
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.count_word(static_cast<uint16_t>(ram + 2));
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.count_word(ram);
    z.ld_a_mem(0xC000);
    z.ld_mem_a(static_cast<uint16_t>(ram + 4));
    z.pop_hl();
    z.pop_af();
    z.retn();
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(ram);
    z.ld_mem_hl(static_cast<uint16_t>(ram + 2));
    for (auto [reg, value] : sound.ym) {
        z.ld_a_n(reg);
        z.ld_mem_a(ym);
        z.ld_a_n(value);
        z.ld_mem_a(static_cast<uint16_t>(ym + 1));
    }
    if (sound.adpcm_volume >= 0)
        for (auto [at, value] : {std::pair<uint16_t, int>{begin, sound.adpcm_begin}, {last, sound.adpcm_last},
                                 {volume, sound.adpcm_volume}}) {
            // The registers are a byte wide, so just the low eight bits of the values are sent.
            z.ld_a_n(static_cast<uint8_t>(value));
            z.ld_mem_a(at);
        }
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    place_code(z, images[MEMREGION_CPU2]);
    // The region's size wasn't noted before the code went in, so it is taken from a new blank set.
    images[MEMREGION_CPU2].resize(blank_regions(game)[MEMREGION_CPU2].size(), 0);
    encode_sets(images, game, {{0, 16}, {1, 16}, {4, 16}, {5, 16}});
    if (!sound.sound1.empty()) images[MEMREGION_SOUND1] = sound.sound1;
    return images;
}

Z80BoardScene wc90_scene() {
    Z80BoardScene s;
    s.ram = 0x8000;
    return s;
}

Z80BoardScene wc90_sub_scene(const char* game) {
    Z80BoardScene s;
    s.ram = 0xC000;
    const bool bootleg = std::string(game) == "wc90b";
    std::vector<uint8_t> palette(0x800);
    for (int c = 0; c < 1024; c++) {
        // Both branches give the same 12 bits; what differs is which colour each nibble stands
        // for, and so which rgb function a test must use.
        const uint16_t v = bootleg ? tehkan_xbgr(c) : tecmo_xbrg(c);
        palette[static_cast<size_t>(2 * c)] = static_cast<uint8_t>(v >> 8);
        palette[static_cast<size_t>(2 * c + 1)] = static_cast<uint8_t>(v);
    }
    s.blocks = {{0xE000, palette}};
    return s;
}

// The halves are 7 apart in a cycle of 15, so they always differ and neither is pen 0. Code 8
// gives 9 on the left and 1 on the right, which makes a horizontal flip visible.
uint8_t wc90_sprite_pen(int code, int x) { return static_cast<uint8_t>(x < 8 ? 1 + code % 15 : 1 + (code + 7) % 15); }

RegionImages wc90_images(const GameEntry* game, const Z80BoardScene& main, const Z80BoardScene& sub,
                         const Wc90Sound& sound) {
    RegionImages images = blank_regions(game);
    const bool bootleg = std::string(game->name) == "wc90b";
    // Both programs are marked alike, but from different bases, so a byte also tells whose window
    // it is. The start marks of the two stay distinct while the main program has at most 32
    // windows.
    for (auto [region, scene, mark] : {std::tuple<uint32_t, const Z80BoardScene*, int>{MEMREGION_CPU1, &main, 0x40},
                                       {MEMREGION_CPU2, &sub, 0x60}}) {
        std::vector<uint8_t>& rom = images[region];
        const size_t size = rom.size();
        build_scene_program(*scene, rom);
        rom.resize(size, 0);
        for (size_t k = 0; 0x10000 + 0x800 * k < size; k++)
            rom[0x10000 + 0x800 * k] = uint8_t(mark + k), rom[0x107FF + 0x800 * k] = uint8_t(mark + 0x40 + k);
    }

    const uint16_t latch = bootleg ? 0xF800 : 0xFC10;
    const uint16_t ym[2] = {uint16_t(bootleg ? 0xE800 : 0xF800), uint16_t(bootleg ? 0xEC00 : 0xF802)};
    // Overwrites A, so an interrupt routine may call this only after saving AF.
    auto ym_write = [&](Z80Emitter& z, int chip, uint8_t reg, uint8_t value) {
        z.ld_a_n(reg);
        z.ld_mem_a(ym[chip]);
        z.ld_a_n(value);
        z.ld_mem_a(static_cast<uint16_t>(ym[chip] + 1));
    };
    const uint16_t ram = WC90_SOUND_RAM;
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(static_cast<uint16_t>(ram + 0x400));
    z.jp("main");
    // One body serves both interrupts, with separate counters and command copies: IRQ uses +2 and
    // +4, NMI uses +0 and +5.
    for (auto [at, counter, copy] : {std::tuple<uint16_t, uint16_t, uint16_t>{0x38, uint16_t(ram + 2), uint16_t(ram + 4)},
                                     {0x66, ram, uint16_t(ram + 5)}}) {
        z.org(at);
        z.push_af();
        z.push_hl();
        z.count_word(counter);
        z.ld_a_mem(latch);
        z.ld_mem_a(copy);
        // 0x15 keeps timer A loaded (bit 0) and its flag enabled (bit 2), and clears the flag (bit
        // 4) so that the next overflow can raise it again.
        if (sound.timer) ym_write(z, 0, 0x27, 0x15);
        z.pop_hl();
        z.pop_af();
        // Accepting an IRQ disables further ones, so that routine needs EI; RETN restores the
        // interrupt state the NMI found.
        if (at == 0x38) {
            z.ei();
            z.reti();
        } else {
            z.retn();
        }
    }
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(ram);
    z.ld_mem_hl(static_cast<uint16_t>(ram + 2));
    if (sound.tone_chip >= 0) {
        ym_write(z, sound.tone_chip, 0, uint8_t(sound.period));
        ym_write(z, sound.tone_chip, 1, uint8_t(sound.period >> 8));
        ym_write(z, sound.tone_chip, 7, 0x3E);
        ym_write(z, sound.tone_chip, 8, 0x0F);
    }
    if (sound.timer) {
        // Register 0x24 holds the upper eight of ten bits: 0xC0 << 2 is 0x300, which leaves 256
        // steps to the overflow at 0x400.
        ym_write(z, 0, 0x24, 0xC0);  // timer A 0x300
        ym_write(z, 0, 0x25, 0x00);
        ym_write(z, 0, 0x27, 0x15);
    }
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    const size_t cpu3 = images[MEMREGION_CPU3].size();
    place_code(z, images[MEMREGION_CPU3]);
    images[MEMREGION_CPU3].resize(cpu3, 0);

    const int sprite_set = bootleg ? 17 : 3;
    for (int set = 0; set < sprite_set; set++) {
        // Sets 1 to 16 each cover the next 256 elements, so the base carries the numbering on.
        // Element 0 of set 2 is number 256 and gets pen 2, not the see-through pen 0.
        const int base = bootleg && set > 0 ? 256 * (set - 1) : 0;
        encode_gfx_set(images, game, set, [base](int c, int, int) { return tehkan_pen(base + c, 16); });
    }
    encode_gfx_set(images, game, sprite_set, [](int c, int x, int) { return c == 0 ? 0 : wc90_sprite_pen(c, x); });
    // This has to follow the encoding, which writes the sprite data in plain form.
    if (bootleg)
        for (uint8_t& b : images[MEMREGION_GFX3]) b = static_cast<uint8_t>(~b);
    return images;
}

}  // namespace vt
