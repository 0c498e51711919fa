/*
 * Builds ROM region sets for several 68000 boards. The builders compile a list of 68000 steps into
 * the main CPU region and place a Z80 program when given one; apart from cchasm_images they also
 * encode each graphics set in the driver's list. The busy functions assemble heavy step lists and
 * pass them to a builder, and boards without a builder of their own share busy_regions and
 * z80_idle. Writes that run once go in steps, those repeated by an interrupt in level_steps under
 * its level.
 */
#include "single68k_scenes.h"

#include <algorithm>
#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"

namespace vt {

// An unknown game leaves entry null, so the graphics loop is skipped. The Z80 image is brought to
// 0x18000 bytes whatever the program's length.
RegionImages seibu68k_images(const char* game, const M68kBoardScene& main, const SeibuZ80Program& sound) {
    const int index = find_game(game);
    const GameEntry* entry = index >= 0 ? game_list[index] : nullptr;
    RegionImages r = blank_regions(entry);
    r[MEMREGION_CPU1] = build_m68k_scene(main, r[MEMREGION_CPU1].size());
    std::vector<uint8_t> z80 = seibu_z80_program(sound);
    z80.resize(0x18000, 0);
    r[MEMREGION_CPU2] = z80;
    const GraphicsDecodeEntry* g = entry ? entry->drv->gfxdecodeinfo : nullptr;
    for (int i = 0; g && g[i].layout; i++)
        encode_graphics_set(r[uint32_t(g[i].region)], g[i], [](int n, int x, int y) { return seibu_pen(n, x, y); });
    // The inversion has to follow the encoding, which would otherwise write plain bits over it.
    if (std::string(game) == "weststry")
        for (uint8_t& b : r[MEMREGION_GFX3]) b = uint8_t(~b);
    auto& pcm = r[MEMREGION_SOUND1];
    for (size_t i = 0; i < pcm.size(); i++) pcm[i] = uint8_t(i * 37 >> 3);
    // The pattern above also ran over the phrase table, so the table is cleared before entry 1
    // goes in at offset 8, entries being eight bytes apart. The size test of 14 is 8 + 6, the end
    // of that entry.
    std::fill(pcm.begin(), pcm.begin() + std::min<size_t>(0x400, pcm.size()), uint8_t(0));
    const uint8_t phrase[6] = {0x00, 0x10, 0x00, 0x00, 0x1F, 0xFF};  // phrase 1: 0x1000-0x1FFF
    if (pcm.size() >= 14) std::copy(phrase, phrase + 6, pcm.begin() + 8);
    return r;
}

// Each palette run of 64 words takes one value cut to 16 bits: c = 64 puts 0xBC40 at 0x08E880 and
// c = 128 puts 0x7880 at 0x08E900. The level 4 steps copy the word at ram + 2 * 4 to two scroll
// registers, so the movement depends on that word advancing at each interrupt.
RegionImages dcon_busy_images() {
    M68kBoardScene s;
    s.ram = 0x080000;
    for (uint32_t c = 0; c < 2048; c += 64) s.steps.push_back(m68k_fill_w(0x08E800 + 2 * c, uint16_t(c * 0x2F1), 64));
    s.steps.push_back(m68k_fill_w(0x08C000, 0x1001, 1024));
    s.steps.push_back(m68k_fill_w(0x08C800, 0x2007, 1024));
    s.steps.push_back(m68k_fill_w(0x08D000, 0x3009, 1024));
    s.steps.push_back(m68k_fill_w(0x08D800, 0x4003, 2048));
    for (int e = 0; e < 256; e++) {
        // The top two bits of w1 follow e % 4, which splits the 256 sprites into four groups of
        // 64. Entry 100 lands at 0x08FB20 with last words 500 % 320 = 180 and 700 % 224 = 28.
        const uint16_t w0 = uint16_t(0x8000 | (e % 4) << 10 | (e % 3) << 7 | (e & 0x3F));
        const uint16_t w1 = uint16_t((e % 4) << 14 | (e * 17 & 0x3FFF));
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
        // Entry 5 gives 0x0800 | 0x0100 | 0x0010 | 5 = 0x0915; bits 11 and 4 both follow e % 2, so
        // they change together.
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

RegionImages cchasm_busy_images() {
    M68kBoardScene s;
    s.ram = 0xFFF800;
    // A list of 200 draws, rerun at each done interrupt.
    std::vector<uint16_t> list = {0x2000, 0x3040, 0x5040, 0x4000, 0x6000};
    // The low nine bits vary from draw to draw: i = 14 gives 518 & 0x1FF = 6, so the word is
    // 0x7006.
    for (int i = 0; i < 200; i++) list.push_back(uint16_t(0x7000 | ((i * 37) & 0x1FF)));
    list.push_back(0x0000);
    // The list must be in RAM before the first write to 0x050000 sets it going. The level 2 steps
    // raise bits 14 and 15 of that word and then drop them, the other bits staying as in 0x37FF.
    s.steps = {m68k_block_w(0xFFB000, list), m68k_write_w(0x050000, 0x37FF)};
    s.level_steps[2] = {m68k_write_w(0x050000, 0xF7FF), m68k_write_w(0x050000, 0x37FF)};
    return cchasm_images(s);
}

RegionImages cchasm_images(const M68kBoardScene& main) {
    const int index = find_game("cchasm");
    RegionImages r = blank_regions(index >= 0 ? game_list[index] : nullptr);
    r[MEMREGION_CPU1] = build_m68k_scene(main, 0x10000);
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x4400);
    // The register number goes to base and its value to base + 1. Mixer bits are active low, so
    // 0x3E in register 7 leaves just the tone of channel A on.
    auto ay = [&](uint16_t base, uint8_t reg, uint8_t v) { z.ld_a_n(reg), z.ld_mem_a(base), z.ld_a_n(v), z.ld_mem_a(base + 1); };
    ay(0x6000, 7, 0x3E), ay(0x6000, 8, 15), ay(0x6000, 0, 0x80);
    ay(0x6020, 7, 0x3E), ay(0x6020, 8, 15), ay(0x6020, 0, 0x50);
    // In the CTC control word 0x07, bit 2 announces that the next write is the time constant, so
    // the two writes must stay adjacent. Bit 7 is clear, so the channel raises no interrupt; with
    // prescaler 16 and constant 64 it counts out every 1024 clocks.
    z.ld_a_n(0x07), z.out_n_a(1), z.ld_a_n(0x40), z.out_n_a(1);
    z.label("idle");
    z.halt();
    z.jr("idle");
    std::vector<uint8_t> prog = z.image();
    prog.resize(0x10000, 0);
    r[MEMREGION_CPU2] = prog;
    return r;
}

// The jump at reset skips the fixed entry points at 0x38 and 0x66. Interrupts stay disabled unless
// body enables them, and body must fall through at its end to reach the idle loop. The nmi code
// has 0x100 - 0x66 = 154 bytes less the two of RETN, and must itself save the registers it uses.
std::vector<uint8_t> cabal_z80_program(const std::function<void(Z80Emitter&)>& body,
                                       const std::function<void(Z80Emitter&)>& nmi) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x2FF0);
    z.im(1);
    z.jp("start");
    z.org(0x38);
    z.ei();
    z.reti();
    z.org(0x66);
    if (nmi) nmi(z);
    z.retn();
    z.org(0x100);
    z.label("start");
    if (body) body(z);
    z.label("idle");
    z.halt();
    z.jr("idle");
    return z.image();
}

