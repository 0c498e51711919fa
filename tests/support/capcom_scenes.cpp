/*
 * Assembles complete ROM sets for several early Capcom boards, so that a test can run known
 * programs and predict the colour of a pixel. Each image builder starts from blank regions, places
 * a main program, adds a sound program where the board has one, encodes graphics whose pens come
 * from capcom_pen, and fills the colour PROMs. The small entry functions restate in closed form
 * what the lookup PROMs written here yield, plus a fixed palette base. A change to a PROM fill
 * therefore needs the same change in its entry function, and the reverse.
 */
#include "capcom_scenes.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/driver.h"
#include "core/romload.h"
#include "m6809_emitter.h"
#include "z80_emitter.h"

namespace vt {

void build_rst_scene_program(const Z80BoardScene& s, std::vector<uint8_t>& rom) {
    build_scene_program(s, rom);
    // IM 1 at main becomes IM 0.
    for (size_t i = 0x200; i + 1 < rom.size(); i++)
        if (rom[i] == 0xED && rom[i + 1] == 0x56) {
            rom[i + 1] = 0x46;
            break;
        }
    const uint16_t last = last_rst(s);
    const auto routine = [&](uint16_t at, uint16_t counter, uint8_t vector) {
        // Each routine takes 21 bytes, so the one at 0x180 ends before 0x1A0. It relies on the
        // scene program having its copy routine at 0x0080. EI takes effect only after the
        // following instruction, so RET finishes before another interrupt is accepted and the
        // stack does not build up.
        const uint8_t code[] = {0xF5, 0xE5, 0x3E, vector, 0x32, uint8_t(last), uint8_t(last >> 8),  // LD (last),n                                                              // PUSH AF, HL
                                0x2A, uint8_t(counter), uint8_t(counter >> 8), 0x23,                     // LD HL,(n); INC HL
                                0x22, uint8_t(counter), uint8_t(counter >> 8), 0xCD, 0x80, 0x00,        // LD (n),HL; CALL copies
                                0xE1, 0xF1, 0xFB, 0xC9};                                                 // POP; EI; RET
        for (size_t i = 0; i < sizeof code; i++) rom[at + i] = code[i];
    };
    // Restart slots are 8 bytes apart, too small for a routine, so each holds only a JP to 0x0180
    // or 0x01A0.
    const uint8_t jumps[2][3] = {{0xC3, 0x80, 0x01}, {0xC3, 0xA0, 0x01}};
    for (int i = 0; i < 3; i++) rom[0x08 + i] = jumps[0][i], rom[0x10 + i] = jumps[1][i];
    routine(0x180, rst08_count(s), 0x08);
    routine(0x1A0, rst10_count(s), 0x10);
}

uint32_t capcom_rgb(int i) {
    // The four weights add up to 255, and each exceeds the sum of the smaller ones, so the 16
    // levels all differ. For i = 0x5A the low nibble 10 gives 31 + 143 = 174 and the high nibble 5
    // gives 14 + 67 = 81, so the colour is 0xAE5100.
    auto level = [](int v) { return 14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1); };
    return uint32_t(level(i & 15)) << 16 | uint32_t(level((i >> 4) & 15)) << 8;
}

void capcom_rgb_proms(std::vector<uint8_t>& proms) {
    for (int i = 0; i < 256; i++) proms[i] = uint8_t(i & 15), proms[0x100 + i] = uint8_t(i >> 4), proms[0x200 + i] = 0;
}

uint8_t capcom_pen(int code, int x, int pens, int blank, int marker) {
    if (code == 0) return uint8_t(blank < 0 ? 0 : blank);
    if (code == marker) return x < 8 ? 1 : 2;
    // With 16 pens and blank 15, code 15 gives 1 + 14 % 15 = 15, which becomes pen 0 so that the
    // element stays visible, and code 16 starts again at pen 1.
    int p = 1 + (code - 1) % (pens - 1);
    if (p == blank) p = 0;
    return uint8_t(p);
}

