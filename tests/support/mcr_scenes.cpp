/*
 * Generates the programs and pictures for the MCR boards. mcr_images looks the game up, encodes
 * its graphics, has mcr_layout find the board's addresses from the driver, builds the main Z80
 * program with them, and then gives each sound CPU the program that suits its type. The DAC
 * builders are used by the 68000 games too, while build_speech_program is left for the caller to
 * place. The programs report through RAM: they count interrupts and copy what they read to fixed
 * addresses, and the colour and tile functions give the values to expect on screen.
 */
#include "mcr_scenes.h"

#include <cstring>
#include <string>

#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "z80_board_scene.h"
#include "m6800_emitter.h"
#include "m6809_emitter.h"
#include "m68000_emitter.h"
#include "z80_emitter.h"
#include "z80_scene.h"

namespace vt {

uint8_t mcr_tile_pen(int code, int x, int y) {
    // 257 has to be tested before the mask, which would turn it into tile 1. Other codes repeat
    // every 256, so 261 looks like tile 5.
    if (code == 257) return 12;
    code &= 0xFF;
    if (code >= 1 && code <= 15) return static_cast<uint8_t>(code);
    // Tiles show every source pixel 2 x 2: the marker is drawn in source pixels.
    if (code == 16) return x < 2 && y < 2 ? 3 : y < 2 ? 1 : x < 2 ? 2 : 0;
    return 0;
}

uint8_t mcr_sprite_pen(int code, int x, int y) {
    switch (code) {
    case 1: return 5;
    case 2: return x == 0 && y == 0 ? 7 : y == 0 ? 9 : x == 0 ? 11 : 0;
    case 3: return x < 16 && y < 16 ? 8 : 5;
    case 4: return x < 8 && y < 8 ? 6 : 0;
    default: return 0;
    }
}

uint8_t mcr_char_pen(int code, int x, int y) {
    if (code == 1) return x < 8 && y < 8 ? 2 : 0;
    return code ? static_cast<uint8_t>(1 + code % 3) : 0;
}

// Cell 33 is column 1 of row 1 and gets tile 1 + (1 + 3) % 15 = 5. The result stays within 1-15,
// the solid tiles.
int mcr_standard_tile(int cell) { return 1 + ((cell & 31) + 3 * (cell / 32)) % 15; }

McrLayout mcr_layout(const char* game) {
    const GameEntry* entry = game_list[find_game(game)];
    const MachineDescription* m = entry->drv;
    // Boards are told apart by where the main CPU's write ranges start, so a change to a driver's
    // memory map can change the layout chosen here. The tests run in order and the first match
    // wins; a map that matches none is taken as mcr3.
    auto has_row = [m](uint32_t start) {
        for (const WriteRange* w = m->cpu[0].write_map; w && w->start != MAP_END; w++)
            if (w->start == start) return true;
        return false;
    };
    if (has_row(0xFA00)) return {McrBoard::scroll, 0xE000, 0x800, 0xF800, 0x200, 0xFA00, 0x80, 0, 0xF400};
    if (has_row(0xFC00)) return {McrBoard::mcr1, 0xFC00, 0x400, 0xF000, 0x200, 0xF400, 0x20, 0xF800, 0x7400};
    if (m->screen_height == 480 && m->total_colors == 64)
        return {McrBoard::mcr2, 0xF800, 0x780, 0xF000, 0x200, 0xFF80, 0x80, 0, 0xC400};
    // mcr3 boards: the mono boards have their palette at 0xEC00.
    if (has_row(0xEC00)) return {McrBoard::mono, 0xF000, 0x800, 0xE800, 0x400, 0xEC00, 0x80, 0, 0xE400};
    return {McrBoard::mcr3, 0xF000, 0x800, 0xE800, 0x200, 0xF800, 0x80, 0, 0xE400};
}

std::vector<uint8_t> mcr_standard_palette(McrBoard board) {
    if (board == McrBoard::mcr1) {
        // Low bytes, then high bytes: colour n = (n * 5 mod 16) << 8 | n.
        std::vector<uint8_t> p(64);
        // Colour 3 gets low byte 22 and high byte 15, the word 0x0F16, which mcr_colour shows as
        // 0xFF6611.
        for (int n = 0; n < 32; n++) {
            p[static_cast<size_t>(n)] = static_cast<uint8_t>(n * 7 + 1);
            p[static_cast<size_t>(32 + n)] = static_cast<uint8_t>((n * 5) & 15);
        }
        return p;
    }
    std::vector<uint8_t> p(128);
    // Both bytes of a pair hold the same value, so the colour's low eight bits do not depend on
    // which byte is written last.
    for (int n = 0; n < 64; n++) p[static_cast<size_t>(2 * n)] = p[static_cast<size_t>(2 * n + 1)] = uint8_t(n * 37 + 1);
    return p;
}

// Outside mcr1 a colour has nine bits, the top one taken from the address. The odd byte is used,
// so that bit is 1 and red is at least 4 of 7. With the standard palette colour 1 is byte 38: red
// 4, green 6, blue 4, shown as 0x92DB92. Each gun widens as v x 36 + v / 2, which takes 7 to 255.
uint32_t mcr_colour(McrBoard board, const std::vector<uint8_t>& p, int n) {
    if (board == McrBoard::mcr1) {
        const uint32_t word = p[static_cast<size_t>(32 + n)] << 8 | p[static_cast<size_t>(n)];
        auto e4 = [](uint32_t v) { return (v & 15) * 17; };
        return e4(word >> 8) << 16 | e4(word) << 8 | e4(word >> 4);
    }
    // The last byte written for the colour decides it (the odd one).
    const uint32_t o = static_cast<uint32_t>(2 * n + 1), d = p[o];
    auto gun = [](uint32_t v) { return v * 32 + v * 4 + v / 2; };
    return gun((o & 1) * 4 + (d >> 6)) << 16 | gun(d & 7) << 8 | gun((d >> 3) & 7);
}

namespace {

// The addresses divide the ROM: main code from 0x0100, the interrupt routine from 0x0800, the
// vector table at 0x0F10 and the data tables from 0x1000. Each piece must end before the next
// begins, so long lists of pokes, reads or frame writes are limited by these gaps.
constexpr uint16_t MAIN = 0x0100;
constexpr uint16_t ISR = 0x0800;
constexpr uint8_t VECTOR_PAGE = 0x0F;
constexpr uint8_t CTC_VECTOR = 0x10;
constexpr uint16_t TABLES = 0x1000;

// Bytes that would fall past the end of the region are dropped; callers size the region first.
void place(const std::vector<uint8_t>& code, uint16_t origin, std::vector<uint8_t>& rom) {
    for (size_t i = 0; i < code.size(); i++)
        if (origin + i < rom.size()) rom[origin + i] = code[i];
}

}  // namespace

void build_mcr_main_program(const McrLayout& l, const McrScene& s, std::vector<uint8_t>& rom) {
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> blocks;
    std::vector<uint8_t> video = s.video;
    if (video.empty()) {
        // Only mcr1 has one byte a cell. Elsewhere the tile number goes into the even byte, and
        // the odd byte stays 0.
        const bool two_bytes = l.board != McrBoard::mcr1;
        video.assign(l.video_size, 0);
        if (l.board == McrBoard::scroll)
            for (size_t i = 0; i < video.size(); i++) {
                // The scrolling board stores 16 rows of a column together: bits 4-9 give the
                // column and bit 10 is bit 4 of the row. Byte 0x413 is column 1, row 19.
                const int column = static_cast<int>(i >> 4) & 0x3F;
                const int row = static_cast<int>((i & 0x0F) | ((i >> 6) & 0x10));
                video[i] = static_cast<uint8_t>(mcr_standard_tile(row * 32 + column));
            }
        else
        for (int cell = 0; cell < 32 * 30; cell++) {
            const size_t at = static_cast<size_t>(two_bytes ? 2 * cell : cell);
            if (at < video.size()) video[at] = static_cast<uint8_t>(mcr_standard_tile(cell));
        }
    }
    blocks.push_back({l.video, video});
    const std::vector<uint8_t> palette = s.palette.empty() ? mcr_standard_palette(l.board) : s.palette;
    if (l.board == McrBoard::mcr1) {
        // A palette given for mcr1 needs at least 64 bytes, 32 low bytes followed by 32 high
        // bytes, because both halves are copied without a length check.
        blocks.push_back({l.palette, std::vector<uint8_t>(palette.begin(), palette.begin() + 32)});
        blocks.push_back({l.palette_hi, std::vector<uint8_t>(palette.begin() + 32, palette.begin() + 64)});
    } else {
        blocks.push_back({l.palette, palette});
    }
    // The whole sprite RAM is written: a short list is filled up with zeros and a long one is cut.
    std::vector<uint8_t> sprites(l.sprite_size, 0);
    for (size_t i = 0; i < s.sprites.size() && i < sprites.size(); i++) sprites[i] = s.sprites[i];
    blocks.push_back({l.sprites, sprites});

    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(static_cast<uint16_t>(l.ram + 0x3F0));
    z.jp("main");

    z.org(MAIN);
    z.label("main");
    z.ld_hl_nn(0);
    z.ld_mem_hl(l.ram);
    const SceneTables tables = emit_scene_writes(z, TABLES, blocks, s.pokes, s.port_writes);
    if (s.ctc) {
        // The CTC takes an even value on channel 0's port as its vector base and adds 2 for each
        // channel, so channel 2 raises vector 0x14.
        z.ld_a_n(CTC_VECTOR);
        z.out_n_a(0xF0);
        const uint8_t port = static_cast<uint8_t>(0xF0 + (s.ctc_channel & 3));
        z.ld_a_n(0xC5);  // interrupt, counter mode, time constant follows
        z.out_n_a(port);
        // With a time constant of 1, each trigger pulse interrupts.
        z.ld_a_n(1);
        z.out_n_a(port);
    }
    z.ld_a_n(VECTOR_PAGE);
    z.byte(0xED), z.byte(0x47);  // LD I, A
    z.im(2);
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");

    z.org(ISR);
    z.label("isr");
    z.push_af();
    z.push_hl();
    // The count goes up before anything else, so the first interrupt is frame 1 for the tests
    // below.
    z.ld_hl_mem(l.ram);
    z.inc_hl();
    z.ld_mem_hl(l.ram);
    // One slot number runs through both loops: with two addresses and one port, the port's value
    // lands in slot 2.
    size_t copy = 0;
    for (uint16_t a : s.reads) {
        z.ld_a_mem(a);
        z.ld_mem_a(mcr_copy(l, copy++));
    }
    for (uint8_t p : s.port_reads) {
        z.byte(0xDB), z.byte(p);  // IN A, (p)
        z.ld_mem_a(mcr_copy(l, copy++));
    }
    if (s.watchdog_frames) {
        z.ld_a_mem(l.ram);
        // JP NC skips the kick once the count's low byte reaches the limit: with 5, interrupts 1-4
        // kick and the fifth does not. A limit of 0 leaves the test out, and each interrupt kicks.
        z.cp_n(s.watchdog_frames);
        z.jp_nc("no_kick");
    }
    z.out_n_a(0xE0);  // watchdog
    if (s.watchdog_frames) z.label("no_kick");
    for (size_t i = 0; i < s.frame_writes.size(); i++) {
        const auto& w = s.frame_writes[i];
        // Labels need the index, since several writes may name the same frame.
        const std::string skip = "skip" + std::to_string(i);
        // Only the low byte of the count is compared, so a write comes round again 256 interrupts
        // later.
        z.ld_a_mem(l.ram);
        z.cp_n(w.frame);
        z.jp_nz(skip);
        z.ld_a_n(w.value);
        if (w.port)
            z.out_n_a(static_cast<uint8_t>(w.address));
        else
            z.ld_mem_a(w.address);
        z.label(skip);
    }
    // Called routines run inside the interrupt with just AF and HL saved; the main loop only
    // halts, so it loses nothing by that.
    for (uint16_t a : s.calls) z.byte(0xCD), z.word(a);  // CALL a
    z.pop_hl();
    z.pop_af();
    z.ei();
    // The CTC recognises RETI on the bus and ends its interrupt service there; after a plain RET
    // it would hold back further requests from that channel.
    z.reti();

    // Mode 2 table: every CTC channel's vector leads to the routine.
    z.org(static_cast<uint16_t>(VECTOR_PAGE << 8 | CTC_VECTOR));
    for (int i = 0; i < 4; i++) z.word(z.address_of("isr"));

    if (rom.size() < 0x10000) rom.resize(0x10000);
    place(z.image(), z.origin(), rom);
    place_scene_tables(tables, rom);
}

void build_two_ay_program(const McrScene& s, std::vector<uint8_t>& rom) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x83F0);
    z.jp("main");
    z.org(0x38);
    // The main loop works in A and HL at any moment, so both are kept across the interrupt.
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(MCR_SOUND_IRQS);
    z.inc_hl();
    z.ld_mem_hl(MCR_SOUND_IRQS);
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();

    auto chip_address = [](int chip) { return static_cast<uint16_t>(chip ? 0xB000 : 0xA000); };
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(MCR_SOUND_IRQS);
    z.ld_a_n(0xA5);
    z.ld_mem_a(0xC000);  // status
    z.ld_a_n(0);
    z.ld_mem_a(MCR_SOUND_LATCH0_OR);
    z.ld_a_n(0x5A);
    // Writes 0x5A and keeps what the same address then reads, so a test can tell whether the write
    // took effect.
    z.ld_mem_a(0x3000);
    z.ld_a_mem(0x3000);
    z.ld_mem_a(MCR_SOUND_READBACK);
    // An entry is chip, register, value; the data port lies 2 above the chip's select port.
    for (const auto& w : s.ay_writes) {
        z.ld_a_n(static_cast<uint8_t>(w[1]));
        z.ld_mem_a(chip_address(w[0]));
        z.ld_a_n(static_cast<uint8_t>(w[2]));
        z.ld_mem_a(static_cast<uint16_t>(chip_address(w[0]) + 2));
    }
    z.ei();
    z.label("loop");
    for (uint16_t k = 0; k < 4; k++) {
        z.ld_a_mem(static_cast<uint16_t>(0x9000 + k));
        z.ld_mem_a(static_cast<uint16_t>(MCR_SOUND_LATCHES + k));
    }
    // Gathers the bits latch 0 has shown since the start, so a command that has already been
    // replaced leaves a trace: 0x01 then 0x80 leaves 0x81.
    z.ld_a_mem(0x9000);
    z.ld_hl_nn(MCR_SOUND_LATCH0_OR);
    z.byte(0xB6);  // OR (HL)
    z.ld_ihl_a();
    // An entry is latch, chip, register: the latch's current value is sent to that register on
    // each pass, which makes a sound command audible or visible in the AY.
    for (const auto& m : s.latch_to_ay) {
        z.ld_a_n(static_cast<uint8_t>(m[2]));
        z.ld_mem_a(chip_address(m[1]));
        z.ld_a_mem(static_cast<uint16_t>(0x9000 + m[0]));
        z.ld_mem_a(static_cast<uint16_t>(chip_address(m[1]) + 2));
    }
    z.jp("loop");
    if (rom.size() < 0x4000) rom.resize(0x4000);
    place(z.image(), z.origin(), rom);
}