// The four operators of channel 0 sit 8 registers apart, hence the groups of four. Register 0x08
// comes last: 0x78 keys on all four operators, which by then have their levels and envelopes.
void cabal_ym2151_tone(Z80Emitter& z, uint16_t address_port, uint16_t data_port) {
    const uint8_t regs[][2] = {{0x20, 0xC7}, {0x28, 0x4A}, {0x60, 0x00}, {0x68, 0x00}, {0x70, 0x00},
                               {0x78, 0x00}, {0x80, 0x1F}, {0x88, 0x1F}, {0x90, 0x1F}, {0x98, 0x1F},
                               {0x40, 0x01}, {0x48, 0x01}, {0x50, 0x01}, {0x58, 0x01}, {0xE0, 0x0F},
                               {0xE8, 0x0F}, {0xF0, 0x0F}, {0xF8, 0x0F}, {0x08, 0x78}};
    for (const auto& reg : regs) {
        z.ld_a_n(reg[0]), z.ld_mem_a(address_port);
        z.ld_a_n(reg[1]), z.ld_mem_a(data_port);
    }
}

RegionImages cabal_images(const char* game, const M68kBoardScene& main, const std::vector<uint8_t>& z80) {
    const int index = find_game(game);
    const GameEntry* entry = index >= 0 ? game_list[index] : nullptr;
    RegionImages r = blank_regions(entry);
    r[MEMREGION_CPU1] = build_m68k_scene(main, r[MEMREGION_CPU1].size());
    std::vector<uint8_t> z = z80;
    z.resize(0x10000, 0);
    r[MEMREGION_CPU2] = z;
    const GraphicsDecodeEntry* g = entry ? entry->drv->gfxdecodeinfo : nullptr;
    for (int i = 0; g && g[i].layout; i++)
        encode_graphics_set(r[uint32_t(g[i].region)], g[i], [&](int n, int x, int y) {
            // Pens 1 and 2 alternate, so no element but 0 gets the clear pen 3. The cast gives
            // both returns one type, which a lambda without a declared return type requires.
            if (g[i].layout->planes == 2) return uint8_t(n == 0 ? 3 : 1 + n % 2);
            return seibu_pen(n, x, y);
        });
    auto& pcm = r[MEMREGION_SOUND1];
    for (size_t i = 0; i < pcm.size(); i++) pcm[i] = uint8_t(i * 37 >> 3);
    // Every full 64 KB bank gets its own table and sample at the same offsets; a shorter tail
    // keeps the plain pattern. The table slot 0x102 is 0x100 + 2 * 1, and 0x800 words make 4096
    // bytes of data.
    for (size_t base = 0; base + 0x10000 <= pcm.size(); base += 0x10000) {
        std::fill(pcm.begin() + base, pcm.begin() + base + 0x400, uint8_t(0));
        pcm[base + 0x102] = 0x00, pcm[base + 0x103] = 0x04;  // sample 1 at 0x400 (little-endian)
        pcm[base + 0x400] = 0x08, pcm[base + 0x401] = 0x00;  // 0x800 words (big-endian)
    }
    return r;
}