// Characters use palette entries 128-255, the background 16 entries for each bank from 0, and
// sprites 64-127. Character colour 5, pen 2 gives 22 + 128 = 150.
int c1942_char_entry(int colour, int pen) { return ((colour * 4 + pen) & 0x7F) + 128; }
int c1942_bg_entry(int bank, int colour, int pen) { return ((colour * 8 + pen) & 0x0F) + 16 * bank; }
int c1942_sprite_entry(int colour, int pen) { return ((colour * 16 + pen) & 0x3F) + 64; }

RegionImages c1942_images(const GameEntry* game, const Z80BoardScene& scene, int sound_chip) {
    RegionImages images = blank_regions(game);
    std::vector<uint8_t>& cpu1 = images[MEMREGION_CPU1];
    build_rst_scene_program(scene, cpu1);
    // The program is placed first and the region then grown with zeros, so the page marks must
    // come after this resize.
    cpu1.resize(0x1C000, 0);
    cpu1[0x10000] = 0x11, cpu1[0x14000] = 0x22, cpu1[0x18000] = 0x33;
    SoundProgram sound;
    sound.ram = 0x4000;
    sound.command = 0x6000;
    sound.ay_address = sound_chip ? 0xC000 : 0x8000;
    sound.ay_data = static_cast<uint16_t>(sound.ay_address + 1);
    build_sound_program(sound, images[MEMREGION_CPU2]);
    images[MEMREGION_CPU2].resize(0x10000, 0);
    encode_gfx_set(images, game, 0, [](int c, int x, int) { return capcom_pen(c, x, 4, 0); });
    encode_gfx_set(images, game, 1, [](int c, int x, int) { return capcom_pen(c, x, 8, -1, 2); });
    encode_gfx_set(images, game, 2, [](int c, int x, int) { return capcom_pen(c, x, 16, 15); });
    std::vector<uint8_t>& proms = images[MEMREGION_PROMS];
    capcom_rgb_proms(proms);
    // These masks must agree with those in the three c1942 entry functions; the bases and the bank
    // are not stored in the PROMs.
    for (int j = 0; j < 256; j++)
        proms[0x300 + j] = uint8_t(j & 0x7F), proms[0x400 + j] = uint8_t(j & 0x0F), proms[0x500 + j] = uint8_t(j & 0x3F);
    return images;
}

}  // namespace vt

namespace vt {

void sn76496_sound_program(uint16_t ram, uint16_t address, uint16_t period, std::vector<uint8_t>& rom) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(static_cast<uint16_t>(ram + 0x200));
    z.jp("main");
    // The interrupt mode 1 handler. The count changes in HL alone, so both register pairs are
    // restored before interrupts are enabled again.
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(static_cast<uint16_t>(ram + 2));
    z.inc_hl();
    z.ld_mem_hl(static_cast<uint16_t>(ram + 2));
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(static_cast<uint16_t>(ram + 2));
    // Writes the low four bits of the period with the tone 0 latch, then the upper six bits, then
    // attenuation 0. A period of 200 (0xC8) sends 0x88, 0x0C and 0x90.
    for (uint8_t b : {uint8_t(0x80 | (period & 0x0F)), uint8_t((period >> 4) & 0x3F), uint8_t(0x90)}) {
        z.ld_a_n(b);
        z.ld_mem_a(address);
    }
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    const std::vector<uint8_t>& code = z.image();
    // The ROM grows when it is too small but is never cut, and bytes beyond the program keep their
    // values.
    if (rom.size() < code.size()) rom.resize(code.size());
    std::copy(code.begin(), code.end(), rom.begin());
}