void build_dac6809_program(const DacProgram& p, std::vector<uint8_t>& rom) {
    M6809Emitter e(0xC000);
    e.lds_imm(0x0800);
    // Alternate register order: port A, port B, control A, control B.
    e.clr_ext(0x4002);
    e.lda_imm(0xFF), e.sta_ext(0x4000);
    e.clr_ext(0x4003);
    e.lda_imm(0xC0), e.sta_ext(0x4001);
    e.lda_imm(0x07), e.sta_ext(0x4002);  // data, CA1 rising edge, interrupt on
    e.lda_imm(0x04), e.sta_ext(0x4003);
    e.lda_imm(0x80), e.sta_ext(0x4000);
    e.lda_imm(0xC0), e.sta_ext(0x4001);
    e.clr_ext(DAC6809_COUNT);
    // Clears the IRQ mask, after the PIA is set up and the count is 0, so no interrupt is counted
    // into an uncleared byte.
    e.andcc(0xEF);
    e.label("loop");
    if (p.tone) {
        e.lda_imm(0xFF), e.sta_ext(0x4000);
        // LEAX sets the zero flag, so the wait makes half_period passes of 8 cycles; 0 wraps round
        // and makes 65536.
        e.ldx_imm(p.half_period);
        e.label("wait1");
        e.indexed(0x30, M6809Indexed::off5(M6809Index::X, -1));  // LEAX -1,X
        e.bne("wait1");
        e.clr_ext(0x4000);
        e.ldx_imm(p.half_period);
        e.label("wait2");
        e.indexed(0x30, M6809Indexed::off5(M6809Index::X, -1));
        e.bne("wait2");
    }
    e.bra("loop");
    e.label("irq");
    e.inc_ext(DAC6809_COUNT);
    // Port B is saved first. The read of port A that follows is what ends the request, and without
    // it the routine would start again right after RTI.
    e.lda_ext(0x4001), e.sta_ext(DAC6809_COUNT + 1);
    e.lda_ext(0x4000);  // clears the interrupt flags
    e.rti();
    e.org(0xFFF8);
    e.word(e.address_of("irq"));
    e.org(0xFFFE);
    e.word(0xC000);
    if (rom.size() < 0x10000) rom.resize(0x10000);
    place(e.image(), 0xC000, rom);
}