RegionImages cabalbl_busy_images() {
    M68kBoardScene s;
    s.ram = 0x040000;
    for (uint32_t c = 0; c < 1024; c += 64) s.steps.push_back(m68k_fill_w(0x0E0000 + 2 * c, uint16_t(c * 0x2F1), 64));
    s.steps.push_back(m68k_fill_w(0x080000, 0x1001, 256));
    s.steps.push_back(m68k_fill_w(0x060000, 0x0803, 1024));
    // Bit 8 is set in every first word and cannot clash with the position below it, which stays
    // under 224: e = 40 gives 280 % 224 = 56, so 0x138, and a third word of 0x4000 | 200 = 0x40C8.
    for (int e = 0; e < 128; e++)
        s.steps.push_back(m68k_block_w(0x043800 + 8 * uint32_t(e), {uint16_t(0x100 | (e * 7 % 224)), uint16_t(e * 17),
                                                                    uint16_t((e & 15) << 11 | (e * 5 % 256)), 0}));
    // One background word changes a frame.
    s.level_steps[1] = {m68k_copy_w(0x040002, 0x080010)};
    // The body enables interrupts as its last act, so none can break into the chip setup.
    auto z80 = cabal_z80_program([](Z80Emitter& z) {
        cabal_ym2151_tone(z, 0x400E, 0x400F);
        z.ld_a_n(0x81), z.ld_mem_a(0x4000), z.ld_mem_a(0x4002);
        z.ei();
    });
    return cabal_images("cabalbl", s, z80);
}