// Pen 0 gives 15 in every colour, just as the PROM holds 15 wherever j % 4 is 0. Colour 2, pen 3
// gives 11 + 192 = 203.
int exedexes_char_entry(int colour, int pen) { return (pen == 0 ? 15 : (colour * 4 + pen) & 0x3F) + 192; }
int exedexes_bg_entry(int colour, int pen) { return (colour * 4 + pen) & 0x3F; }
int exedexes_fg_entry(int pen) { return (pen & 0x3F) + 64; }
int exedexes_sprite_entry(int colour, int pen) {
    const int j = colour * 16 + pen;
    // Built from two nibbles as the PROM pair stores them. Only three bits of the colour count:
    // colour 9, pen 3 is j = 147, giving 3 + 16 + 128 = 147, the same as colour 1.
    return (j & 0x0F) + 16 * ((j >> 4) & 7) + 128;
}

RegionImages exedexes_images(const GameEntry* game, const Z80BoardScene& scene, const std::vector<uint8_t>& maps,
                             int sound) {
    RegionImages images = blank_regions(game);
    build_rst_scene_program(scene, images[MEMREGION_CPU1]);
    images[MEMREGION_CPU1].resize(0x10000, 0);
    std::vector<uint8_t>& cpu2 = images[MEMREGION_CPU2];
    if (sound == 0) {
        SoundProgram p;
        p.ram = 0x4000;
        p.command = 0x6000;
        p.ay_address = 0x8000;
        p.ay_data = 0x8001;
        build_sound_program(p, cpu2);
    } else {
        // Any sound value other than 0 and 1 selects the second chip.
        sn76496_sound_program(0x4000, sound == 1 ? 0x8002 : 0x8003, 200, cpu2);
    }
    cpu2.resize(0x10000, 0);
    encode_gfx_set(images, game, 0, [](int c, int x, int) { return capcom_pen(c, x, 4, 0); });
    encode_gfx_set(images, game, 1, [](int c, int x, int) { return capcom_pen(c, x, 4, -1, 2); });
    encode_gfx_set(images, game, 2, [](int c, int x, int) { return capcom_pen(c, x, 16, 0, 2); });
    encode_gfx_set(images, game, 3, [](int c, int x, int) { return capcom_pen(c, x, 16, 0, 2); });
    images[MEMREGION_GFX5] = maps;
    // A short map is padded with zeros and a long one cut, so the offsets of both layers stay
    // fixed.
    images[MEMREGION_GFX5].resize(0x6000, 0);
    std::vector<uint8_t>& proms = images[MEMREGION_PROMS];
    capcom_rgb_proms(proms);
    for (int j = 0; j < 256; j++) {
        proms[0x300 + j] = uint8_t(j % 4 == 0 ? 15 : j & 0x3F), proms[0x400 + j] = uint8_t(j & 0x3F), proms[0x500 + j] = uint8_t(j & 0x3F);
        proms[0x600 + j] = uint8_t(j & 0x0F), proms[0x700 + j] = uint8_t((j >> 4) & 7);
    }
    return images;
}

}  // namespace vt

namespace vt {

int vulgus_char_entry(int colour, int pen) { return (pen == 0 ? 15 : (colour * 4 + pen) & 0x0F) + 32; }
int vulgus_sprite_entry(int colour, int pen) { return ((colour * 16 + pen) & 0x3F) + 16; }
// Bank 2, colour 9, pen 3 gives 75 AND 0x3F = 11, plus 128, so entry 139.
int vulgus_bg_entry(int bank, int colour, int pen) { return ((colour * 8 + pen) & 0x3F) + 64 * bank; }

RegionImages vulgus_images(const GameEntry* game, const Z80BoardScene& scene, int sound_chip) {
    RegionImages images = blank_regions(game);
    build_rst_scene_program(scene, images[MEMREGION_CPU1]);
    images[MEMREGION_CPU1].resize(0x1C000, 0);
    SoundProgram sound;
    sound.ram = 0x4000;
    sound.command = 0x6000;
    sound.ay_address = sound_chip ? 0xC000 : 0x8000;
    sound.ay_data = static_cast<uint16_t>(sound.ay_address + 1);
    build_sound_program(sound, images[MEMREGION_CPU2]);
    images[MEMREGION_CPU2].resize(0x10000, 0);
    encode_gfx_set(images, game, 0, [](int c, int x, int) { return capcom_pen(c, x, 4, 0); });
    encode_gfx_set(images, game, 1, [](int c, int x, int) { return capcom_pen(c, x, 8, -1, 2); });
    encode_gfx_set(images, game, 2, [](int c, int x, int) { return capcom_pen(c, x, 16, 15); });
    std::vector<uint8_t>& proms = images[MEMREGION_PROMS];
    capcom_rgb_proms(proms);
    // Must match the vulgus entry functions: characters have only 16 distinct lookups, while
    // sprites and background have 64.
    for (int j = 0; j < 256; j++)
        proms[0x300 + j] = uint8_t(j % 4 == 0 ? 15 : j & 0x0F), proms[0x400 + j] = uint8_t(j & 0x3F),
                      proms[0x500 + j] = uint8_t(j & 0x3F);
    return images;
}

}  // namespace vt