void build_dac68k_program(const DacProgram& p, uint32_t pia, uint32_t ram, std::vector<uint8_t>& rom) {
    using E = M68kEmitter;
    E e(0);
    // The 68000 fetches its stack pointer and then its start address from the first two long
    // words.
    e.long_word(ram + 0x1000);
    e.long_word(0x400);
    e.org(28 * 4);  // level 4
    e.long_word(0x600);
    e.org(0x400);
    // The PIA's registers are two bytes apart here, in the same order as on the 6809 board: port
    // A, port B, control A, control B.
    auto reg = [pia](int r) { return E::absl(pia + 2 * static_cast<uint32_t>(r)); };
    // With control bit 2 clear, the port addresses reach the direction registers: port A becomes
    // all outputs and port B outputs on bits 6 and 7. The later control writes set bit 2, so the
    // same addresses then carry data.
    e.move(E::B, E::imm(0x00), reg(2));
    e.move(E::B, E::imm(0xFF), reg(0));
    e.move(E::B, E::imm(0x00), reg(3));
    e.move(E::B, E::imm(0xC0), reg(1));
    e.move(E::B, E::imm(0x07), reg(2));
    e.move(E::B, E::imm(0x04), reg(3));
    e.move(E::B, E::imm(0x80), reg(0));
    e.move(E::B, E::imm(0xC0), reg(1));
    e.clr(E::W, E::absl(ram));
    // Supervisor mode with interrupt mask 0, which lets level 4 in; it comes after the PIA setup
    // and the cleared count.
    e.move_to_sr(0x2000);
    e.label("loop");
    if (p.tone) {
        e.move(E::B, E::imm(0xFF), reg(0));
        // DBRA runs until the counter passes 0, so a half period of 100 makes 101 passes, one more
        // than the 6809 loop.
        e.move(E::W, E::imm(p.half_period), E::d(0));
        e.label("wait1");
        e.dbra(0, "wait1");
        e.move(E::B, E::imm(0x00), reg(0));
        e.move(E::W, E::imm(p.half_period), E::d(0));
        e.label("wait2");
        e.dbra(0, "wait2");
    }
    e.bra("loop");
    e.org(0x600);
    e.addq(E::B, 1, E::absl(ram));
    e.move(E::B, reg(1), E::absl(ram + 2));
    e.tst(E::B, reg(0));  // clears the interrupt flags
    e.rte();
    std::vector<uint8_t> code = e.image();
    if (rom.size() < code.size()) rom.resize(code.size());
    place(code, 0, rom);
}