RegionImages toki_images(const char* game, const M68kBoardScene& main, const std::vector<uint8_t>& z80) {
    const int index = find_game(game);
    const GameEntry* entry = index >= 0 ? game_list[index] : nullptr;
    RegionImages r = blank_regions(entry);
    r[MEMREGION_CPU1] = build_m68k_scene(main, r[MEMREGION_CPU1].size());
    auto& sound = r[MEMREGION_CPU2];
    // The copy is limited by the program, the region and 0x8000 bytes, whichever is least; a
    // longer program is cut without notice.
    std::copy(z80.begin(), z80.begin() + std::min(z80.size(), std::min<size_t>(sound.size(), 0x8000)), sound.begin());
    if (sound.size() > 0x10000) sound[0x10000] = 0x5A;
    const GraphicsDecodeEntry* g = entry ? entry->drv->gfxdecodeinfo : nullptr;
    for (int i = 0; g && g[i].layout; i++)
        encode_graphics_set(r[uint32_t(g[i].region)], g[i], [](int n, int x, int y) { return seibu_pen(n, x, y); });
    if (std::string(game) == "tokib") {
        for (uint8_t& b : r[MEMREGION_GFX2]) b = uint8_t(~b);
        // The inverse of the init's reordering: the 2 KB pieces at +0, +0x10000,
        // +0x8000 and +0x18000 of each block go back to successive 8 KB.
        for (uint32_t region : {MEMREGION_GFX3, MEMREGION_GFX4}) {
            auto& bytes = r[region];
            for (size_t block = 0; block + 0x20000 <= bytes.size(); block += 0x20000) {
                // The pieces are read from a copy because source and target share the block, and
                // writing in place would destroy pieces still to be moved.
                std::vector<uint8_t> work(bytes.begin() + block, bytes.begin() + block + 0x20000);
                for (size_t k = 0; k < 16; k++) {
                    // For k = 1, the pieces at 0x800, 0x10800, 0x8800 and 0x18800 go to 0x2000,
                    // 0x2800, 0x3000 and 0x3800. Sixteen rounds of four 2 KB pieces cover the
                    // 0x20000 bytes exactly once.
                    const size_t at = 0x800 * k;
                    const size_t pieces[4] = {at, at + 0x10000, at + 0x8000, at + 0x18000};
                    for (size_t p = 0; p < 4; p++)
                        std::copy(work.begin() + pieces[p], work.begin() + pieces[p] + 0x800,
                                  bytes.begin() + block + 0x2000 * k + 0x800 * p);
                }
            }
        }
    }
    return r;
}

RegionImages toki_busy_images() {
    M68kBoardScene s;
    s.ram = 0x060000;
    for (uint32_t c = 0; c < 1024; c += 64) s.steps.push_back(m68k_fill_w(0x06E000 + 2 * c, uint16_t(c * 0x2F1), 64));
    s.steps.push_back(m68k_fill_w(0x06E800, 0x1001, 1024));
    s.steps.push_back(m68k_fill_w(0x06F000, 0x2007, 1024));
    s.steps.push_back(m68k_fill_w(0x06F800, 0x3000, 1024));
    // Has to follow the fill above, whose 1024 words include word 904 at 0x06FF10.
    s.steps.push_back(m68k_write_w(0x06F800 + 2 * 904, 68));  // background 2 in front, line scrolled
    std::vector<uint16_t> sprites;
    for (int e = 0; e < 150; e++)
        sprites.insert(sprites.end(), {uint16_t(e * 7 % 256), uint16_t(e * 13), uint16_t((e & 15) << 12 | 1),
                                       uint16_t(e * 5 % 256)});
    // Closes the list as word 600. No sprite can be mistaken for it, since their first words stay
    // below 256.
    sprites.push_back(0xF100);
    s.steps.push_back(m68k_block_w(0x07180E, sprites));
    s.level_steps[1] = {m68k_copy_w(0x060002, 0x0A002C), m68k_copy_w(0x060002, 0x06E810)};
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0xF7F0);
    z.jp("start");
    z.org(0x66);
    // An NMI can arrive between loading A and storing it in the register loop below, so A is
    // saved; otherwise 0x3A could reach the sound chip instead of the intended value.
    z.push_af();
    z.ld_a_n(0x3A), z.ld_mem_a(0xE400);
    z.pop_af();
    z.retn();
    z.org(0x100);
    z.label("start");
    const uint8_t regs[][2] = {{0x01, 0x20}, {0x20, 0x21}, {0x23, 0x21}, {0x40, 0x3F}, {0x43, 0x00}, {0x60, 0xF0},
                               {0x63, 0xF0}, {0x80, 0x00}, {0x83, 0x00}, {0xC0, 0x01}, {0xA0, 0x41}, {0xB0, 0x32}};
    for (const auto& reg : regs) z.ld_a_n(reg[0]), z.ld_mem_a(0xEC00), z.ld_a_n(reg[1]), z.ld_mem_a(0xEC01);
    z.label("idle");
    z.halt();
    z.jr("idle");
    return toki_images("toki", s, z.image());
}

