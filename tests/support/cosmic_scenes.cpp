/*
 * Generates test programs for the Cosmic boards and packs them into ROM regions.
 * cosmic_z80_program and cosmicg_program each return a ROM image that reports what the CPU saw
 * through counters and marks in video RAM. A caller passes that image to cosmic_images along with
 * maps, PROM bytes and pen functions. The Z80 program needs the scratch base for its game, which
 * cosmic_scratch supplies. The colour functions give the RGB values to expect on screen.
 */
#include "cosmic_scenes.h"

#include <algorithm>
#include <cstring>

#include "core/driver.h"
#include "core/romload.h"
#include "tms9900_emitter.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"
#include "z80_scene.h"

namespace vt {

uint16_t cosmic_scratch(const char* game) {
    return std::strcmp(game, "cosmica") == 0 || std::strcmp(game, "cosmica2") == 0 ||
                   std::strncmp(game, "panic", 5) == 0
               ? 0x4000
               : 0x6000;
}

std::vector<uint8_t> cosmic_z80_program(const CosmicZ80Scene& s, uint16_t scratch) {
    Z80Emitter z(0);
    // AF is preserved because an interrupt can arrive anywhere in the main loop. The count is one
    // byte and wraps after 255.
    auto counter = [&](uint16_t address) {
        z.push_af();
        z.ld_a_mem(address);
        z.byte(0x3C);  // INC A
        z.ld_mem_a(address);
        z.pop_af();
    };
    z.di();
    z.ld_sp_nn(uint16_t(scratch + 0x400));
    z.jp("main");
    // The counting code takes nine bytes before its return, too long for the eight between RST 08
    // and RST 10, so the entries jump out.
    z.org(0x08), z.jp("rst08");
    z.org(0x10), z.jp("rst10");
    z.org(0x38), z.jp("rst08");
    z.org(0x66);
    counter(uint16_t(scratch + 2));
    z.retn();
    z.org(0x80);
    z.label("rst08");
    counter(scratch);
    z.ei();
    z.reti();
    z.label("rst10");
    counter(uint16_t(scratch + 1));
    z.ei();
    z.reti();

    z.org(0x100);
    z.label("main");
    z.im(s.im);
    const SceneTables tables = emit_scene_writes(z, 0x1000, s.blocks, s.pokes, {});
    if (s.enable_interrupts) z.ei();
    z.label("loop");
    for (size_t i = 0; i < s.copies.size(); i++) z.ld_a_mem(s.copies[i]), z.ld_mem_a(uint16_t(scratch + 8 + i));
    if (s.poll) {
        z.ld_a_mem(s.poll);
        // The byte read becomes the low half of the mark's address, which requires scratch to
        // start on a 256-byte boundary. With scratch at 0x6000, reading 0x42 marks 0x6142.
        z.byte(0x6F);  // LD L,A
        z.byte(0x26), z.byte(uint8_t((scratch + 0x100) >> 8));  // LD H,n
        z.ld_ihl_n(1);
    }
    z.jr("loop");
    std::vector<uint8_t> rom = z.image();
    rom.resize(0x3000, 0);
    place_scene_tables(tables, rom);
    return rom;
}

std::vector<uint8_t> cosmicg_program(const CosmicgScene& s) {
    std::vector<uint8_t> rom(0x2000, 0);
    Tms9900Emitter e(rom.data(), 0);
    // Each vector is a workspace and an entry address. The level-4 routine has its own workspace,
    // so it leaves the main program's registers alone.
    e.word(0x2300), e.word(0x0100);  // reset
    e.org(0x0010), e.word(0x2320), e.word(0x0080);  // level 4
    e.org(0x0080);
    e.inc(SYM(COSMICG_LEVEL4_COUNT)), e.rtwp();
    e.org(0x0100);
    // The non-zero span of video RAM from line 32 on (lines 0-31, unseen,
    // hold the workspaces and the marks), copied a word at a time from the
    // table at 0x1000: 0x1000 bytes at most.
    size_t first = s.video.size(), last = 0;
    // The span is widened to whole words: non-zero bytes from 0x405 to 0x408 give first 0x404 and
    // last 0x40A, the end being exclusive.
    for (size_t i = 0x400; i < s.video.size(); i++)
        if (s.video[i]) first = std::min(first, i & ~size_t(1)), last = (i + 2) & ~size_t(1);
    // The table starts at 0x1000 in a ROM of 0x2000 bytes, so a longer span would run past its
    // end.
    if (last > first + 0x1000) last = first + 0x1000;
    if (last > first) {
        e.li(1, 0x1000), e.li(2, uint16_t(0x2000 + first)), e.li(3, uint16_t((last - first) / 2));
        const uint16_t loop = e.pc();
        e.mov(INC(1), INC(2)), e.dec(R(3)), e.jump_to(0x1600, loop);
    }
    // R12 holds the CRU bit address doubled, so bit 5 needs 10. The opcodes are SBO for a set bit
    // and SBZ for a clear one.
    for (auto [bit, value] : s.cru) e.li(12, uint16_t(bit * 2)), e.jump(value ? 0x1D00 : 0x1E00, 0);
    e.limi(s.mask);
    // R12 goes back to CRU bit 0 after the writes above. MOVB takes a register's high byte, so
    // 0x0100 in R4 stores a 1.
    e.clr(R(12)), e.li(4, 0x0100);
    const uint16_t loop = e.pc();
    // STCR leaves the eight bits in the high byte of R1, and the shift turns them into an index:
    // 0x3F marks 0x213F.
    e.clr(R(1)), e.stcr(R(1), 8), e.srl(1, 8), e.movb(R(4), IDX(COSMICG_MARKS, 1)), e.jump_to(0x1000, loop);
    if (last > first) std::copy(s.video.begin() + long(first), s.video.begin() + long(last), rom.begin() + 0x1000);
    return rom;
}

// Red is full from colour 9 on, whatever bit 0 says: colour 8 is black and colour 10 is 0xFFAA00.
uint32_t cosmicg_colour(int i) {
    const uint32_t r = i >= 9 ? 255 : (i & 1) ? 170 : 0, g = (i & 2) ? 170 : 0, b = (i & 4) ? 170 : 0;
    return r << 16 | g << 8 | b;
}
// Bit 3 gives the weaker blue only while bit 2 is clear: colour 8 is 0x0000AA and colour 12 is
// 0x0000FF.
uint32_t panic_colour(int i) {
    const uint32_t r = (i & 1) ? 255 : 0, g = (i & 2) ? 255 : 0, b = (i & 0x0C) == 8 ? 170 : (i & 4) ? 255 : 0;
    return r << 16 | g << 8 | b;
}
uint32_t magspot2_colour(int i) {
    const uint32_t r = (i & 9) == 8 ? 170 : (i & 1) ? 255 : 0, g = (i & 2) ? 255 : 0, b = (i & 4) ? 255 : 0;
    return r << 16 | g << 8 | b;
}

RegionImages cosmic_images(const GameEntry* game, const CosmicImages& c) {
    RegionImages images = blank_regions(game);
    auto& cpu = images[MEMREGION_CPU1];
    std::copy(c.program.begin(), c.program.begin() + long(std::min(c.program.size(), cpu.size())), cpu.begin());
    // A region the game lacks is skipped, surplus bytes are dropped, and a short list leaves the
    // rest of the region as it was.
    auto fill = [&](uint32_t region, const std::vector<uint8_t>& bytes) {
        auto it = images.find(region);
        if (it == images.end()) return;
        for (size_t i = 0; i < bytes.size() && i < it->second.size(); i++) it->second[i] = bytes[i];
    };
    fill(MEMREGION_USER1, c.map);
    fill(MEMREGION_PROMS, c.prom);
    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    for (size_t i = 0; list && i < c.sets.size() && list[i].region != -1; i++) {
        if (!c.sets[i]) continue;
        encode_graphics_set(images[uint32_t(list[i].region)], list[i], c.sets[i]);
    }
    return images;
}

}  // namespace vt
