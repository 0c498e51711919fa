/*
 * Writes TMS34010 programs out of small register-store helpers and places their words and vectors
 * in the program ROM. The frame loop runs in two pieces at separate addresses: the main piece
 * draws and jumps to the idle read, which jumps back to the "frame" label. A display interrupt
 * counts frames alongside it. The helpers overwrite A0 and A1, so code that calls them can't keep
 * values there.
 */
#include "smashtv_scenes.h"

#include <vector>

#include "core/romload.h"
#include "cpu/tms34010/tms34010.h"

namespace vt {

void wms_store(Tms34010Emitter& e, uint32_t byte_address, uint32_t value) {
    e.movi(value, ra(0));
    e.w(0x0580).l(wms_bits(byte_address));
}

void wms_copy_word(Tms34010Emitter& e, uint32_t from, uint32_t to) {
    e.w(0x05A1).l(wms_bits(from));
    e.w(0x0581).l(wms_bits(to));
}

void wms_blit(Tms34010Emitter& e, const WmsBlit& b) {
    // The blitter takes a bit address in two words: byte 0x2040 is bit 0x10200, stored as 0x0200
    // and 0x0001.
    const uint32_t source_bits = b.source_byte << 3;
    wms_store(e, 0x340002, uint16_t(b.row_skip));
    wms_store(e, 0x340004, source_bits & 0xFFFF);
    wms_store(e, 0x340006, source_bits >> 16);
    wms_store(e, 0x340008, b.x);
    wms_store(e, 0x34000A, b.y);
    wms_store(e, 0x34000C, b.width);
    wms_store(e, 0x34000E, b.height);
    wms_store(e, 0x340010, b.palette);
    wms_store(e, 0x340012, b.colour);
    // The command goes last, when the other registers already hold this blit's values.
    wms_store(e, 0x340000, b.command);
}

RegionImages wms_images(const GameEntry* game, std::initializer_list<const Tms34010Emitter*> code,
                        std::initializer_list<std::pair<uint32_t, uint32_t>> vectors) {
    RegionImages r = blank_regions(game);
    std::vector<uint8_t>& cpu = r[MEMREGION_CPU1];
    auto put = [&cpu](uint32_t bit_address, uint8_t v) {
        // Turns a bit address into a region offset: WMS_CODE, 0xFFE00000, becomes 0xC0000. The
        // subtraction wraps for addresses below the ROM, giving offsets of 0x100000 or more, and
        // anything past the region's end is dropped.
        const uint32_t at = (bit_address - WMS_ROM_BITS) >> 3;
        if (at < cpu.size()) cpu[at] = v;
    };
    for (const Tms34010Emitter* e : code) {
        uint32_t at = e->origin();
        for (uint16_t w : e->words()) put(at, uint8_t(w)), put(at + 8, uint8_t(w >> 8)), at += 16;
    }
    for (const auto& v : vectors)
        for (uint32_t i = 0; i < 4; i++) put(v.first + 8 * i, uint8_t(v.second >> (8 * i)));
    std::vector<uint8_t>& gfx = r[MEMREGION_GFX1];
    const size_t q = gfx.size() / 4;
    // Each byte holds two bits for each of four pixels, lowest first: 0x55 gives 1, 1, 1, 1 and
    // 0x05 gives 1, 1, 0, 0.
    for (uint32_t j = 0; j < 16; j++) gfx[j] = 0x55, gfx[16 + j] = 0xAA, gfx[32 + j] = 0x05;
    // Byte 64 covers pixels 256 to 259. The three quarters supply bit pairs 0-1, 2-3 and 4-5, so 3
    // in each makes pixel 256 equal 0x3F.
    gfx[64] = 0x03, gfx[q + 64] = 0x03, gfx[2 * q + 64] = 0x03;
    return r;
}

Tms34010Emitter wms_idle_read(const WmsIdle& idle, uint32_t resume) {
    // The MOVE is one opcode word and a 32-bit address, 48 bits in all, so starting 48 bits early
    // leaves the PC at idle.pc.
    Tms34010Emitter e(idle.pc - 48);
    e.w(0x05A1).l(wms_bits(idle.word));  // MOVE @idle word,A1
    e.w(0xC080).l(resume);               // JAUC resume
    return e;
}

namespace {
// The second generation's registers: command at 0x02, packed 8-bit pixels.
void blit2(Tms34010Emitter& e, uint32_t command, uint32_t x, uint32_t y, uint32_t w, uint32_t h, uint32_t colour) {
    wms_store(e, 0x350004, 0);
    wms_store(e, 0x350006, 0);
    wms_store(e, 0x350008, x);
    wms_store(e, 0x35000A, y);
    wms_store(e, 0x35000C, w);
    wms_store(e, 0x35000E, h);
    wms_store(e, 0x350010, 0);
    wms_store(e, 0x350012, colour);
    wms_store(e, 0x35001A, 511);
    wms_store(e, 0x350002, command);
}
}  // namespace

WmsFrameLoop wms_frame_loop(int sprites, uint32_t int_line, const WmsIdle& idle, bool second_generation,
                            const WmsTiming& timing) {
    WmsFrameLoop f;
    Tms34010Emitter& e = f.main;
    e.movi(wms_bits(0x21F000), TReg{15, 0});  // SP in scratch RAM
    const uint32_t io = 0x18000000;
    wms_store(e, io + 2 * TMS34010_VTOTAL, timing.vtotal);
    wms_store(e, io + 2 * TMS34010_VEBLNK, timing.veblnk);
    wms_store(e, io + 2 * TMS34010_VSBLNK, timing.vsblnk);
    wms_store(e, io + 2 * TMS34010_DPYINT, int_line);
    wms_store(e, io + 2 * TMS34010_DPYSTART, 0xFFFF);
    wms_store(e, io + 2 * TMS34010_DPYCTL, 0x8010);
    wms_store(e, io + 2 * TMS34010_INTENB, TMS34010_INT_DI);
    const uint32_t palette = second_generation ? 0x300000 : 0x302000;
    wms_store(e, palette + 2, 0x7C00);
    wms_store(e, palette + 4, 0x03E0);
    wms_store(e, palette + 0xAA, 0x001F);  // 0x55, the 8-bit image's pixels
    wms_store(e, 0x3E0000, 0x30);
    // Interrupts are enabled only after the stack pointer, the timing and INTENB are set, since
    // the handler needs the stack at once.
    e.w(0x0D60);  // EINT
    e.label("frame");
    e.w(0x05A1).l(wms_bits(0x200202));  // count the passes of the loop
    e.k(0x1000, 1, ra(1));
    e.w(0x0581).l(wms_bits(0x200202));
    for (int i = 0; i < sprites; i++) {
        // Spreads the blits over x 16 to 375 and y 8 to 247; sprite 10 lands at (26, 58).
        const uint32_t x = uint32_t(16 + (i * 37) % 360), y = uint32_t(8 + (i * 53) % 240);
        if (second_generation) blit2(e, 0x8002, x + 54, y, 16, 16, 0);
        else wms_blit(e, {0x8002, 0, x, y, 16, 16});
    }
    if (second_generation) blit2(e, 0x800C, 254, 100, 64, 64, 2);
    else wms_blit(e, {0x800C, 0, 200, 100, 64, 64, 0, 2});
    e.w(0xC080).l(idle.pc - 48);  // JAUC to the idle read
    // The display interrupt, on B registers only: count the frame, clear
    // the requests, return.
    e.label("isr");
    // The interrupt can fall between loading A0 and storing it, so touching an A register here
    // could corrupt a store of the main loop.
    e.w(0x05B0).l(wms_bits(0x200200));  // MOVE @count,B0
    e.k(0x1000, 1, rb(0));              // ADDK 1,B0
    e.w(0x0590).l(wms_bits(0x200200));  // MOVE B0,@count
    e.movi(0, rb(1));
    // Without this the request would still be pending after RETI and the handler would be entered
    // again.
    e.w(0x0591).l(wms_bits(io + 2 * TMS34010_INTPEND));  // MOVE B1,@INTPEND
    e.w(0x0940);                        // RETI
    // Built last because the jump back needs the address of "frame", known only once the main
    // piece is assembled.
    f.idle = wms_idle_read(idle, e.address_of("frame"));
    return f;
}

}  // namespace vt

namespace vt {
RegionImages wms_frame_loop_images(const GameEntry* game, const WmsFrameLoop& loop) {
    // Reset goes to WMS_CODE because the main piece starts there with the stack pointer load.
    return wms_images(game, {&loop.main, &loop.idle},
                      {{TMS34010_VECTOR_RESET, WMS_CODE}, {TMS34010_VECTOR_DI, loop.main.address_of("isr")}});
}
}  // namespace vt