namespace {

// Encodes every decode entry of `game` with element n solid pen n % 16
// (element 0 clear).
RegionImages busy_regions(const char* game, const M68kBoardScene& main, const std::vector<uint8_t>& z80) {
    const int index = find_game(game);
    const GameEntry* entry = index >= 0 ? game_list[index] : nullptr;
    RegionImages r = blank_regions(entry);
    r[MEMREGION_CPU1] = build_m68k_scene(main, r[MEMREGION_CPU1].size());
    if (!z80.empty() && r.count(MEMREGION_CPU2)) {
        auto& z = r[MEMREGION_CPU2];
        std::copy(z80.begin(), z80.begin() + std::min(z80.size(), z.size()), z.begin());
    }
    const GraphicsDecodeEntry* g = entry ? entry->drv->gfxdecodeinfo : nullptr;
    for (int i = 0; g && g[i].layout; i++)
        encode_graphics_set(r[uint32_t(g[i].region)], g[i], [](int n, int, int) { return uint8_t(n % 16); });
    for (uint32_t region : {MEMREGION_SOUND1, MEMREGION_SOUND2}) {
        if (!r.count(region)) continue;
        auto& pcm = r[region];
        for (size_t base = 0; base + 0x10000 <= pcm.size(); base += 0x10000) {
            // Starts at 0x400 to stay clear of the phrase table. Phrase 1 then runs from 0x000400
            // to 0x00FFFF, the rest of the bank, and each full 64 KB bank repeats the same layout.
            for (size_t k = 0x400; k < 0x10000; k++) pcm[base + k] = uint8_t(k * 37 >> 3);
            const uint8_t phrase[6] = {0x00, 0x04, 0x00, 0x00, 0xFF, 0xFF};
            std::copy(phrase, phrase + 6, pcm.begin() + base + 8);
        }
    }
    return r;
}

// Unlike cabal_z80_program, this enables interrupts itself, once body is done, so body runs
// undisturbed. Each interrupt re-enables them and returns to the halt loop; an NMI just returns.
std::vector<uint8_t> z80_idle(const std::function<void(Z80Emitter&)>& body, uint16_t stack) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(stack);
    z.im(1);
    z.jp("start");
    z.org(0x38);
    z.ei();
    z.reti();
    z.org(0x66);
    z.retn();
    z.org(0x100);
    z.label("start");
    if (body) body(z);
    z.ei();
    z.label("idle");
    z.halt();
    z.jr("idle");
    return z.image();
}

}  // namespace

RegionImages splash_busy_images() {
    M68kBoardScene s;
    s.ram = 0xFFC000;
    for (uint32_t c = 0; c < 2048; c += 64) s.steps.push_back(m68k_fill_w(0x8C0000 + 2 * c, uint16_t(c * 0x2F1), 64));
    s.steps.push_back(m68k_fill_w(0x800000, 0x0033, 0x4000));
    s.steps.push_back(m68k_fill_w(0x880000, 0x1005, 2048));
    s.steps.push_back(m68k_fill_w(0x881000, 0x2014, 1024));
    for (int n = 0; n < 256; n++)
        s.steps.push_back(m68k_block_w(0x900000 + 8 * uint32_t(n), {uint16_t(n), uint16_t(n * 7 % 240), uint16_t(n * 5 % 256), 0}));
    // Level 6 reads ram + 2 * 6 = 0xFFC00C, so the source address must move if the steps are put
    // under another level.
    s.level_steps[6] = {m68k_copy_w(0xFFC00C, 0x880010), m68k_copy_w(0xFFC00C, 0x881800)};
    auto z80 = z80_idle([](Z80Emitter& z) {
        const uint8_t regs[][2] = {{0x01, 0x20}, {0x20, 0x21}, {0x23, 0x21}, {0x40, 0x3F}, {0x43, 0x00}, {0x60, 0xF0},
                                   {0x63, 0xF0}, {0x80, 0x00}, {0x83, 0x00}, {0xC0, 0x01}, {0xA0, 0x41}, {0xB0, 0x32}};
        for (const auto& reg : regs) z.ld_a_n(reg[0]), z.ld_mem_a(0xF000), z.ld_a_n(reg[1]), z.ld_mem_a(0xF001);
    }, 0xFFF0);
    return busy_regions("splash", s, z80);
}