void build_speech_program(const std::vector<uint8_t>& bytes, std::vector<uint8_t>& rom) {
    M6800Emitter e(0xD000);
    using namespace m68;
    e.imm16(LDS, 0x007F);
    // PIA 1: 0x90 port A, 0x91 control A, 0x92 port B, 0x93 control B.
    e.ext(CLR, 0x0091);
    e.imm(LDAA, 0xFF), e.ext(STAA, 0x0090);
    e.imm(LDAA, 0x04), e.ext(STAA, 0x0091);
    e.ext(CLR, 0x0093);
    e.imm(LDAA, 0x03), e.ext(STAA, 0x0092);
    e.imm(LDAA, 0x04), e.ext(STAA, 0x0093);
    e.imm(LDAA, 0x03), e.ext(STAA, 0x0092);
    // The transfer is unrolled, taking 15 bytes of program for each speech byte, and it must end
    // below the vectors at 0xFFF8. The byte is on port A before the strobe falls, and the strobe
    // is raised again for the next one.
    for (uint8_t b : bytes) {
        e.imm(LDAA, b), e.ext(STAA, 0x0090);
        e.imm(LDAA, 0x01), e.ext(STAA, 0x0092);  // bit 1 falls: the byte goes to the chip
        e.imm(LDAA, 0x03), e.ext(STAA, 0x0092);
    }
    // Port A as input, then bit 0 falls: the status comes onto port A.
    e.ext(CLR, 0x0091);
    e.ext(CLR, 0x0090);
    e.imm(LDAA, 0x04), e.ext(STAA, 0x0091);
    e.imm(LDAA, 0x02), e.ext(STAA, 0x0092);
    // The chip's status is kept at 0x0040, below the stack that grows down from 0x007F.
    e.ext(LDAA, 0x0090), e.ext(STAA, 0x0040);
    e.imm(LDAA, 0x03), e.ext(STAA, 0x0092);
    e.label("loop");
    e.jmp("loop");
    e.label("irq");
    e.ext(INC, 0x0041);
    e.ext(LDAA, 0x0080);
    e.inh(RTI);
    e.org(0xFFF8);
    e.word(e.address_of("irq"));
    e.org(0xFFFE);
    e.word(0xD000);
    if (rom.size() < 0x10000) rom.resize(0x10000);
    std::vector<uint8_t> image(0x10000, 0);
    e.copy_to(image.data());
    // Only 0xD000 and up is copied, so whatever else the region holds below the program survives.
    for (size_t i = 0xD000; i < 0x10000; i++) rom[i] = image[i];
}