namespace vt {

namespace {

// Copies the image without a bounds check, so the ROM must reach its end and also cover 0xFFFF.
// Vectors are stored high byte first, as the 6809 reads them; the SWI and NMI vectors are left
// alone.
void m6809_vectors(std::vector<uint8_t>& rom, const M6809Emitter& e, uint16_t firq, uint16_t irq, uint16_t reset) {
    const std::vector<uint8_t>& code = e.image();
    std::copy(code.begin(), code.end(), rom.begin() + e.origin());
    for (auto [at, target] : {std::pair<int, uint16_t>{0xFFF6, firq}, {0xFFF8, irq}, {0xFFFE, reset}})
        rom[size_t(at)] = uint8_t(target >> 8), rom[size_t(at) + 1] = uint8_t(target);
}

}  // namespace

int sonson_char_entry(int colour, int pen) { return (colour * 4 + pen) & 0x0F; }
int sonson_sprite_entry(int colour, int pen) { return ((colour * 8 + pen) & 0x0F) | 0x10; }

RegionImages sonson_images(const GameEntry* game, const SonsonScene& scene, int sound_chip) {
    using X = M6809Indexed;
    RegionImages images = blank_regions(game);
    std::vector<uint8_t>& cpu1 = images[MEMREGION_CPU1];
    cpu1.assign(0x10000, 0);
    M6809Emitter m(0x4000);
    m.label("start");
    m.lds_imm(0x0F00);
    m.clr_ext(0x0800);
    m.clr_ext(0x0801);
    uint16_t table = 0x6000;
    // Each block gets its own loop label and its own stretch of ROM after the previous block. The
    // loop copies before it compares, so a block needs at least one byte. The code from 0x4000
    // must stay below 0x6000, because it is copied in later and would overwrite the tables.
    for (size_t b = 0; b < scene.blocks.size(); b++) {
        const auto& [dest, bytes] = scene.blocks[b];
        std::copy(bytes.begin(), bytes.end(), cpu1.begin() + table);
        const std::string loop = "copy" + std::to_string(b);
        m.ldx_imm(table);
        m.ldy_imm(dest);
        m.label(loop);
        m.indexed(0xA6, X::inc1(M6809Index::X));  // LDA ,X+
        m.indexed(0xA7, X::inc1(M6809Index::Y));  // STA ,Y+
        m.immediate16(0x8C, uint16_t(table + bytes.size()));  // CMPX
        m.bne(loop);
        table = uint16_t(table + bytes.size());
    }
    for (const auto& [address, value] : scene.pokes) m.lda_imm(value), m.sta_ext(address);
    m.andcc(0xEF);
    m.label("idle");
    m.bra("idle");
    m.label("irq");
    // An IRQ stacks all registers, so nothing needs saving here. The count is raised before the
    // reads and the late writes, which makes the first interrupt number 1.
    m.ldd_ext(0x0800);
    m.immediate16(0xC3, 1);  // ADDD #1
    m.std_ext(0x0800);
    for (size_t i = 0; i < scene.reads.size(); i++) m.lda_ext(scene.reads[i]), m.sta_ext(uint16_t(0x0804 + i));
    for (size_t i = 0; i < scene.late.size(); i++) {
        const std::string skip = "late" + std::to_string(i);
        // Only the low byte of the count is compared, so a late write with count 3 happens on IRQ
        // 3 and again on IRQ 259. It follows the reads, whose copies in that interrupt still show
        // the earlier state.
        m.ldb_ext(0x0801);
        m.immediate8(0xC1, scene.late[i].count);  // CMPB
        m.bne(skip);
        m.lda_imm(scene.late[i].value);
        m.sta_ext(scene.late[i].address);
        m.label(skip);
    }
    m.rti();
    m6809_vectors(cpu1, m, m.address_of("irq"), m.address_of("irq"), m.address_of("start"));

    std::vector<uint8_t>& cpu2 = images[MEMREGION_CPU2];
    cpu2.assign(0x10000, 0);
    const uint16_t ay = sound_chip ? 0x4000 : 0x2000;
    M6809Emitter s(0xE000);
    s.label("start");
    s.lds_imm(0x0700);
    for (uint16_t a = 0; a < 4; a++) s.clr_ext(a);
    s.andcc(0xAF);
    s.label("loop");
    s.lda_ext(0xA000);
    s.sta_ext(0x0004);
    // The command stays in A while B carries register numbers and settings, so it goes straight to
    // register 0, the low byte of tone A's period. The handlers never touch the AY, so no masking
    // is needed around the select and the data write.
    s.ldb_imm(0), s.stb_ext(ay), s.sta_ext(uint16_t(ay + 1));
    for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{1, 0}, {7, 0x3E}, {8, 0x0F}})
        s.ldb_imm(reg), s.stb_ext(ay), s.ldb_imm(value), s.stb_ext(uint16_t(ay + 1));
    s.bra("loop");
    s.label("irq");
    s.ldd_ext(0x0000);
    s.immediate16(0xC3, 1);
    s.std_ext(0x0000);
    s.rti();
    s.label("firq");
    // A FIRQ saves CC and PC, and INC on memory changes no other register, so no push is needed.
    s.inc_ext(0x0002);
    s.rti();
    m6809_vectors(cpu2, s, s.address_of("firq"), s.address_of("irq"), s.address_of("start"));

    encode_gfx_set(images, game, 0, [](int c, int x, int) { return capcom_pen(c, x, 4, 0); });
    encode_gfx_set(images, game, 1, [](int c, int x, int) { return capcom_pen(c, x, 8, 0, 2); });
    std::vector<uint8_t>& proms = images[MEMREGION_PROMS];
    // Colour 17 is stored as 0x10 in the first PROM and 1 in the second.
    for (int i = 0; i < 32; i++) proms[i] = uint8_t((i >> 4) << 4), proms[0x20 + i] = uint8_t(i & 15);
    for (int j = 0; j < 256; j++) proms[0x40 + j] = uint8_t(j & 0x0F), proms[0x140 + j] = uint8_t(j & 0x0F);
    return images;
}

}  // namespace vt

