/*
 * Builds ROM images whose main program draws a known picture, and computes the colours a test can
 * expect from it. tutankhm_images fills blank regions, taking the program that tutankhm_program
 * describes as set-up writes and an optional fill loop. The palette writes and
 * tutankhm_pattern_rgb share tutankhm_palette_byte, so program and expectation agree.
 */
#include "tutankhm_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "m6809_emitter.h"

namespace vt {

uint32_t konami_rgb(uint8_t b) {
    auto bit = [b](int n) { return static_cast<uint32_t>((b >> n) & 1); };
    return (33 * bit(0) + 71 * bit(1) + 151 * bit(2)) << 16 | (33 * bit(3) + 71 * bit(4) + 151 * bit(5)) << 8 |
           (71 * bit(6) + 151 * bit(7));
}

// The product wraps at 256: entry 5 is 282, stored as 26. Entries 0 to 15 all differ, so a wrong
// pen shows as a wrong colour.
uint8_t tutankhm_palette_byte(int i) { return static_cast<uint8_t>(i == 0 ? 0 : i * 53 + 17); }

uint8_t tutankhm_pattern_byte(uint32_t offset) {
    return static_cast<uint8_t>((offset & 1) ? (offset - 1) & 0xFF : offset >> 8);
}

uint32_t tutankhm_pattern_rgb(int x, int y) {
    // A row is 128 bytes of two pixels, the even x in the low nibble: (4, 2) reads offset 0x102,
    // whose byte is 0x01, so pen 1.
    const uint8_t b = tutankhm_pattern_byte(static_cast<uint32_t>(y * 128 + x / 2));
    return konami_rgb(tutankhm_palette_byte((x & 1) ? b >> 4 : b & 0x0F));
}

M6809BoardScene tutankhm_program(const TutankhmScene& s) {
    M6809BoardScene m;
    m.origin = 0xA000;
    m.ram = TUTANKHM_RAM;
    for (int i = 0; i < 16; i++) m.steps.push_back(step_write(static_cast<uint16_t>(0x8000 + i), tutankhm_palette_byte(i)));
    const bool j = s.junofrst;
    m.steps.push_back(step_write(j ? 0x8033 : 0x8100, s.scroll));
    m.steps.push_back(step_write(j ? 0x8034 : 0x8206, s.flip_x ? 1 : 0));
    m.steps.push_back(step_write(j ? 0x8035 : 0x8207, s.flip_y ? 1 : 0));
    if (s.bank >= 0) m.steps.push_back(step_write(j ? 0x8060 : 0x8300, static_cast<uint8_t>(s.bank)));
    m.steps.push_back(step_write(j ? 0x8030 : 0x8200, 1));
    m.steps.insert(m.steps.end(), s.steps.begin(), s.steps.end());
    m.reads = j ? std::vector<uint16_t>{0x8010, 0x8020, 0x8024, 0x8028, 0x802C, 0x801C}
                : std::vector<uint16_t>{0x8160, 0x8180, 0x81A0, 0x81C0, 0x81E0, 0x8120};
    m.late_steps = s.late_steps;
    m.late_irq = s.late_irq;
    m.irq_steps = s.irq_steps;
    if (s.fill)
        m.setup = [forever = s.fill_forever](M6809Emitter& e) {
            if (forever) e.andcc(0xAF);
            e.label("again");
            e.ldx_imm(0x0000);
            e.label("fill");
            // X is both address and value. Each pass stores 8 bytes, which divides 0x8000 evenly,
            // so the equality test that ends the loop is met.
            for (int k = 0; k < 4; k++) {
                e.tfr(M6809Reg::X, M6809Reg::D);
                e.indexed(0xED, M6809Indexed::inc2(M6809Index::X));  // STD ,X++
            }
            e.immediate16(0x8C, 0x8000);  // CMPX
            e.bne("fill");
            if (forever) e.bra("again");
        };
    return m;
}

RegionImages tutankhm_images(const GameEntry* game, const TutankhmScene& s, const std::vector<uint8_t>& sound) {
    RegionImages images = blank_regions(game);
    const std::vector<uint8_t> program = build_m6809_scene(tutankhm_program(s));
    std::vector<uint8_t>& cpu = images[MEMREGION_CPU1];
    for (size_t i = 0; i < program.size(); i++) cpu[0xA000 + i] = program[i];
    // Marks both ends of each 4 KB block, so a read tells which one is mapped: block 3 has 0xB3
    // first and 0xC3 last. Blocks beyond the region are skipped.
    for (int n = 0; n < 16; n++)
        if (0x10000u + n * 0x1000u + 0xFFF < cpu.size())
            cpu[0x10000 + n * 0x1000] = static_cast<uint8_t>(0xB0 + n), cpu[0x10FFF + n * 0x1000] = static_cast<uint8_t>(0xC0 + n);
    for (size_t i = 0; i < sound.size() && i < images[MEMREGION_CPU2].size(); i++) images[MEMREGION_CPU2][i] = sound[i];
    return images;
}

}  // namespace vt