RegionImages bjtwin_busy_images() {
    M68kBoardScene s;
    s.ram = 0x0F0000;
    for (uint32_t c = 0; c < 1024; c += 64) s.steps.push_back(m68k_fill_w(0x088000 + 2 * c, uint16_t(c * 0x2F1), 64));
    s.steps.push_back(m68k_fill_w(0x09CE00, 0x1805, 2048));
    // Entries are eight words, 16 bytes, apart. With n below 64 neither modulo wraps: the largest
    // values are 63 * 5 = 315 and 63 * 3 = 189.
    for (int n = 0; n < 64; n++)
        s.steps.push_back(m68k_block_w(0x0F8000 + 16 * uint32_t(n),
                                       {1, 0x11, 0, uint16_t(n * 4), uint16_t(n * 5 % 320), 0, uint16_t(n * 3 % 224), uint16_t(n & 15)}));
    // A sample start takes two writes in this order: 0x81 selects phrase 1, which busy_regions
    // lays out, and 0x10 starts it on one voice.
    s.steps.push_back(m68k_write_w(0x084000, 0x81)), s.steps.push_back(m68k_write_w(0x084000, 0x10));
    s.steps.push_back(m68k_write_w(0x084010, 0x81)), s.steps.push_back(m68k_write_w(0x084010, 0x10));
    s.level_steps[4] = {m68k_copy_w(0x0F0008, 0x09CE10)};
    // The empty program makes busy_regions skip the Z80 copy.
    return busy_regions("bjtwin", s, {});
}

RegionImages zerozone_busy_images() {
    M68kBoardScene s;
    s.ram = 0x0C0000;
    for (uint32_t c = 0; c < 256; c += 64) s.steps.push_back(m68k_fill_w(0x088000 + 2 * c, uint16_t(c * 0x2F1), 64));
    s.steps.push_back(m68k_fill_w(0x09CE00, 0x1005, 1536));
    s.level_steps[1] = {m68k_copy_w(0x0C0002, 0x09CE10)};
    auto z80 = z80_idle([](Z80Emitter& z) { z.ld_a_n(0x81), z.ld_mem_a(0x9800), z.ld_a_n(0x10), z.ld_mem_a(0x9800); },
                        0x87F0);
    return busy_regions("zerozone", s, z80);
}

RegionImages aztarac_busy_images() {
    M68kBoardScene s;
    s.ram = 0xFFE000;
    s.idle_sr = 0x2400;  // the game's init sends level 4 elsewhere
    std::vector<uint16_t> commands, xs, ys;
    // Each command holds 100 << 1 = 200, the byte offset at which the shared point list is placed
    // in all three arrays. The 20 commands and the end word 0x4000 take 42 bytes, so they stay
    // clear of it.
    for (int e = 0; e < 20; e++) commands.push_back(uint16_t(100 << 1)), xs.push_back(uint16_t(e * 20)), ys.push_back(uint16_t(e * 10));
    commands.push_back(0x4000), xs.push_back(0), ys.push_back(0);
    s.steps = {m68k_block_w(0xFF8000, commands), m68k_block_w(0xFF9000, xs), m68k_block_w(0xFFA000, ys)};
    // The head's y word is 9, one less than the ten points that follow. Drawn from 20 commands,
    // they make the 200 points.
    std::vector<uint16_t> list_c = {0x8025}, list_x = {0}, list_y = {9};
    for (int j = 1; j <= 10; j++) list_c.push_back(0x100), list_x.push_back(uint16_t(j * 7)), list_y.push_back(uint16_t(j * 5));
    s.steps.push_back(m68k_block_w(0xFF8000 + 200, list_c));
    s.steps.push_back(m68k_block_w(0xFF9000 + 200, list_x));
    s.steps.push_back(m68k_block_w(0xFFA000 + 200, list_y));
    // Written last, when the commands and both coordinate arrays are complete.
    s.steps.push_back(m68k_write_w(0xFFB000, 1));
    auto z80 = z80_idle([](Z80Emitter& z) {
        for (uint16_t chip = 0; chip < 4; chip++) {
            auto ay = [&](uint8_t reg, uint8_t v) {
                // Here the register number goes to the odd address and the value to the even one
                // below it. Tone periods 0x40, 0x50, 0x60 and 0x70 give each chip its own pitch.
                z.ld_a_n(reg), z.ld_mem_a(uint16_t(0x8C01 + 2 * chip)), z.ld_a_n(v), z.ld_mem_a(uint16_t(0x8C00 + 2 * chip));
            };
            ay(7, 0x3E), ay(8, 15), ay(0, uint8_t(0x40 + 0x10 * chip));
        }
    }, 0x87F0);
    return busy_regions("aztarac", s, z80);
}

}  // namespace vt
