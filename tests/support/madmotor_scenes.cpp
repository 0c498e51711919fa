/*
 * Builds the region images for a Mad Motor test: a 68000 scene program, a HuC6280 sound program,
 * ADPCM samples and four drawn graphics sets. madmotor_board_scene turns a MadmotorScene into an
 * ordered list of memory writes, which madmotor_images passes to build_m68k_scene. The last of
 * those writes sends the sound command, and the sound program's irq1 routine fetches it from the
 * latch, stores it and plays a tone and samples.
 */
#include "madmotor_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "deco_scenes.h"
#include "drivers/madmotor.h"
#include "m6502_emitter.h"
#include "video/gfxdecode.h"

namespace vt {

namespace {

// HuC6280: A = bank, then the MMU registers of `mask` = A.
void madmotor_bank(M6502Emitter& e, uint8_t bank, uint8_t mask) { e.lda_imm(bank), e.op8(0x53, mask); }

}  // namespace

// The code is assembled for 0xE000, but the image starts at that byte. At reset the HuC6280 maps
// bank 0 to its top 8K page, so the first 0x2000 bytes appear at 0xE000 and the vectors are found
// at image offset 0x1FF6.
std::vector<uint8_t> madmotor_sound_program() {
    M6502Emitter e(0xE000);
    e.label("reset");
    e.sei();
    // Mask bit n selects the 8K page at n x 0x2000, so 0x02 is the page at 0x2000. The HuC6280
    // keeps its zero page and stack there, so RAM must be mapped before anything is pushed.
    madmotor_bank(e, 0xF8, 0x02);  // bank 8 RAM at 0x2000
    e.ldx_imm(0xFF), e.txs();
    madmotor_bank(e, 0xFF, 0x01);  // timer and interrupt control
    madmotor_bank(e, 0x80, 0x04);  // YM2203 at 0x4000
    madmotor_bank(e, 0x88, 0x08);  // YM2151 at 0x6000
    madmotor_bank(e, 0x90, 0x10);  // OKIM6295 0 at 0x8000
    madmotor_bank(e, 0x98, 0x20);  // OKIM6295 1 at 0xA000
    madmotor_bank(e, 0xA0, 0x40);  // the sound latch at 0xC000
    // Zero in the interrupt disable register masks no source; CLI lets them through once the
    // YM2151 is set up.
    e.lda_imm(0x00), e.sta_abs(0x1402);
    // YM2151 timer A at 0: its interrupt every 64 x 1024 clocks.
    const uint8_t opm[][2] = {{0x10, 0x00}, {0x11, 0x00}, {0x14, 0x15}};
    for (const auto& r : opm) e.lda_imm(r[0]), e.sta_abs(0x6000), e.lda_imm(r[1]), e.sta_abs(0x6001);
    e.cli();
    e.label("loop");
    // 0x0D is ORA absolute. Status bits accumulate in RAM, so a voice that was busy at any poll
    // stays recorded after it stops.
    e.lda_abs(0x8000), e.op16(0x0D, 0x2014), e.sta_abs(0x2014);
    e.lda_abs(0xA000), e.op16(0x0D, 0x2015), e.sta_abs(0x2015);
    e.ldx_imm(0);  // a pause of 256 passes between the polls
    e.label("pause");
    e.dex();
    e.bne("pause");
    e.jmp("loop");

    e.label("irq1");
    e.pha();
    e.lda_abs(0xC000), e.sta_abs(0x2010);
    e.inc_abs(0x2011);
    // The command byte itself becomes register 0, the low part of tone A's period, so different
    // commands sound at different pitches. The table then clears the high part, enables tone A
    // alone and sets full volume.
    e.lda_imm(0x00), e.sta_abs(0x4000), e.lda_abs(0x2010), e.sta_abs(0x4001);
    const uint8_t tone[][2] = {{1, 0x00}, {7, 0x3E}, {8, 0x0F}};
    for (const auto& r : tone) e.lda_imm(r[0]), e.sta_abs(0x4000), e.lda_imm(r[1]), e.sta_abs(0x4001);
    // Starting a sample takes two writes: 0x81 selects sample 1, and 0x10 plays it on the first
    // voice.
    e.lda_imm(0x81), e.sta_abs(0x8000), e.lda_imm(0x10), e.sta_abs(0x8000);
    e.lda_imm(0x81), e.sta_abs(0xA000), e.lda_imm(0x10), e.sta_abs(0xA000);
    e.pla();
    e.rti();

    e.label("irq2");
    e.pha();
    e.inc_abs(0x2012);
    e.lda_imm(0x14), e.sta_abs(0x6000), e.lda_imm(0x15), e.sta_abs(0x6001);  // clear the flag, run on
    e.pla();
    e.rti();
    e.label("other");
    e.rti();
    // The HuC6280 vectors run IRQ2, IRQ1, timer, NMI, reset.
    e.org(0xFFF6);
    e.word(e.address_of("irq2")), e.word(e.address_of("irq1")), e.word(e.address_of("other"));
    e.word(e.address_of("other")), e.word(e.address_of("reset"));
    std::vector<uint8_t> rom = e.image();
    rom.resize(0x10000, 0);
    return rom;
}

// The scene's own steps follow the default video set-up, so they can overwrite it, and the sound
// command goes out after all of them.
M68kBoardScene madmotor_board_scene(const MadmotorScene& sc) {
    M68kBoardScene s;
    s.ram = MADMOTOR_SCENE_RAM;
    s.reads = {0x3F8002, 0x3F8004, 0x3F8006};
    std::vector<uint16_t> palette(1024);
    // Each palette entry holds its own index, so a displayed colour identifies the entry it came
    // from.
    for (int i = 0; i < 1024; i++) palette[static_cast<size_t>(i)] = static_cast<uint16_t>(i);
    s.steps.push_back(m68k_block_w(0x3F0000, palette));
    s.steps.push_back(m68k_fill_w(0x1A4000, 0x0001, 2048));
    // Marks one cell in each of two maps: word 50 gives 0x198064, and on the next line word 33
    // gives 0x188042.
    s.steps.push_back(m68k_write_w(0x198000 + 2 * (3 * 16 + 2), 0x9002));
    s.steps.push_back(m68k_write_w(0x188000 + 2 * (1 * 32 + 1), 0x1002));
    std::vector<uint16_t> table(1024, 0);
    for (size_t i = 0; i < sc.sprites.size() && i < table.size(); i++) table[i + i / 3] = sc.sprites[i];
    s.steps.push_back(m68k_block_w(0x3E8000, table));
    s.steps.insert(s.steps.end(), sc.steps.begin(), sc.steps.end());
    s.steps.push_back(m68k_write_w(0x3FC004, sc.sound_command));
    s.setup = sc.setup;
    return s;
}

RegionImages madmotor_images(const M68kBoardScene& scene) {
    RegionImages r = blank_regions(&driver_madmotor);
    // The blank region supplies the size the program image is built to, so its size is read before
    // the region is replaced.
    r[MEMREGION_CPU1] = build_m68k_scene(scene, r[MEMREGION_CPU1].size());
    r[MEMREGION_CPU2] = madmotor_sound_program();
    r[MEMREGION_SOUND1] = deco_oki_samples(r[MEMREGION_SOUND1].size());
    r[MEMREGION_SOUND2] = deco_oki_samples(r[MEMREGION_SOUND2].size());
    const GraphicsDecodeEntry* d = machine_madmotor.gfxdecodeinfo;
    // Decode entries 0 to 3 are paired by position with graphics regions 1 to 4. Several patterns
    // differ between left and right or in one corner, which makes a flip visible.
    encode_graphics_set(r[MEMREGION_GFX1], d[0], [](int n, int x, int y) -> uint8_t {
        return n == 2 ? (x < 4 && y < 4 ? 3 : 2) : 0;
    });
    encode_graphics_set(r[MEMREGION_GFX2], d[1], [](int n, int x, int) -> uint8_t {
        return n == 2 ? (x < 8 ? 5 : 12) : 0;
    });
    encode_graphics_set(r[MEMREGION_GFX3], d[2], [](int n, int, int) -> uint8_t {
        return n == 1 ? 6 : n == 2 ? 7 : 0;
    });
    encode_graphics_set(r[MEMREGION_GFX4], d[3], [](int n, int x, int y) -> uint8_t {
        return n == 1 ? (x < 8 && y < 8 ? 10 : 9) : 0;
    });
    return r;
}

RegionImages madmotor_images(const MadmotorScene& sc) { return madmotor_images(madmotor_board_scene(sc)); }

}  // namespace vt
