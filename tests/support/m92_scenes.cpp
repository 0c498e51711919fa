/*
 * Assembles a V33 test program from a scene and places it, with its vectors and a reset jump, in
 * the program region of a game's blank images. The emitted code runs fills, pokes and start
 * operations in that order, then enables interrupts and idles while four handlers count in work
 * RAM. The region is written at logical addresses and its byte pairs are swapped at the end, so
 * additions belong before the swap. Graphics are encoded afterwards, and regions that the ROM list
 * loads as byte pairs are swapped too.
 */
#include "m92_scenes.h"

#include <algorithm>
#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "i86_emitter.h"
#include "video/gfxdecode.h"

namespace vt {

namespace {

constexpr uint16_t V33_CODE = 0x3000;  // clear of the speed-up loops' addresses
constexpr uint16_t RAM_SEGMENT = 0xE000;

void v33_out(I86Emitter& e, uint8_t port, uint8_t value) { e.mov(I86Reg8::AL, value), e.byte(0xE6), e.byte(port); }
void v33_set_ds(I86Emitter& e, uint32_t address) {
    e.mov(I86Reg16::AX, uint16_t(address >> 4 & 0xF000)), e.mov(I86Seg::DS, I86Reg16::AX);
}
// Points DS at work RAM, at the cost of AX.
void ram_ds(I86Emitter& e) { e.mov(I86Reg16::AX, RAM_SEGMENT), e.mov(I86Seg::DS, I86Reg16::AX); }

}  // namespace

RegionImages v33_images(const char* game, const V33Scene& s, const std::function<uint8_t(int, int, int, int)>& pen) {
    const int index = find_game(game);
    const GameEntry* entry = index >= 0 ? game_list[index] : nullptr;
    RegionImages r = blank_regions(entry);
    std::vector<uint8_t>& rom = r[MEMREGION_CPU1];
    // Grows a smaller region to a megabyte but never shortens a larger one.
    if (rom.size() < 0x100000) rom.resize(0x100000);

    I86Emitter e(V33_CODE);
    e.cli();
    e.cld();
    // The stack grows down from 0x1F00, just below the counters that start at 0x2000.
    e.mov(I86Reg16::AX, RAM_SEGMENT), e.mov(I86Seg::SS, I86Reg16::AX), e.mov(I86Reg16::SP, 0x1F00);
    for (size_t i = 0; i < s.fills.size(); i++) {
        const V33Scene::Fill& f = s.fills[i];
        const std::string name = "fill" + std::to_string(i);
        // DI starts at 0, so a fill address must be a multiple of 16. LOOP decrements before it
        // tests, so a count of 0 would run 65536 passes; tiles must be at least 1.
        e.mov(I86Reg16::AX, uint16_t(f.address >> 4)), e.mov(I86Seg::ES, I86Reg16::AX), e.mov(I86Reg16::DI, 0);
        e.mov(I86Reg16::CX, f.tiles);
        e.label(name);
        e.mov(I86Reg16::AX, f.word0), e.byte(0xAB), e.mov(I86Reg16::AX, f.word1), e.byte(0xAB);
        e.byte(0xE2), e.byte(uint8_t(e.address_of(name) - (e.pc() + 1)));  // LOOP
    }
    for (const auto& [address, value] : s.pokes) v33_set_ds(e, address), e.mov_mem8(uint16_t(address), value);
    int reads = 0;
    for (const auto& [port, value] : s.start) {
        // Entries below 0x100 become OUT instructions. A larger one is a read: 0x1D0004 reads
        // D000:0004.
        if (port < 0x100) {
            v33_out(e, uint8_t(port), value);
            continue;
        }
        const uint32_t address = port & 0xFFFFF;
        v33_set_ds(e, address), e.mov_al_mem(uint16_t(address));
        // The byte waits in BL because pointing DS back at work RAM destroys AL. Results are
        // numbered by reads alone, not by position in the list, and there is room for 16 before
        // the raster toggle at 0x2030.
        e.byte(0x88), e.byte(0xC3);  // MOV BL,AL
        ram_ds(e), e.modrm_mem(0x88, uint8_t(I86Reg8::BL), uint16_t(V33_READS + reads++));
    }
    // The counting idle loop reads and increments through DS without loading it, so DS must be set
    // before the loop is entered.
    ram_ds(e);
    e.sti();
    if (s.idle_pc == 0) {
        e.label("loop");
        e.hlt();
        e.jmp_short("loop");
    } else {
        // The MOV is 3 bytes long, so it starts 3 before idle_pc. For idle_pc 0x12345 the jump
        // goes to 1000:2342.
        const uint32_t at = s.idle_pc - 3;
        e.jmp_far(uint16_t((at >> 4) & 0xF000), uint16_t(at & 0xFFFF));
        // MOV AL,[read] ending at idle_pc; INC WORD [loops]; JMP back.
        const uint8_t loop[] = {0xA0, uint8_t(s.idle_read), uint8_t(s.idle_read >> 8), 0xFF, 0x06,
                                uint8_t(V33_LOOPS), uint8_t(V33_LOOPS >> 8), 0xEB, uint8_t(-9)};
        // Written straight into the region because the address is the scene's choice. The main
        // program is copied in later and would overwrite a loop that overlaps it.
        for (size_t i = 0; i < sizeof loop; i++) rom[at + i] = loop[i];
    }

    // Wraps a body in the common entry and exit. Only AX and DS are saved, so a body must leave
    // the other registers alone, and it starts with DS on work RAM and the counter already
    // advanced.
    auto handler = [&](const char* name, uint16_t counter, auto body) {
        e.label(name);
        e.push(I86Reg16::AX), e.byte(0x1E);
        ram_ds(e);
        e.inc_mem16(counter);
        body();
        e.byte(0x1F), e.pop(I86Reg16::AX);
        e.iret();
    };
    handler("vblank", V33_VBLANKS, [&] {
        for (uint8_t p = 0; p < 8; p++) e.byte(0xE4), e.byte(p), e.mov_mem_al(uint16_t(V33_INPUTS + p));
        for (const M72PortWrite& p : s.vblank_ports) v33_out(e, p.port, p.value);
        for (size_t i = 0; i < s.frame_ports.size(); i++) {
            const std::string skip = "skip" + std::to_string(i);
            e.cmp_mem16(V33_VBLANKS, s.frame_ports[i].frame);
            e.jcc(I86Cond::NE, skip);
            v33_out(e, s.frame_ports[i].port, s.frame_ports[i].value);
            e.label(skip);
        }
    });
    handler("raster", V33_RASTERS, [&] {
        // The toggle's zero flag picks the list. Starting from 0, the first interrupt turns the
        // byte to 1 and writes list a, the second turns it back to 0 and writes list b.
        e.byte(0x80), e.byte(0x36), e.word(0x2030), e.byte(1);  // XOR BYTE [0x2030],1
        e.jcc(I86Cond::E, "raster_b");
        for (const M72PortWrite& p : s.raster_ports_a) v33_out(e, p.port, p.value);
        e.jmp_short("raster_done");
        e.label("raster_b");
        for (const M72PortWrite& p : s.raster_ports_b) v33_out(e, p.port, p.value);
        e.label("raster_done");
    });
    handler("sprite", V33_SPRITES, [] {});
    handler("fourth", V33_FOURTH, [] {});

    const auto& code = e.image();
    for (size_t i = 0; i < code.size(); i++) rom[V33_CODE + i] = code[i];
    const int vb = s.vector_base;
    // vector_base is a byte address in the vector table, so dividing by 4 gives vector numbers.
    // With 128, vblank is 32, fourth 33, raster 34 and sprite 35.
    const std::pair<int, const char*> vectors[] = {
        {vb / 4, "vblank"}, {(vb + 8) / 4, "raster"}, {(vb + 12) / 4, "sprite"}, {(vb + 4) / 4, "fourth"}};
    for (const auto& [v, name] : vectors) {
        const uint16_t at = e.address_of(name);
        rom[4 * v] = uint8_t(at), rom[4 * v + 1] = uint8_t(at >> 8), rom[4 * v + 2] = rom[4 * v + 3] = 0;
    }
    const uint8_t jump[] = {0xEA, uint8_t(V33_CODE), uint8_t(V33_CODE >> 8), 0, 0};
    for (int i = 0; i < 5; i++) rom[0x7FFF0 + i] = jump[i];
    // Applied after the code, vectors and reset jump, so a scene can override any of them.
    for (const auto& [at, value] : s.rom_bytes) rom[at] = value;
    for (size_t i = 0; i + 1 < rom.size(); i += 2) std::swap(rom[i], rom[i + 1]);

    if (entry && entry->drv->gfxdecodeinfo && pen) {
        const GraphicsDecodeEntry* g = entry->drv->gfxdecodeinfo;
        for (int i = 0; g[i].region != -1 && g[i].layout; i++)
            encode_graphics_set(r[uint32_t(g[i].region)], g[i], [&](int n, int x, int y) { return pen(i, n, x, y); });
    }
    // Graphics regions loaded as byte pairs are laid out by the loader as the
    // program is.
    for (const RomModule* m = entry ? entry->rom : nullptr; m && (m->name || m->offset || m->length || m->crc); m++) {
        // An entry with neither name nor length opens a region, whose number is in its crc field.
        if (m->name || m->length != 0) continue;  // region entries only
        const uint32_t region = m->crc & MEMREGION_CODE_MASK;
        // The main program region was already swapped above; a second swap would undo it.
        if (region == MEMREGION_CPU1 || region == MEMREGION_CPU2) continue;
        bool pairs = false;
        // Looks through the files up to the next nameless entry. One file with the alternate flag
        // is enough to have the whole region swapped.
        for (const RomModule* f = m + 1; f->name; f++) pairs = pairs || (f->length & LOADFLAG_ALTERNATE);
        if (!pairs) continue;
        std::vector<uint8_t>& g = r[region];
        for (size_t i = 0; i + 1 < g.size(); i += 2) std::swap(g[i], g[i + 1]);
    }
    return r;
}

}  // namespace vt
