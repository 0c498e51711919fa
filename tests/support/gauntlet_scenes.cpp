/*
 * Builds the region images for one Gauntlet-board scene. The scene switches go two ways:
 * main_scene turns them into 68010 steps and interrupt steps, sound_program into a 6502 ROM, and
 * regions places both results in the images and adds the window markers and graphics. The two
 * programs meet at run time only through the board's sound latch. Data the board rearranges at
 * start, the low program halves and the tile ROMs, is stored already rearranged, so that the
 * board's own step restores it.
 */
#include "gauntlet_scenes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/driver.h"
#include "atari_sound_program.h"
#include "m6502_emitter.h"
#include "m68000_board_scene.h"
#include "m68000_emitter.h"

namespace vt::gauntlet {
namespace {

constexpr uint32_t PALETTE = 0x910000, PLAYFIELD = 0x900000, OBJECTS = 0x902000, ALPHA_RAM = 0x905000;

uint32_t colour(int c) { return PALETTE + 2u * uint32_t(c); }

const GameEntry* find(const char* name) {
    for (int i = 0; game_list[i]; i++)
        if (std::string(game_list[i]->name) == name) return game_list[i];
    return nullptr;
}

// The low three nibbles of a palette word are red, green and blue, so 0xF00F shows as 0x0000FF
// (ALPHA_ZERO) and 0xF0F0 as 0x00FF00 (FIELD). These words must stay in step with the header's RGB
// constants, which the tests compare against.
M68kBoardScene main_scene(const Scene& s) {
    M68kBoardScene m;
    m.ram = RAM;
    auto& st = m.steps;
    st.push_back(m68k_write_w(colour(0), 0xF00F));               // alpha colour 0, pen 0
    st.push_back(m68k_write_w(colour(1), 0xFFFF));               // alpha colour 0, pen 1
    st.push_back(m68k_write_w(colour(0x100 + 16 * 24 + 2), 0xF0F0));  // playfield colour 24, pen 2
    st.push_back(m68k_write_w(colour(0x100 + 16 * 16 + 2), 0xF0FF));  // colour 16, pen 2
    st.push_back(m68k_write_w(colour(0x100 + 16 * s.object_colour + 5), 0xFF0F));
    // Tiles (column-major): element 2 is word 0x802.
    for (int col = 10; col < 14; col++)
        st.push_back(m68k_fill_w(PLAYFIELD + 2u * uint32_t(col * 64 + 10), 0x0802, 4));
    // Object 0: element 3, colour, x, one tile at y; linked to itself.
    const uint16_t w2 = uint16_t((((-OBJECT_Y - 8) & 0x1FF)) << 7);
    // The four words of an object lie 0x800 bytes apart. With OBJECT_X 88 and colour 1 the second
    // is 0x2C01; with OBJECT_Y 88 the third is (-96 & 0x1FF) << 7 = 0xD000.
    st.push_back(m68k_write_w(OBJECTS + 0x000, 0x0803));
    st.push_back(m68k_write_w(OBJECTS + 0x800, uint16_t((OBJECT_X << 7) | s.object_colour)));
    st.push_back(m68k_write_w(OBJECTS + 0x1000, w2));
    st.push_back(m68k_write_w(OBJECTS + 0x1800, 0));
    // Cell 64 + 10 is row 1, column 10, hence pixel (80, 8). The next write sets bit 15 with code
    // 0, which makes pen 0 opaque two cells further on.
    st.push_back(m68k_write_w(ALPHA_RAM + 2 * (64 + 10), 0x0001));
    st.push_back(m68k_write_w(ALPHA_RAM + 2 * (64 + 12), 0x8000));
    st.push_back(m68k_write_w(0x803170, SOUND_COMMAND));
    // This copy has to come before the write of EEPROM_VALUE, or EEPROM_SEEN would show this run's
    // value instead of the earlier contents.
    st.push_back(m68k_copy_w(0x802000, EEPROM_SEEN));
    st.push_back(m68k_write_w(0x803150, 0));
    st.push_back(m68k_write_w(0x802000, EEPROM_VALUE));
    m.level_steps[4] = {m68k_write_w(0x803140, 0), m68k_copy_w(0x803008, STATUS), m68k_copy_w(0x03A002, WINDOW),
                        m68k_copy_w(0x03FFFE, WINDOW_LAST)};
    m.level_steps[6] = {m68k_copy_w(0x80300E, RAM + 0x108)};
    if (s.poll) {
        const int poll = s.poll;
        // The poll value is captured by copy because the lambda is stored in the scene and called
        // after this function has returned.
        m.setup = [poll](M68kEmitter& e) {
            using E = M68kEmitter;
            // Supervisor mode with interrupt mask 0, so the level 4 and level 6 routines still run
            // while the endless loop polls.
            e.move_to_sr(0x2000);
            e.label("poll");
            for (int i = 0; i < 2; i++) {
                if (poll == 2) e.move(E::W, E::imm(0), E::absl(0x904002));
                e.move(E::W, E::absl(0x904002), E::d(0));
            }
            e.addq(E::W, 1, E::absl(POLL_ROUNDS));
            e.bra("poll");
        };
    }
    return m;
}

std::vector<uint8_t> sound_program(const Scene& s) {
    M6502Emitter e(0x4000);
    e.sei();
    e.ldx_imm(0xFF);
    e.txs();
    if (s.ym2151) vt::ym2151_tone(e, 0x1810);
    // Register 0x0F (SKCTL) takes the POKEY out of its reset state first; then channel 1 gets its
    // frequency and a pure tone at volume 15.
    if (s.pokey) {
        const uint8_t regs[][2] = {{0x0F, 0x03}, {0x00, 0x40}, {0x01, 0xAF}};
        for (const auto& r : regs) {
            e.lda_imm(r[1]);
            e.sta_abs(uint16_t(0x1800 + r[0]));
        }
    }
    if (s.speech) {
        // Each byte: the latch, then the strobe's bit 7 from 0 to 1.
        const uint8_t bytes[] = {0x60, 0xA5, 0x5A, 0xC3, 0x3C, 0x96, 0x69, 0xA5,
                                 0x5A, 0xC3, 0x3C, 0x96, 0x69, 0xA5, 0x5A, 0x33};
        for (uint8_t b : bytes) {
            e.lda_imm(b);
            e.sta_abs(0x1820);
            e.lda_imm(0x00);
            e.sta_abs(0x1031);
            e.lda_imm(0x80);
            e.sta_abs(0x1031);
        }
    }
    // Interrupts stay masked until the sound chips are set up, so the IRQ routine cannot break
    // into the writes above.
    e.cli();
    e.label("loop");
    e.lda_abs(0x1030);
    e.sta_abs(SOUND_STATUS);
    // Low byte first: the high byte is incremented only when the low one wraps from 0xFF to 0, and
    // that round returns through the jmp.
    e.inc_abs(SOUND_LOOPS);
    e.bne("loop");
    e.inc_abs(SOUND_LOOPS + 1);
    e.jmp("loop");
    e.label("irq");
    // The loop may be interrupted between loading and storing the status, so A must be kept. X and
    // Y are not touched here.
    e.pha();
    e.lda_abs(0x1830);  // acknowledge
    e.inc_abs(SOUND_IRQS);
    e.pla();
    e.rti();
    e.label("nmi");
    e.rti();
    std::vector<uint8_t> rom(0x10000, 0);
    std::copy(e.image().begin(), e.image().end(), rom.begin() + 0x4000);
    // In 6502 vector order from 0xFFFA: NMI, reset, IRQ, low byte first. Reset is the emitter's
    // origin, so the start-up code must remain the first thing emitted.
    const uint16_t vectors[3] = {e.address_of("nmi"), 0x4000, e.address_of("irq")};
    for (int i = 0; i < 3; i++) {
        rom[0xFFFA + 2 * i] = uint8_t(vectors[i]);
        rom[0xFFFB + 2 * i] = uint8_t(vectors[i] >> 8);
    }
    return rom;
}

// Planes of 0x30000 bytes from the top pen bit down at 0x90000, 0x60000,
// 0x30000 and 0; element e's row y is byte e x 8 + y of each plane.
void put_element(std::vector<uint8_t>& gfx, int element, int (*pen)(int x, int y)) {
    const uint32_t plane_at[4] = {0x90000, 0x60000, 0x30000, 0};
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++) {
            const int p = pen(x, y);
            // Bits are only ORed in, so the element must still be blank. Pen 5 (binary 0101) sets
            // its bit in the planes at 0x60000 and 0; for element 3, row 0 that is byte 24 of
            // each.
            for (int k = 0; k < 4; k++)
                if ((p >> (3 - k)) & 1) gfx[plane_at[k] + uint32_t(element * 8 + y)] |= uint8_t(0x80 >> x);
        }
}

}  // namespace