namespace vt {

// Red takes bits 0-2, green bits 3-5 and blue bits 6-7. The value 0x4B gives red 33 + 71 = 104,
// green 33 and blue 71, so 0x682147.
uint32_t higemaru_rgb(int v) {
    const uint32_t r = 33 * (v & 1) + 71 * ((v >> 1) & 1) + 151 * ((v >> 2) & 1);
    const uint32_t g = 33 * ((v >> 3) & 1) + 71 * ((v >> 4) & 1) + 151 * ((v >> 5) & 1);
    const uint32_t b = 71 * ((v >> 6) & 1) + 151 * ((v >> 7) & 1);
    return r << 16 | g << 8 | b;
}
int higemaru_char_entry(int colour, int pen) { return (colour * 4 + pen) & 0x0F; }
// Equals the PROM's (j + (j >> 4)) AND 0x0F for j = colour * 16 + pen. Colour 3, pen 14 is j = 62,
// and 62 + 3 = 65 leaves 1, so entry 17.
int higemaru_sprite_entry(int colour, int pen) { return ((pen + colour) & 0x0F) | 0x10; }

RegionImages higemaru_images(const GameEntry* game, const Z80BoardScene& scene) {
    RegionImages images = blank_regions(game);
    build_rst_scene_program(scene, images[MEMREGION_CPU1]);
    images[MEMREGION_CPU1].resize(0x1C000, 0);
    encode_gfx_set(images, game, 0, [](int c, int x, int) { return capcom_pen(c, x, 4, 0); });
    encode_gfx_set(images, game, 1, [](int c, int x, int) { return capcom_pen(c, x, 16, 15, 2); });
    std::vector<uint8_t>& proms = images[MEMREGION_PROMS];
    for (int i = 0; i < 32; i++) proms[i] = uint8_t(i);
    for (int j = 0; j < 256; j++) {
        // The character lookup has 128 entries here; the bytes from 0xA0 to 0x11F stay as
        // blank_regions left them.
        if (j < 128) proms[0x20 + j] = uint8_t(j & 0x0F);
        proms[0x120 + j] = uint8_t((j + (j >> 4)) & 0x0F);
    }
    return images;
}

}  // namespace vt

