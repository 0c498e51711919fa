/*
 * Builds ROM region images that hold synthetic programs in place of a game's own code. m72_images
 * looks up the board's addresses with board_map, assembles the sound program with sound_program,
 * and has build_main write the main program, sprite table and vectors into the main region. That
 * region is filled in logical order and only then byte-swapped, so whatever writes to it has to
 * come before the swap. irem_z80_images pairs the same sound program with a Z80 main program. The
 * emitted handlers leave their results in RAM at the offsets the header defines.
 */
#include "m72_scenes.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "i86_emitter.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"

namespace vt {

namespace {

// Linear 20-bit addresses at which build_main aims its writes on one board, with the choices that
// change the emitted code.
struct BoardMap {
    uint32_t ram;
    uint32_t palette1, palette2, videoram1, videoram2;
    int columns2;             // tiles per row of video RAM 2
    bool upload;              // the sound program goes through the window
    int dma_kind;             // 0 port 5 (keep), 1 port 4 (clear), 2 memory
    uint32_t dma_address;     // kind 2
    bool low_vectors;
};


// Starts from a default map and adjusts it by game name; a name that matches no test keeps the
// defaults. Some branches replace the whole struct, so the single-field changes for those games
// have to follow the replacement. For t_hharryu the full map is set first, and then only the
// palette addresses are moved.
BoardMap board_map(const char* game) {
    BoardMap m{0xA0000, 0xC8000, 0xCC000, 0xD0000, 0xD8000, 64, true, 0, 0, false};
    if (game_is(game, {"rtype", "rtypeu", "rtypeb"})) m.ram = 0x40000;
    if (game_is(game, {"xmultipl"})) m.ram = 0x80000, m.dma_kind = 1, m.low_vectors = true;
    if (game_is(game, {"dbreed"})) m.ram = 0x90000, m.dma_kind = 1, m.low_vectors = true;
    if (game_is(game, {"hharry", "kengo"})) m.upload = false, m.dma_kind = 1, m.low_vectors = true;
    if (game_is(game, {"rtype2", "poundfor", "t_hharryu"})) {
        m = {0xE0000, 0xC8000, 0xD8000, 0xD0000, 0xD4000, 64, false, 2, 0xBC001, false};
        if (!game_is(game, {"rtype2"})) m.low_vectors = true;
        if (game_is(game, {"t_hharryu"})) m.palette1 = 0xA0000, m.palette2 = 0xA8000;
    }
    if (game_is(game, {"majtitle"})) m = {0xD0000, 0xCC000, 0xA4000, 0xAC000, 0xB0000, 256, false, 2, 0xEC001, false};
    return m;
}

// First byte after the 256 four-byte interrupt vectors, which fill 0x000 to 0x3FF.
constexpr uint16_t CODE = 0x0400;
// Source tables in the main ROM. The sound program has 0x8000 bytes before it would run into the
// sprite table, and both addresses are multiples of 16, as copy requires.
constexpr uint32_t Z80_TABLE = 0x10000;
constexpr uint32_t SPRITE_TABLE = 0x18000;

// 0xE6 is OUT imm8,AL. Only AL changes, so DS survives a port write, and the interrupt routines
// rely on that.
void out(I86Emitter& e, uint8_t port, uint8_t value) { e.mov(I86Reg8::AL, value), e.byte(0xE6), e.byte(port); }
// Selects the 64K block that holds the address, leaving its low 16 bits as the offset. For
// 0xC8402, the shift gives 0xC840 and the mask 0xC000, so DS:offset is C000:8402. AX is
// overwritten.
void set_ds(I86Emitter& e, uint32_t address) { e.mov(I86Reg16::AX, uint16_t(address >> 4 & 0xF000)), e.mov(I86Seg::DS, I86Reg16::AX); }
void poke(I86Emitter& e, uint32_t address, uint8_t value) { set_ds(e, address), e.mov_mem8(uint16_t(address), value); }
// REP MOVSB of n bytes from the 20-bit `from` to the 20-bit `to`.
void copy(I86Emitter& e, uint32_t from, uint32_t to, uint16_t n) {
    // Both addresses become segments with offset 0, so their low four bits are lost and they must
    // be multiples of 16. The copy overwrites AX, CX, SI, DI, DS and ES, and it needs the
    // direction flag clear, which the CLD at the program's start provides.
    e.mov(I86Reg16::AX, uint16_t(from >> 4)), e.mov(I86Seg::DS, I86Reg16::AX), e.mov(I86Reg16::SI, 0);
    e.mov(I86Reg16::AX, uint16_t(to >> 4)), e.mov(I86Seg::ES, I86Reg16::AX), e.mov(I86Reg16::DI, 0);
    e.mov(I86Reg16::CX, n), e.rep_movsb();
}

std::vector<uint8_t> sound_program(const M72Scene& s) {
    Z80Emitter z(0);
    z.jp("start");
    // The entry points are only 8 bytes apart, so each holds just a 3-byte JP to a routine placed
    // later. In interrupt mode 0 the interrupting hardware supplies the instruction, here an RST
    // to one of these addresses; 0x66 is the fixed NMI entry.
    for (auto [at, target] : {std::pair<uint16_t, const char*>{0x08, "h08"}, {0x18, "h18"}, {0x28, "h28"},
                              {0x38, "h38"}, {0x66, "nmi"}}) {
        z.org(at);
        z.jp(target);
    }
    // Register number to the address port, then the value to the port after it. A is lost.
    auto ym = [&](uint8_t reg, uint8_t value) {
        z.ld_a_n(reg), z.out_n_a(s.ym_port), z.ld_a_n(value), z.out_n_a(uint8_t(s.ym_port + 1));
    };
    // 0x3C is INC A. The count is one byte, so it wraps from 255 to 0, and A is left holding the
    // new count.
    auto count = [&](uint16_t at) { z.ld_a_mem(at), z.byte(0x3C), z.ld_mem_a(at); };
    z.org(0x100);
    z.label("start");
    z.di();
    z.ld_sp_nn(0xFFF0);
    z.im(0);
    // Sets up channel 0 of the YM2151. Each operator's registers lie 8 apart, so operator 3 has
    // its 0x40 register at 0x58. Operator 0 gets level 0, the loudest, and the others 0x7F, the
    // quietest. The key-on through register 0x08 comes last, once the voice is complete.
    if (s.play_note) {
        ym(0x20, 0xC7), ym(0x28, 0x4A), ym(0x30, 0);
        for (uint8_t op = 0; op < 4; op++) {
            const uint8_t o = uint8_t(8 * op);
            ym(uint8_t(0x40 + o), 1), ym(uint8_t(0x60 + o), op == 0 ? 0 : 0x7F), ym(uint8_t(0x80 + o), 0x1F);
            ym(uint8_t(0xA0 + o), 0), ym(uint8_t(0xC0 + o), 0), ym(uint8_t(0xE0 + o), 0x0F);
        }
        ym(0x08, 0x78);
    }
    // Timer A's ten bits are 0xFF << 2 | 0 = 1020, so it overflows after 64 x (1024 - 1020) = 256
    // chip clocks. The value 0x15 loads the timer, enables its interrupt and clears its flag.
    if (s.ym_timer) ym(0x10, 0xFF), ym(0x11, 0), ym(0x14, 0x15);
    // Enabled only after the YM2151 set-up; otherwise the timer routine could select its own
    // register between a register number and its value. With interrupts left off, HALT still wakes
    // for an NMI.
    if (s.z80_interrupts) z.ei();
    z.label("idle");
    z.halt();
    z.jr("idle");

    // Shared by the RST 08h and RST 18h routines. The latch is read and stored before the
    // acknowledge is sent; the byte written to the acknowledge port is whatever A holds, here the
    // new command count.
    auto command = [&] {
        z.byte(0xDB), z.byte(s.latch_port);  // IN A,(latch)
        z.ld_mem_a(M72Z_COMMAND);
        count(M72Z_COMMANDS);
        z.out_n_a(s.ack_port);
    };
    z.label("h08");
    z.push_af();
    count(M72Z_RST08);
    command();
    // EI takes effect only after the instruction that follows it, so RETI finishes before another
    // interrupt can be accepted.
    z.pop_af(), z.ei(), z.reti();
    z.label("h18");
    z.push_af();
    command();
    z.pop_af(), z.ei(), z.reti();
    z.label("h28");
    z.push_af();
    count(M72Z_YM_IRQS);
    // Writing 0x15 again clears the timer flag and keeps the timer running. Without it the YM2151
    // would go on asserting its interrupt.
    ym(0x14, 0x15);
    z.pop_af(), z.ei(), z.reti();
    z.label("h38");
    z.push_af();
    count(M72Z_RST38);
    z.pop_af(), z.ei(), z.reti();
    z.label("nmi");
    // An NMI can arrive inside any other routine, so both register pairs used here are saved. RETN
    // restores the interrupt enable state from before the NMI, which is why there is no EI.
    z.push_af(), z.push_hl();
    z.ld_hl_mem(M72Z_NMIS), z.inc_hl(), z.ld_mem_hl(M72Z_NMIS);
    z.byte(0xDB), z.byte(s.sample_port);  // IN A,(sample)
    z.out_n_a(s.dac_port);
    z.pop_hl(), z.pop_af(), z.retn();
    return z.image();
}

// Emits the main program and writes it, the vectors, the sprite table and the reset jumps into rom
// at logical addresses. rom must already reach past 0xFFFF4, the last byte of the highest reset
// jump.
void build_main(const BoardMap& m, const M72Scene& s, size_t z80_length, std::vector<uint8_t>& rom) {
    const uint16_t ram_segment = uint16_t(m.ram >> 4);
    I86Emitter e(CODE);
    e.cli();
    e.cld();
    // The stack grows down from 0x3F00 inside work RAM, well above the counters and input copies
    // at its start.
    e.mov(I86Reg16::AX, ram_segment), e.mov(I86Seg::SS, I86Reg16::AX), e.mov(I86Reg16::SP, 0x3F00);
    if (m.upload) {
        // The copy is bracketed by two writes to port 0x02 that differ only in bit 4. Only the
        // assembled length is copied, not a full 64K.
        out(e, 0x02, 0x00);
        copy(e, Z80_TABLE, 0xE0000, uint16_t(z80_length));
        out(e, 0x02, 0x10);
    }
    // Layer 2 filled with one tile.
    const uint32_t fill_tiles = uint32_t(m.columns2) * 64;
    // CX counts tiles, and each pass stores two words, or four bytes. With 256 columns that is
    // 16384 tiles, exactly 64K, so DI never has to cross into another segment.
    e.mov(I86Reg16::AX, uint16_t(m.videoram2 >> 4)), e.mov(I86Seg::ES, I86Reg16::AX), e.mov(I86Reg16::DI, 0);
    e.mov(I86Reg16::CX, uint16_t(fill_tiles));
    e.label("fill");
    // 0xAB is STOSW. It stores the low byte first, so fill2[0] to fill2[3] end up in memory in
    // that order.
    e.mov(I86Reg16::AX, uint16_t(s.fill2[0] | s.fill2[1] << 8)), e.byte(0xAB);
    e.mov(I86Reg16::AX, uint16_t(s.fill2[2] | s.fill2[3] << 8)), e.byte(0xAB);
    // The displacement counts from the byte after the operand. Once the opcode is emitted, pc() is
    // the operand's own address, hence the + 1.
    e.byte(0xE2), e.byte(uint8_t(e.address_of("fill") - (e.pc() + 1)));  // LOOP fill
    for (const M72Colour& c : s.colours) {
        // Each palette holds 512 colours, with entries two bytes apart and the guns in separate
        // 0x400-byte planes. Colour 513 is entry 1 of palette 2: red at +0x002, green at +0x402,
        // blue at +0x802.
        const uint32_t base = (c.colour < 512 ? m.palette1 : m.palette2) + 2 * uint32_t(c.colour & 511);
        poke(e, base, c.r), poke(e, base + 0x400, c.g), poke(e, base + 0x800, c.b);
    }
    for (const M72Tile& t : s.tiles) {
        // Layer 1 has 64 tiles per row, so row 2, column 3 lies at 4 x 131 = 0x20C. Any layer
        // value other than 1 goes to video RAM 2.
        const uint32_t base = t.layer == 1 ? m.videoram1 + 4 * uint32_t(64 * t.row + t.col)
                                           : m.videoram2 + 4 * uint32_t(m.columns2 * t.row + t.col);
        poke(e, base, t.b0), poke(e, base + 1, t.b1), poke(e, base + 2, t.b2), poke(e, base + 3, t.b3);
    }
    // Raw pokes follow the colours and tiles, so they can override either.
    for (const auto& [address, value] : s.pokes) poke(e, address, value);
    uint16_t sprite_bytes = 0;
    // Covers the table up to the highest index, whatever order the scene lists its sprites in.
    // Indices 0 and 5 give 48 bytes, and the unused entries between them are copied as well.
    for (const M72Sprite& sp : s.sprites) sprite_bytes = std::max<uint16_t>(sprite_bytes, uint16_t(8 * sp.index + 8));
    if (sprite_bytes) copy(e, SPRITE_TABLE, 0xC0000, sprite_bytes);
    for (const M72PortWrite& p : s.start_ports) out(e, p.port, p.value);
    e.mov(I86Reg16::AX, ram_segment), e.mov(I86Seg::DS, I86Reg16::AX);
    e.sti();
    e.label("loop");
    e.hlt();
    e.jmp_short("loop");

    e.label("vblank");
    // Saves everything the routine can change, including the registers and segments used by the
    // sprite copy, because it may interrupt the idle loop at any point after STI.
    e.push(I86Reg16::AX), e.push(I86Reg16::CX), e.push(I86Reg16::SI), e.push(I86Reg16::DI);
    e.byte(0x06), e.byte(0x1E);  // PUSH ES, PUSH DS
    e.mov(I86Reg16::AX, ram_segment), e.mov(I86Seg::DS, I86Reg16::AX);
    // Counting comes first, so the first vblank is frame 1 when the frame writes below are
    // compared.
    e.inc_mem16(M72_VBLANKS);
    for (uint8_t p = 0; p < 6; p++) e.byte(0xE4), e.byte(p), e.mov_mem_al(uint16_t(M72_INPUTS + p));
    for (const M72PortWrite& p : s.vblank_ports) out(e, p.port, p.value);
    for (size_t i = 0; i < s.frame_ports.size(); i++) {
        const std::string skip = "skip" + std::to_string(i);
        // Needs DS still on work RAM. The port writes keep it there, while the sprite copy does
        // not, so that copy has to come after these comparisons.
        e.cmp_mem16(M72_VBLANKS, s.frame_ports[i].frame);
        e.jcc(I86Cond::NE, skip);
        out(e, s.frame_ports[i].port, s.frame_ports[i].value);
        e.label(skip);
    }
    if (sprite_bytes) {
        // The transfer is triggered before sprite RAM is written again, so it picks up the earlier
        // copy, and the refill leaves the data in place for the next vblank even where the trigger
        // clears it.
        if (m.dma_kind == 0) out(e, 0x05, 0x00);
        else if (m.dma_kind == 1) out(e, 0x04, 0x00);
        else poke(e, m.dma_address, 0x00);
        copy(e, SPRITE_TABLE, 0xC0000, sprite_bytes);
    }
    e.byte(0x1F), e.byte(0x07);  // POP DS, POP ES
    e.pop(I86Reg16::DI), e.pop(I86Reg16::SI), e.pop(I86Reg16::CX), e.pop(I86Reg16::AX);
    e.iret();

    e.label("raster");
    // Only AX and DS are saved, since counting and port writes touch nothing else.
    e.push(I86Reg16::AX), e.byte(0x1E);
    e.mov(I86Reg16::AX, ram_segment), e.mov(I86Seg::DS, I86Reg16::AX);
    e.inc_mem16(M72_RASTERS);
    for (const M72PortWrite& p : s.raster_ports) out(e, p.port, p.value);
    e.byte(0x1F), e.pop(I86Reg16::AX);
    e.iret();

    const auto& code = e.image();
    for (size_t i = 0; i < code.size(); i++) rom[CODE + i] = code[i];
    // Both vector pairs (0x08/0x0A and 0x20/0x22) point at the routines.
    const uint16_t vblank = e.address_of("vblank"), raster = e.address_of("raster");
    // A vector lies at four times its number, offset first and then segment 0. Vector 0x20 is at
    // 0x80, and its raster partner 0x22 is 8 bytes further on, at 0x88.
    for (uint32_t v : {0x08u, 0x20u}) {
        rom[4 * v] = uint8_t(vblank), rom[4 * v + 1] = uint8_t(vblank >> 8), rom[4 * v + 2] = rom[4 * v + 3] = 0;
        rom[4 * v + 8] = uint8_t(raster), rom[4 * v + 9] = uint8_t(raster >> 8), rom[4 * v + 10] = rom[4 * v + 11] = 0;
    }
    for (const M72Sprite& sp : s.sprites)
        for (int i = 0; i < 8; i++) rom[SPRITE_TABLE + 8 * uint32_t(sp.index) + uint32_t(i)] = sp.bytes[i];
    // Reset at FFFF:0000, which each set reloads from 0x3FFF0, 0x5FFF0 or 0x7FFF0.
    for (uint32_t at : {0x3FFF0u, 0x5FFF0u, 0x7FFF0u, 0xFFFF0u}) {
        // 0xEA is a far JMP with offset and segment, here 0000:0400, which also sets CS to 0 to
        // match the vectors.
        const uint8_t jump[] = {0xEA, uint8_t(CODE), uint8_t(CODE >> 8), 0, 0};
        for (int i = 0; i < 5; i++) rom[at + uint32_t(i)] = jump[i];
    }
}

}  // namespace

// Solid pens repeat every 15 elements: 14 gives pen 15 and 15 gives pen 1 again. From element 64
// on, the pen is 0.
uint8_t m72_sprite_pen(int n, int, int) { return n < 64 ? uint8_t(1 + n % 15) : 0; }

// Element 15 gives pen 15, and 17 continues the cycle with pen 2. Elements from 32 up are empty,
// like element 0. The marker's unequal edges make a flipped tile distinguishable.
uint8_t m72_tile_pen(int n, int x, int y) {
    if (n == 16) return x == 0 && y == 0 ? 3 : y == 0 ? 1 : x == 0 ? 2 : 0;
    return n >= 1 && n < 32 ? uint8_t(1 + (n - 1) % 15) : 0;
}

uint32_t m72_work_ram(const char* game) { return board_map(game).ram; }

// An unknown game leaves entry null, and the graphics step is then skipped.
RegionImages m72_images(const char* game, const M72Scene& scene) {
    const int index = find_game(game);
    const GameEntry* entry = index >= 0 ? game_list[index] : nullptr;
    RegionImages r = blank_regions(entry);
    const BoardMap m = board_map(game);
    const std::vector<uint8_t> z80 = sound_program(scene);
    std::vector<uint8_t>& rom = r[MEMREGION_CPU1];
    // A full megabyte, so that the highest reset jump at 0xFFFF0 fits.
    rom.resize(0x100000, 0);
    if (m.upload) {
        std::copy(z80.begin(), z80.end(), rom.begin() + Z80_TABLE);
    } else {
        // Without an upload the sound program goes straight into the sound CPU's own region, in
        // plain byte order.
        std::vector<uint8_t>& sound = r[MEMREGION_CPU2];
        sound.assign(0x10000, 0);
        std::copy(z80.begin(), z80.end(), sound.begin());
    }
    build_main(m, scene, z80.size(), rom);
    // The loader swaps the bytes of each alternate pair (see the ROM list).
    for (size_t i = 0; i + 1 < rom.size(); i += 2) std::swap(rom[i], rom[i + 1]);
    if (entry && entry->drv->gfxdecodeinfo) {
        const GraphicsDecodeEntry* g = entry->drv->gfxdecodeinfo;
        // The list ends at region -1 or at an entry without a layout. A layout 16 pixels wide is
        // taken as sprites, any other width as tiles.
        for (int i = 0; g[i].region != -1 && g[i].layout; i++) {
            auto& region = r[uint32_t(g[i].region)];
            const bool sprites = g[i].layout->width == 16;
            encode_graphics_set(region, g[i], sprites ? m72_sprite_pen : m72_tile_pen);
        }
    }
    // Tested with count because indexing an absent region would create it.
    if (r.count(MEMREGION_SOUND1))
        for (size_t i = 0; i < r[MEMREGION_SOUND1].size(); i++) r[MEMREGION_SOUND1][i] = uint8_t(i);
    return r;
}

}  // namespace vt