RegionImages regions(const char* game_name, const Scene& scene) {
    const GameEntry* game = find(game_name);
    RegionImages images = blank_regions(game);
    std::vector<uint8_t> program = build_m68k_scene(main_scene(scene), 0x80000);
    // The board exchanges the two 32 KB halves of 0x00000-0x0FFFF at start.
    std::swap_ranges(program.begin(), program.begin() + 0x8000, program.begin() + 0x8000);
    // The window's 32 KB: four 8 KB banks with their markers.
    for (int bank = 0; bank < 4; bank++) {
        // For bank 2 the markers are 0x1002 at 0x3C002 and 0x2002 at 0x3DFFE, high byte first.
        // They are written after the program is built and replace whatever it had there.
        const size_t at = 0x38000 + size_t(bank) * 0x2000;
        program[at + 2] = uint8_t(window_word(bank) >> 8), program[at + 3] = uint8_t(window_word(bank));
        program[at + 0x1FFE] = 0x20, program[at + 0x1FFF] = uint8_t(bank);
    }
    images[0x81] = program;
    images[0x82] = sound_program(scene);
    // Bytes 16-31 are alpha character 1, all pen 1; character 0 stays blank for the opaque cell.
    std::fill(images[0x89].begin() + 16, images[0x89].begin() + 32, uint8_t(0x0F));
    std::vector<uint8_t>& gfx = images[0x8A];
    put_element(gfx, 2, [](int, int) { return 2; });
    put_element(gfx, 3, [](int x, int) { return x < 4 ? 5 : 1; });
    // Must follow both put_element calls, which need zeroed data. Untouched bytes become 0xFF and
    // read back as pen 0.
    for (uint8_t& b : gfx) b = uint8_t(~b);  // the board complements the tile ROMs
    return images;
}

}  // namespace vt::gauntlet