namespace vt {

namespace {

// Bytes after the opcode of the unprefixed Z80 instructions.
int z80_operand_bytes(uint8_t op) {
    // The default also takes in the prefixes CB, ED, DD and FD, which the caller handles itself. A
    // wrong length here would put the walk out of step, so that operands were encoded and opcodes
    // missed.
    switch (op) {
    case 0x06: case 0x0E: case 0x16: case 0x1E: case 0x26: case 0x2E: case 0x36: case 0x3E:
    case 0x10: case 0x18: case 0x20: case 0x28: case 0x30: case 0x38:
    case 0xC6: case 0xCE: case 0xD6: case 0xDE: case 0xE6: case 0xEE: case 0xF6: case 0xFE:
    case 0xD3: case 0xDB:
        return 1;
    case 0x01: case 0x11: case 0x21: case 0x31: case 0x22: case 0x2A: case 0x32: case 0x3A:
    case 0xC2: case 0xC3: case 0xC4: case 0xCA: case 0xCC: case 0xCD: case 0xD2: case 0xD4:
    case 0xDA: case 0xDC: case 0xE2: case 0xE4: case 0xEA: case 0xEC: case 0xF2: case 0xF4:
    case 0xFA: case 0xFC:
        return 2;
    default: return 0;
    }
}

}  // namespace

// Works in place in one forward pass and reads each plain opcode before replacing it, because the
// length comes from the plain value. The range must be plain code starting on an instruction, and
// must be encoded once only. For example, LD A,8 (3E 08) becomes F2 08. An index prefix throws,
// with the bytes before it already encoded.
void commando_encode_opcodes(std::vector<uint8_t>& rom, size_t end) {
    end = std::min(end, rom.size());
    size_t pc = 0;
    while (pc < end) {
        const uint8_t op = rom[pc];
        if (op == 0xDD || op == 0xFD) throw std::logic_error("commando_encode_opcodes: no index prefixes");
        // Opcodes at 0000-0001 are fetched as stored.
        const auto stored = [](size_t at, uint8_t b) { return at < 2 ? b : commando_opcode_byte(b); };
        rom[pc] = stored(pc, op);
        if (op == 0xCB || op == 0xED) {
            // The prefix and the opcode after it are both opcode fetches.
            if (pc + 1 >= end) break;
            const uint8_t op2 = rom[pc + 1];
            rom[pc + 1] = stored(pc + 1, op2);
            // Only these ED instructions carry a 16-bit address, such as ED 4B nn nn; the others
            // are two bytes long.
            const bool word = op == 0xED && (op2 & 0xC7) == 0x43;  // LD (nn),rr / LD rr,(nn)
            pc += word ? 4 : 2;
        } else {
            pc += 1 + size_t(z80_operand_bytes(op));
        }
    }
}

RegionImages commando_images(const GameEntry* game, const Z80BoardScene& scene, int sound_chip) {
    RegionImages images = blank_regions(game);
    build_rst_scene_program(scene, images[MEMREGION_CPU1]);
    // Has to follow the interrupt mode patch, which searches for plain bytes and writes plain
    // opcodes. Stopping at table_base keeps the scene's data out of the walk.
    if (std::string(game->name) != "spaceinv") commando_encode_opcodes(images[MEMREGION_CPU1], scene.table_base);
    images[MEMREGION_CPU1].resize(0x20000, 0);
    SoundProgram sound;
    sound.ram = 0x4000;
    sound.command = 0x6000;
    sound.ay_address = sound_chip ? 0x8002 : 0x8000;
    sound.ay_data = static_cast<uint16_t>(sound.ay_address + 1);
    build_sound_program(sound, images[MEMREGION_CPU2]);
    images[MEMREGION_CPU2].resize(0x10000, 0);
    encode_gfx_set(images, game, 0, [](int c, int x, int) { return capcom_pen(c, x, 4, 3); });
    encode_gfx_set(images, game, 1, [](int c, int x, int) { return capcom_pen(c, x, 8, -1, 2); });
    encode_gfx_set(images, game, 2, [](int c, int x, int) { return capcom_pen(c, x, 16, 15, 2); });
    capcom_rgb_proms(images[MEMREGION_PROMS]);
    return images;
}

}  // namespace vt