RegionImages mcr_images(const char* game, const McrScene& s) {
    const GameEntry* entry = game_list[find_game(game)];
    RegionImages images = blank_regions(entry);
    encode_gfx_set(images, entry, 0, mcr_tile_pen);
    encode_gfx_set(images, entry, 1, mcr_sprite_pen);
    // Boards whose init inverts the background graphics get them inverted
    // here, so that they decode to the standard tiles (destderm's first
    // byte so becomes 0xFF, which is how its init knows it).
    for (const char* inverted : {"destderm", "sarge", "rampage", "rampage2", "powerdrv", "maxrpm"})
        if (std::strcmp(game, inverted) == 0)
            for (uint8_t& b : images[MEMREGION_GFX1]) b = static_cast<uint8_t>(~b);
    // The character set is optional, and boards without a third graphics entry skip it.
    if (entry->drv->gfxdecodeinfo && entry->drv->gfxdecodeinfo[2].layout) encode_gfx_set(images, entry, 2, mcr_char_pen);
    build_mcr_main_program(mcr_layout(game), s, images[MEMREGION_CPU1]);
    // Each sound board's program in the region of its CPU slot.
    for (int cpu = 1; cpu < 4; cpu++) {
        // The region is found by adding the slot number, which relies on the CPU regions being
        // numbered in sequence.
        std::vector<uint8_t>& rom = images[MEMREGION_CPU1 + static_cast<uint32_t>(cpu)];
        switch (entry->drv->cpu[cpu].cpu_type) {
        case CPU_Z80 | CPU_AUDIO_FLAG: build_two_ay_program(s, rom); break;
        case CPU_M6809 | CPU_AUDIO_FLAG: build_dac6809_program(s.dac, rom); break;
        case CPU_M68000 | CPU_AUDIO_FLAG: {
            // Board A has its PIA at 0x018000, board B at 0x060000.
            bool board_a = false;
            for (const ReadRange* r = entry->drv->cpu[cpu].read_map; r && r->start != MAP_END; r++)
                board_a = board_a || r->start == 0x018000;
            if (board_a)
                build_dac68k_program(s.dac, 0x018000, 0x01C000, rom);
            else
                build_dac68k_program(s.dac, 0x060000, 0x070000, rom);
            break;
        }
        default: break;
        }
    }
    // Regions still empty are removed from the result. erase returns the next position, so the
    // loop must not step on after it.
    for (auto it = images.begin(); it != images.end();) it = it->second.empty() ? images.erase(it) : std::next(it);
    return images;
}

}  // namespace vt
