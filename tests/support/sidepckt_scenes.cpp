/*
 * Generates machine code and ROM contents for a test board instead of loading any. regions starts
 * from blank regions, emits the 6809 program and a list of 6502 steps, copies both programs to
 * offset 0x8000 of their CPU regions, then fills the colour PROM and encodes two graphics sets.
 * The emitted 6809 code reports results only through the RAM addresses in the header, so the
 * program and whoever reads them must agree on those.
 */
#include "sidepckt_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "core/romload.h"
#include "m6502_board_scene.h"
#include "m6809_emitter.h"
#include "video/gfxdecode.h"

namespace vt::sidepckt {

// The high nibble drives red and the low nibble green, each bit adding its weight; the four
// weights sum to 255. Entry 0x15 gives red 14 and green 14 + 67 = 81, so 0x0E5100.
uint32_t colour_of(int i) {
    static const uint8_t w[4] = {14, 31, 67, 143};
    auto level = [](int v) {
        uint32_t s = 0;
        for (int b = 0; b < 4; b++) s += (v >> b & 1) ? w[b] : 0;
        return s;
    };
    return level(i >> 4 & 15) << 16 | level(i & 15) << 8;
}

namespace {

std::vector<uint8_t> main_program(const Scene& s) {
    M6809Emitter e(0x8000);
    auto poke = [&](uint16_t at, uint8_t v) {
        e.lda_imm(v);
        e.sta_ext(at);
    };
    e.label("reset");
    e.orcc(0x50);
    e.lds_imm(0x0800);
    // Tiles at RAM offset 32 x row + 31 - column.
    poke(0x1000 + 32 * 10 + 21, 1), poke(0x1800 + 32 * 10 + 21, 0x80);
    poke(0x1000 + 32 * 10 + 17, 1), poke(0x1800 + 32 * 10 + 17, 0x00);
    for (int i = 0; i < 2; i++) {
        const uint16_t at = uint16_t(0x2000 + 4 * i);
        poke(at, 80), poke(at + 1, 0), poke(at + 2, uint8_t(82 + 32 * i)), poke(at + 3, 1);
    }
    if (s.busy) {
        for (int i = 0; i < 0x400; i++) poke(uint16_t(0x1000 + i), uint8_t(i & 3)), poke(uint16_t(0x1800 + i), uint8_t(i & 0xB0));
        for (int i = 2; i < 64; i++) {
            const uint16_t at = uint16_t(0x2000 + 4 * i);
            poke(at, uint8_t(20 + 3 * i)), poke(at + 1, uint8_t(i << 4)), poke(at + 2, uint8_t(3 * i)), poke(at + 3, 1);
        }
    }
    e.andcc(0xAF);
    for (size_t i = 0; i < s.commands.size(); i++) {
        const std::string wait = "wait" + std::to_string(i);
        // B must hold the count before the command goes out: if it were loaded afterwards, a quick
        // FIRQ could already be included and the loop would wait forever. Only inequality is
        // tested, so the 8-bit count may wrap from 255 to 0.
        e.ldb_ext(FIRQ_COUNT);
        poke(0x3018, s.commands[i]);
        e.label(wait);
        e.extended(0xF1, FIRQ_COUNT);  // CMPB
        e.beq(wait);
        e.lda_ext(0x3014);
        e.sta_ext(uint16_t(ANSWERS + i));
    }
    e.label("idle");
    e.bra("idle");

    e.label("nmi");
    e.ldd_ext(NMI_COUNT);
    e.immediate16(0xC3, 1);  // ADDD #1
    e.std_ext(NMI_COUNT);
    for (uint16_t p = 0; p < 4; p++) e.lda_ext(uint16_t(0x3000 + p)), e.sta_ext(uint16_t(INPUTS + p));
    e.rti();
    e.label("firq");
    // A FIRQ stacks only PC and CC on the 6809, so the handler must leave B, which the wait loop
    // compares, alone; INC on memory does.
    e.inc_ext(FIRQ_COUNT);
    e.rti();
    e.label("other");
    e.rti();

    e.org(0xFFF2);
    for (const char* v : {"other", "other", "firq", "other", "other", "nmi", "reset"}) e.word(e.address_of(v));
    std::vector<uint8_t> image = e.image();
    image.resize(0x8000, 0);
    return image;
}

}  // namespace

RegionImages regions(const Scene& s) {
    const GameEntry* game = game_list[find_game(s.game)];
    RegionImages r = blank_regions(game);
    const std::vector<uint8_t> program = main_program(s);
    std::copy(program.begin(), program.end(), r[MEMREGION_CPU1].begin() + 0x8000);
    // The RAM below the program starts clear.
    std::fill(r[MEMREGION_CPU1].begin(), r[MEMREGION_CPU1].begin() + 0x4000, 0);

    M6502BoardScene sound;
    auto ym = [&](uint16_t port, uint8_t reg, uint8_t v) {
        sound.steps.push_back(step_write(port, reg));
        sound.steps.push_back(step_write(uint16_t(port + 1), v));
    };
    if (s.sound == 0) {
        ym(0x1000, 0, 100), ym(0x1000, 1, 0), ym(0x1000, 7, 0x3E), ym(0x1000, 8, 0x0F);
    } else {
        // 0xB0 stays last because its bit 0x20 keys the note on, after both operators are set.
        const uint8_t regs[][2] = {{0x20, 0x01}, {0x23, 0x01}, {0x40, 0x3F}, {0x43, 0x00}, {0x60, 0xF0},
                                   {0x63, 0xF0}, {0x80, 0x00}, {0x83, 0x00}, {0xC0, 0x01}, {0xA0, 0x41},
                                   {0xB0, 0x32}};
        for (const auto& g : regs) ym(0x2000, g[0], g[1]);
    }
    sound.reads = {0x3000};
    const std::vector<uint8_t> sp = build_m6502_scene(sound);
    std::copy(sp.begin(), sp.end(), r[MEMREGION_CPU2].begin() + 0x8000);

    std::vector<uint8_t>& prom = r[MEMREGION_PROMS];
    for (int i = 0; i < 256; i++) prom[i] = uint8_t(i), prom[256 + i] = 0;
    const GraphicsDecodeEntry* d = game->drv->gfxdecodeinfo;
    // Elements 2 and 3 are solid in their own number, so the busy fill's codes 0 to 3 all look
    // different.
    encode_graphics_set(r[MEMREGION_GFX1], d[0], [](int el, int x, int) { return el == 1 ? (x < 4 ? 0 : 3) : el < 4 ? el : 0; });
    encode_graphics_set(r[MEMREGION_GFX2], d[1], [](int el, int, int) { return el == 1 ? 5 : 0; });
    return r;
}

}  // namespace vt::sidepckt