namespace vt {

RegionImages gunsmoke_images(const GameEntry* game, const Z80BoardScene& scene, const std::vector<uint8_t>& map,
                             int sound_chip) {
    RegionImages images = blank_regions(game);
    build_scene_program(scene, images[MEMREGION_CPU1]);
    images[MEMREGION_CPU1].resize(0x20000, 0);
    // The four pages start with 0x10, 0x20, 0x30 and 0x40, which tells a test which one is mapped.
    for (int b = 0; b < 4; b++) images[MEMREGION_CPU1][size_t(0x10000 + 0x4000 * b)] = uint8_t(0x10 * (b + 1));
    SoundProgram sound;
    sound.ram = 0xC000;
    sound.command = 0xC800;
    sound.ay_address = sound_chip ? 0xE002 : 0xE000;
    sound.ay_data = static_cast<uint16_t>(sound.ay_address + 1);
    build_sound_program(sound, images[MEMREGION_CPU2]);
    images[MEMREGION_CPU2].resize(0x10000, 0);
    encode_gfx_set(images, game, 0, [](int c, int x, int) { return capcom_pen(c, x, 4, 0); });
    encode_gfx_set(images, game, 1, [](int c, int x, int) { return capcom_pen(c, x, 16, -1, 2); });
    encode_gfx_set(images, game, 2, [](int c, int x, int) { return capcom_pen(c, x, 16, 0, 2); });
    images[MEMREGION_GFX4] = map;
    images[MEMREGION_GFX4].resize(0x8000, 0);
    std::vector<uint8_t>& proms = images[MEMREGION_PROMS];
    capcom_rgb_proms(proms);
    for (int j = 0; j < 256; j++) {
        proms[0x300 + j] = uint8_t(j % 4 == 0 ? 15 : j & 0x0F);
        // Background and sprite lookups are each split into a low nibble and high bits. For j =
        // 0x5A the background pair holds 10 and 1, entry 0x1A, and the sprite pair 10 and 5, entry
        // 0x5A before the base of 128.
        proms[0x400 + j] = uint8_t(j & 0x0F), proms[0x500 + j] = uint8_t((j >> 4) & 3);
        proms[0x600 + j] = uint8_t(j & 0x0F), proms[0x700 + j] = uint8_t((j >> 4) & 7);
    }
    return images;
}

}  // namespace vt