namespace vt {

RegionImages irem_z80_images(const char* game, const IremZ80Scene& s,
                             const std::function<uint8_t(int, int, int, int)>& pen) {
    const int index = find_game(game);
    const GameEntry* entry = index >= 0 ? game_list[index] : nullptr;
    RegionImages r = blank_regions(entry);
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0xEFF0);
    // Mode 1 sends each maskable interrupt to 0x38, so the start-up code has to jump over that
    // address.
    z.im(1);
    z.jp("start");
    z.org(0x38);
    z.jp("irq");
    z.org(0x100);
    z.label("start");
    for (const auto& [address, value] : s.pokes) z.ld_a_n(value), z.ld_mem_a(address);
    for (const M72PortWrite& p : s.start_ports) z.ld_a_n(p.value), z.out_n_a(p.port);
    z.ei();
    z.label("idle");
    z.halt();
    z.jr("idle");
    z.label("irq");
    z.push_af(), z.push_hl();
    z.ld_hl_mem(IZ_FRAMES), z.inc_hl(), z.ld_mem_hl(IZ_FRAMES);
    for (uint8_t p = 0; p < 5; p++) z.byte(0xDB), z.byte(p), z.ld_mem_a(uint16_t(IZ_INPUTS + p));
    for (size_t i = 0; i < s.frame_ports.size(); i++) {
        const std::string skip = "skip" + std::to_string(i);
        // The count is loaded again for each entry, because a write that was made leaves its port
        // value in A.
        z.ld_a_mem(IZ_FRAMES), z.cp_n(uint8_t(s.frame_ports[i].frame)), z.jp_nz(skip);
        z.ld_a_n(s.frame_ports[i].value), z.out_n_a(s.frame_ports[i].port);
        z.label(skip);
    }
    z.pop_hl(), z.pop_af(), z.ei(), z.reti();
    std::vector<uint8_t>& rom = r[MEMREGION_CPU1];
    // The region is not resized here, so it must already be large enough for the program.
    std::copy(z.image().begin(), z.image().end(), rom.begin());
    const std::vector<uint8_t> sound = sound_program(s.sound);
    r[MEMREGION_CPU2].assign(0x10000, 0);
    std::copy(sound.begin(), sound.end(), r[MEMREGION_CPU2].begin());
    // pen is called with the set's position in the decode list first, so one function can draw
    // each set differently. It must be callable whenever the game has graphics sets.
    if (entry && entry->drv->gfxdecodeinfo) {
        const GraphicsDecodeEntry* g = entry->drv->gfxdecodeinfo;
        for (int i = 0; g[i].region != -1 && g[i].layout; i++)
            encode_graphics_set(r[uint32_t(g[i].region)], g[i], [&](int n, int x, int y) { return pen(i, n, x, y); });
    }
    if (r.count(MEMREGION_SOUND1))
        for (size_t i = 0; i < r[MEMREGION_SOUND1].size(); i++) r[MEMREGION_SOUND1][i] = uint8_t(i);
    return r;
}

}  // namespace vt
