// Synthetic programs, graphics and samples for the Video System boards.
#include "aerofgt_scenes.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/driver.h"
#include "m68000_emitter.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"

extern const GameEntry driver_pspikes, driver_svolly91, driver_turbofrc, driver_aerofgt, driver_aerofgtb,
    driver_aerofgtc, driver_unkvsys;

namespace vt::aerofgt {

namespace {

enum Kind { PSPIKES, TURBOFRC, AEROFGTB, AEROFGT };

// The addresses and Z80 port layout that vary by board. In every layout `reads` leaves out the
// pending word, which the polling loop in base() reads itself.
struct Board {
    uint32_t ram, command, pending;
    std::vector<uint32_t> reads;
    bool ports2;
};

// Any name not listed, unkvsys included, falls through to the AEROFGT layout.
Kind kind_of(const std::string& g) {
    if (g == "pspikes" || g == "svolly91") return PSPIKES;
    if (g == "turbofrc") return TURBOFRC;
    if (g == "aerofgtb" || g == "aerofgtc") return AEROFGTB;
    return AEROFGT;
}

Board board(Kind k) {
    switch (k) {
        case PSPIKES: return {0x100000, 0xFFF006, 0xFFF006, {0xFFF000, 0xFFF002, 0xFFF004}, false};
        case TURBOFRC: return {0x0C0000, 0xFFF00E, 0xFFF006, {0xFFF000, 0xFFF002, 0xFFF004, 0xFFF008}, false};
        case AEROFGTB: return {0x0C0000, 0x0FE00E, 0x0FE006, {0x0FE000, 0x0FE002, 0x0FE004, 0x0FE008}, true};
        default:
            return {0xFEF000, 0xFFFFC0, 0xFFFFAC, {0xFFFFA0, 0xFFFFA2, 0xFFFFA4, 0xFFFFA6, 0xFFFFA8, 0xFFFFAE}, true};
    }
}

// Gives null for a name outside these seven. regions() uses the result unchecked, so its callers
// must pass one of them.
const GameEntry* entry(const std::string& g) {
    for (const GameEntry* e : {&driver_pspikes, &driver_svolly91, &driver_turbofrc, &driver_aerofgt,
                               &driver_aerofgtb, &driver_aerofgtc, &driver_unkvsys})
        if (g == e->name) return e;
    return nullptr;
}

// The scene common to every board: the sound command sent, then the
// pending flag polled until the Z80 clears it. `low_byte`: the command is a
// byte write to the word's low byte (latching 0 on the Turbo Force layout).
M68kBoardScene base(Kind k, bool low_byte = false) {
    const Board b = board(k);
    M68kBoardScene s;
    s.ram = b.ram;
    s.reads = b.reads;
    const uint32_t polls = b.ram + 0x200, passed = b.ram + 0x202, command = b.command, pending = b.pending;
    // On these two layouts the word write carries the command in the high byte: 5 goes out as
    // 0x0500.
    const bool high = k == TURBOFRC || k == AEROFGTB;
    // The lambda is kept in the returned scene and runs after base() has ended, so it must capture
    // its locals by value.
    s.setup = [=](M68kEmitter& e) {
        using E = M68kEmitter;
        // The 68000 is big-endian, so the word's low byte is at the odd address, command + 1.
        if (low_byte)
            e.move(E::B, E::imm(COMMAND), E::absl(command + 1));
        else
            e.move(E::W, E::imm(high ? uint32_t(COMMAND) << 8 : COMMAND), E::absl(command));
        // Each read that finds the flag nonzero adds one to the polls word; the first zero leaves
        // the loop and stores 1 in the passed word. If the Z80 never clears the flag, the loop
        // never ends.
        e.label("poll");
        e.tst(E::W, E::absl(pending));
        e.bcc(E::EQ, "polled");
        e.addq(E::W, 1, E::absl(polls));
        e.bra("poll");
        e.label("polled");
        e.move(E::W, E::imm(1), E::absl(passed));
    };
    return s;
}

void add(M68kBoardScene& s, std::vector<M68kStep> steps) {
    for (M68kStep& st : steps) s.steps.push_back(std::move(st));
}

// The Z80: NMI at 0x66 reads the latch, keeps it, switches the bank to it
// and clears the pending flag; the start code plays the sounds asked for.
std::vector<uint8_t> z80_program(bool ports2, int sounds) {
    // Without ports2, port 0x14 serves twice: IN reads the latch and OUT clears the pending flag.
    // With ports2 these are separate ports, 0x0C and 0x08.
    const uint8_t latch = ports2 ? 0x0C : 0x14, clear = ports2 ? 0x08 : 0x14, bank = ports2 ? 0x04 : 0x00;
    const uint8_t a_addr = ports2 ? 0x00 : 0x18, b_addr = ports2 ? 0x02 : 0x1A;
    Z80Emitter z(0);
    z.jp("start");
    z.org(0x66);
    z.push_af();
    // A keeps the command through the store and both OUTs, none of which change it. The bank must
    // be switched before 0x8000 is read, or BANK_COPY would get the old bank's byte. The flag is
    // cleared before BANK_COPY is stored, so the 68000 can see it clear a few instructions early.
    z.byte(0xDB), z.byte(latch);  // IN A,(latch)
    z.ld_mem_a(LATCH_COPY);
    z.out_n_a(bank);
    z.out_n_a(clear);
    z.ld_a_mem(0x8000);
    z.ld_mem_a(BANK_COPY);
    z.pop_af();
    z.retn();
    z.org(0x100);
    z.label("start");
    // DI does not mask the NMI, so the latch routine can still interrupt the code below.
    z.di();
    z.ld_sp_nn(0x7FF0);
    z.ld_a_n(0xAA);
    z.ld_mem_a(LATCH_COPY);
    // Writes one YM2610 register: its number to the port, then the value to the next port. Changes
    // A.
    auto ym = [&](uint8_t port, uint8_t reg, uint8_t value) {
        z.ld_a_n(reg), z.out_n_a(port);
        z.ld_a_n(value), z.out_n_a(uint8_t(port + 1));
    };
    if (sounds & 1) {  // FM channel 1: algorithm 7, only slot 4 loud, both sides
        for (uint8_t slot = 0; slot < 4; slot++) {
            // Offset 1 picks the channel and steps of 4 pick the slot, so the 0x30 group is
            // written at 0x31, 0x35, 0x39 and 0x3D.
            const uint8_t off = uint8_t(1 + 4 * slot);
            ym(a_addr, uint8_t(0x30 + off), 0x01);
            ym(a_addr, uint8_t(0x40 + off), slot == 3 ? 0x00 : 0x7F);
            ym(a_addr, uint8_t(0x50 + off), 0x1F);
            ym(a_addr, uint8_t(0x80 + off), 0x0F);
        }
        ym(a_addr, 0xB1, 0x07);
        ym(a_addr, 0xB5, 0xC0);
        // The high part, block 4 and the top bits of 1038 (0x24), must go first: the chip holds it
        // until the low byte (0x0E) is written. Key-on comes last, once the whole voice is set.
        ym(a_addr, 0xA5, (4 << 3) | (1038 >> 8));
        ym(a_addr, 0xA1, 1038 & 0xFF);
        ym(a_addr, 0x28, 0xF1);
    }
    if (sounds & 2) {  // ADPCM-A channel 0: bytes 0-0xFFF, both sides
        ym(b_addr, 0x01, 0x3F);
        ym(b_addr, 0x08, 0xDF);
        // Start and end addresses count 256-byte units, low byte then high byte: start 0 and end
        // 0x0F cover bytes 0 to 0xFFF. The write to register 0 starts the channel, so it comes
        // after them.
        ym(b_addr, 0x10, 0x00);
        ym(b_addr, 0x18, 0x00);
        ym(b_addr, 0x20, 0x0F);
        ym(b_addr, 0x28, 0x00);
        ym(b_addr, 0x00, 0x01);
    }
    // HALT ends when an NMI arrives; after its RETN the jump goes back to waiting.
    z.label("idle");
    z.halt();
    z.jp("idle");
    return z.image();
}

// Tile 2 is a checkerboard of pens 2 and 15, while tile 3 is all pen 15, which layer 2 shows as
// transparent. Tiles not listed are solid pen 0.
uint8_t set0_pen(int code, int x, int y) {
    switch (code) {
        case 1: return 1;
        case 2: return ((x + y) & 1) ? 15 : 2;
        case 3:
        case 0x9C: return 15;
        case 4: return 2;
        default: return 0;
    }
}
// Tile 1 has pen 2 along its top row and left column only, so a flipped tile looks different.
uint8_t set1_pen(int code, int x, int y) {
    if (code == 1) return (x == 0 || y == 0) ? 2 : 1;
    return code == 2 ? 3 : 0;
}
uint8_t set2_pen(int code, int, int) { return code == 1 ? 5 : 0; }

}  // namespace

// The offsets 0x200 and 0x202 repeat those in base() and must change together with them.
Layout layout(const char* game) {
    const uint32_t ram = board(kind_of(game)).ram;
    return {ram, ram + 0x200, ram + 0x202};
}

M68kBoardScene aerofgt_main(bool picture) {
    M68kBoardScene s = base(AEROFGT);
    if (!picture) return s;
    constexpr uint32_t PAL = 0x1A0000, RASTER = 0x1B0000, BG1 = 0x1B2000, BG2 = 0x1B4000, CODES = 0x1C0000,
                       LIST = 0x1D0000;
    // Palette indexes are a set's base plus 16 per colour plus the pen: 768 + 16 + 5 is pen 5 of
    // colour 1 in sprite set 2.
    add(s, {m68k_write_w(PAL + 2 * 1, LAYER1_PEN1), m68k_write_w(PAL + 2 * 2, LAYER1_PEN2),
            m68k_write_w(PAL + 2 * (256 + 2), LAYER2_PEN2), m68k_write_w(PAL + 2 * (512 + 1), SPRITE1_PEN1),
            m68k_write_w(PAL + 2 * (512 + 2), SPRITE1_PEN2), m68k_write_w(PAL + 2 * (512 + 3), SPRITE1_PEN3),
            m68k_write_w(PAL + 2 * (768 + 16 + 5), SPRITE2_PEN5), m68k_write_w(RASTER, 18),
            m68k_write_w(RASTER + 2 * 0x200, 20), m68k_fill_w(BG1, 0x0001, 4096), m68k_fill_w(BG1 + 2 * 640, 0x0004, 64),
            m68k_fill_w(BG2, 0x0003, 4096), m68k_fill_w(BG2 + 2 * 1280, 0x0002, 64)});
    // Tile-code words: A 1, 1, 1; B 2, 1; C and D's first in set 2.
    add(s, {m68k_block_w(CODES, {1, 1, 1, 2, 1}), m68k_write_w(CODES + 2 * 0x2000, 1),
            m68k_write_w(CODES + 2 * 0x3FFF, 1)});
    // The list starts with entry numbers, and entry n lies at LIST + 8 * n, four words each.
    // 0x8000 ends the list, so 0x104 (E) is not reached. A's second word packs x 40, columns minus
    // one (2) and zoom 15 into 0xF428.
    add(s, {m68k_block_w(LIST, {0x100, 0x101, 0x102, 0x103, 0x8000, 0x104}),
            m68k_block_w(LIST + 8 * 0x100, {100, 40 | 2 << 9 | 15 << 12, 0, 0,  // A
                                            150, 0x1F8 | 1 << 9, 0, 3,          // B
                                            60, 200, 1 << 8 | 2 << 12, 0x2000,  // C
                                            180, 100 | 2 << 9, 1 << 8, 0x3FFF,  // D
                                            60, 260, 0, 0})});                  // E
    return s;
}

M68kBoardScene pspikes_main(bool picture) {
    M68kBoardScene s = base(PSPIKES);
    if (!picture) return s;
    constexpr uint32_t PAL = 0xFFE000, BG1 = 0xFF8000, RASTER = 0xFFD000, LIST = 0xFFC000, CODES = 0x200000;
    // The 504 words after the first sprite make 126 more entries, each with y 0x100, below the
    // screen.
    add(s, {m68k_write_w(PAL + 2 * 1, LAYER1_PEN1), m68k_write_w(PAL + 2 * (1024 + 1), SPRITE1_PEN1),
            m68k_write_w(PAL + 2 * (1024 + 2), SPRITE1_PEN2), m68k_write_w(0xFFF004, 4),
            m68k_write_w(RASTER + 2 * 10, 0xFFF0), m68k_write_w(CODES, 1),
            m68k_block_w(LIST, {100, 200, 0, 0}), m68k_fill_w(LIST + 8, 0x0100, 504)});
    // Rows are 64 words wide, so column 4 of the last row is word 31 * 64 + 4 = 1988.
    for (uint32_t row = 0; row < 32; row++) add(s, {m68k_write_w(BG1 + 2 * (row * 64 + 4), 0x0001)});
    return s;
}

M68kBoardScene turbofrc_main(bool picture) {
    M68kBoardScene s = base(TURBOFRC, true);
    if (!picture) return s;
    constexpr uint32_t PAL = 0x0FE000, BG1 = 0x0D0000, RASTER = 0x0FD000, LIST = 0x0FC000, CODES = 0x0E0000;
    // 0xFFF006 is written here as a register, while base() reads the same address as the pending
    // flag. List 1's fill covers words 516 to 1019, stopping short of its own first-entry word at
    // 512 + 510 = 1022.
    add(s, {m68k_write_w(PAL + 2 * 1, LAYER1_PEN1), m68k_write_w(PAL + 2 * (512 + 1), SPRITE1_PEN1),
            m68k_write_w(PAL + 2 * (512 + 2), SPRITE1_PEN2), m68k_write_w(PAL + 2 * (768 + 16 + 5), SPRITE2_PEN5),
            m68k_write_w(RASTER + 2 * 7, 11), m68k_write_w(0xFFF002, 0xFFFE), m68k_write_w(0xFFF006, 0xFFFE),
            m68k_fill_w(BG1, 0x0001, 4096), m68k_write_w(CODES, 1), m68k_write_w(CODES + 2 * 0x2000, 1),
            // List 0: entry 0 at (100, 60), the first-entry word past the list.
            m68k_block_w(LIST, {60, 100, 0, 0}), m68k_write_w(LIST + 2 * 510, 200),
            // List 1: its sprite at (150, 100), colour 1, the rest below the screen.
            m68k_block_w(LIST + 2 * 512, {100, 150, 1, 0}), m68k_fill_w(LIST + 2 * 516, 0x0100, 504)});
    return s;
}

RegionImages regions(const char* game, const M68kBoardScene& main, int sounds) {
    const GameEntry* g = entry(game);
    RegionImages r = blank_regions(g);
    std::vector<uint8_t>& cpu = r[0x81];
    // The size is taken before the assignment replaces the vector, so the scene is built to the
    // region's full size.
    cpu = build_m68k_scene(main, cpu.size());
    const Kind k = kind_of(game);
    // Word-loaded files keep their bytes in file order: host words.
    if (k == PSPIKES || k == TURBOFRC || std::string(game) == "aerofgt") m68k_to_host_words(cpu);
    const std::vector<uint8_t> z = z80_program(board(k).ports2, sounds);
    std::vector<uint8_t>& sound = r[0x82];
    // The copy stops at 0x7800, where the Z80's RAM begins with LATCH_COPY.
    std::memcpy(sound.data(), z.data(), std::min(z.size(), size_t(0x7800)));
    // Banks 1-3 start at file offsets 0x8000, 0x10000, 0x18000 of a sound
    // ROM loaded again at 0x10000; the unknown set's second file holds them.
    const size_t bank_base = std::string(game) == "unkvsys" ? 0x10000 : 0;
    // Command 5 selects bank 5 & 3 = 1, so the NMI routine should find 0xB1 at 0x8000.
    for (int b = 1; b < 4; b++) sound[bank_base + size_t(b) * 0x8000] = bank_marker(b);
    // The count test keeps operator[] from adding an empty region to sets without this one. The
    // 0x1000 bytes filled match the range the Z80 program plays.
    if (r.count(0x93))
        for (size_t i = 0; i < 0x1000; i++) r[0x93][i] = (i & 1) ? 0xFF : 0x77;
    if (std::string(game) != "unkvsys") {
        const GraphicsDecodeEntry* d = g->drv->gfxdecodeinfo;
        encode_graphics_set(r[uint32_t(d[0].region)], d[0], set0_pen);
        encode_graphics_set(r[uint32_t(d[1].region)], d[1], set1_pen);
        // A negative region marks the end of the decode table, so boards with only two graphics
        // sets stop here.
        if (d[2].region >= 0) encode_graphics_set(r[uint32_t(d[2].region)], d[2], set2_pen);
    }
    return r;
}

// Clones in the AEROFGTB layout and unkvsys get only the sound handshake from base(), with no
// picture; svolly91 shares the Power Spikes scene.
RegionImages regions(const char* game) {
    switch (kind_of(game)) {
        case PSPIKES: return regions(game, pspikes_main());
        case TURBOFRC: return regions(game, turbofrc_main());
        case AEROFGTB: return regions(game, base(AEROFGTB));
        default: return regions(game, std::string(game) == "aerofgt" ? aerofgt_main() : base(AEROFGT));
    }
}

}  // namespace vt::aerofgt
