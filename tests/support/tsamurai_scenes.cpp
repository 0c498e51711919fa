/*
 * Produces the ROM images of a test board: one main program from the scene's data, two sound
 * programs that differ only in their DAC delay, three graphics sets and the colour PROMs.
 * tsamurai_program describes the main program as blocks, single writes and reads, and
 * tsamurai_images builds it into the CPU region. The pen functions and tsamurai_colour are public
 * so that tests can work out the pixels they expect from the same rules.
 */
#include "tsamurai_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "z80_emitter.h"

namespace vt {

uint8_t tsamurai_tile_pen(int code, int, int) { return code == 1 ? 3 : 0; }
uint8_t tsamurai_char_pen(int code, int, int) { return code == 1 ? 1 : code == 257 ? 6 : 0; }
uint8_t tsamurai_sprite_pen(int code, int x, int y) { return code != 5 ? 0 : x < 4 && y < 4 ? 7 : 5; }

namespace {

// The weights of the four bits add up to 255.
uint8_t tsamurai_level(int v) {
    return static_cast<uint8_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1));
}

std::vector<uint8_t> sound_program(uint8_t delay) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x7FF0);
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    // A 16-bit count, so HL is saved along with AF; the main code may be anywhere in its loop.
    z.ld_hl_mem(TSAMURAI_SOUND_IRQS);
    z.inc_hl();
    z.ld_mem_hl(TSAMURAI_SOUND_IRQS);
    z.ld_a_mem(0x6000);
    z.ld_mem_a(TSAMURAI_SOUND_LAST);
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    // Zeroed before EI, so the first interrupt counts to 1.
    z.ld_mem_hl(TSAMURAI_SOUND_IRQS);
    z.ei();
    z.label("loop");
    if (delay) {
        z.ld_a_mem(0x7F10);
        // Inverting a byte kept in RAM makes successive DAC writes alternate between two
        // complementary values.
        z.byte(0x2F);  // CPL
        z.ld_mem_a(0x7F10);
        z.ld_mem_a(0x6002);
        z.byte(0x06), z.byte(delay);                     // LD B,delay
        // The offset -2 jumps back to the DJNZ itself at 13 cycles a pass, so a delay of 100 waits
        // about 1,300 cycles.
        z.byte(0x10), z.byte(static_cast<uint8_t>(-2));  // DJNZ $
    } else {
        z.halt();
    }
    z.jr("loop");
    return z.image();
}

}  // namespace

// Colour 0x21 has red 1, green 2 and blue (33 x 5) & 15 = 5, giving 0x0E1F51.
uint32_t tsamurai_colour(int i) {
    return static_cast<uint32_t>(tsamurai_level(i & 15)) << 16 | static_cast<uint32_t>(tsamurai_level(i >> 4)) << 8 |
           tsamurai_level((i * 5) & 15);
}

Z80BoardScene tsamurai_program(const TsamuraiScene& s) {
    Z80BoardScene z;
    z.ram = 0xC000;
    z.blocks = {{0xE800, s.bg}, {0xE000, s.text}, {0xE400, s.colour}, {0xF000, s.sprites}};
    z.pokes = {{0xF801, s.backdrop}, {0xF802, s.scrolly}, {0xF803, s.scrollx}, {0xFC00, s.flip},
               {0xFC02, s.textbank}, {0xFC01, s.nmi_enable}};
    // Zero means no command, so a scene cannot send the value 0.
    if (s.command1) z.pokes.push_back({0xF401, s.command1});
    if (s.command2) z.pokes.push_back({0xF402, s.command2});
    // The constants must stay ahead of the ports, because TSAMURAI_COPY_INPUTS counts on the first
    // port being the fifth copy.
    z.reads = {0xD803, 0xD806, 0xD900, 0xD938, 0xF800, 0xF801, 0xF802};
    return z;
}

RegionImages tsamurai_images(const GameEntry* game, const TsamuraiScene& s) {
    RegionImages images = blank_regions(game);
    build_scene_program(tsamurai_program(s), images[MEMREGION_CPU1]);
    for (int n = 0; n < 2; n++) {
        const std::vector<uint8_t> sound = sound_program(s.dac_delay[n]);
        std::copy(sound.begin(), sound.end(), images[n ? MEMREGION_CPU3 : MEMREGION_CPU2].begin());
    }
    encode_gfx_set(images, game, 0, tsamurai_tile_pen);
    encode_gfx_set(images, game, 1, tsamurai_char_pen);
    encode_gfx_set(images, game, 2, tsamurai_sprite_pen);
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    // Three tables of 256 four-bit values, red, green and blue, by the same formulas as
    // tsamurai_colour.
    for (int i = 0; i < 256; i++) {
        prom[static_cast<size_t>(i)] = static_cast<uint8_t>(i & 15);
        prom[static_cast<size_t>(0x100 + i)] = static_cast<uint8_t>(i >> 4);
        prom[static_cast<size_t>(0x200 + i)] = static_cast<uint8_t>((i * 5) & 15);
    }
    return images;
}

}  // namespace vt
