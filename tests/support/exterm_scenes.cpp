#include "exterm_scenes.h"

#include <vector>

#include "core/romload.h"
#include "cpu/tms34010/tms34010.h"

extern const GameEntry driver_exterm;

namespace vt {

void exterm_store(Tms34010Emitter& e, uint32_t byte_address, uint32_t value) {
    e.movi(value, ra(0));
    e.w(0x0580).l(byte_address << 3);
}

void exterm_host_words(Tms34010Emitter& e, uint32_t bit_address, std::initializer_list<uint16_t> words) {
    exterm_store(e, 0x260000, 0x8800);  // halt kept, increment on writes
    exterm_store(e, 0x200000, bit_address & 0xFFFF);
    exterm_store(e, 0x220000, bit_address >> 16);
    for (uint16_t w : words) exterm_store(e, 0x240000, w);
}

void exterm_start_slave(Tms34010Emitter& e) {
    exterm_host_words(e, 0xFF800000, {0xC0FF});          // JRUC to itself
    exterm_host_words(e, 0xFFFFFFE0, {0x0000, 0xFF80});  // its reset vector
    exterm_store(e, 0x260000, 0x0000);                   // release
}

RegionImages exterm_images(std::initializer_list<const Tms34010Emitter*> code, uint32_t entry) {
    RegionImages r = blank_regions(&driver_exterm);
    std::vector<uint8_t>& cpu = r[MEMREGION_CPU1];
    auto put = [&cpu](uint32_t bit_address, uint8_t v) {
        const uint32_t at = (bit_address - EXTERM_REGION_BITS) >> 3;
        if (at < cpu.size()) cpu[at] = v;
    };
    for (const Tms34010Emitter* e : code) {
        uint32_t at = e->origin();
        for (uint16_t w : e->words()) put(at, uint8_t(w)), put(at + 8, uint8_t(w >> 8)), at += 16;
    }
    for (uint32_t i = 0; i < 4; i++) put(TMS34010_VECTOR_RESET + 8 * i, uint8_t(entry >> (8 * i)));
    return r;
}

}  // namespace vt

namespace vt {

ExtermFrameLoop exterm_frame_loop(int words) {
    ExtermFrameLoop f;
    Tms34010Emitter& e = f.main;
    e.movi(0x1F0000u << 3, TReg{15, 0});  // SP in the master's RAM
    const uint32_t io = 0x18000000;
    exterm_store(e, io + 2 * TMS34010_VTOTAL, 262);
    exterm_store(e, io + 2 * TMS34010_VEBLNK, 20);
    exterm_store(e, io + 2 * TMS34010_VSBLNK, 259);
    exterm_store(e, io + 2 * TMS34010_DPYINT, 100);
    exterm_store(e, io + 2 * TMS34010_DPYCTL, 0x8000);
    exterm_store(e, io + 2 * TMS34010_INTENB, TMS34010_INT_DI);
    exterm_store(e, 0x300002, 0x7C00);
    exterm_store(e, 0x30000A, 0x001F);
    // The slave sits in its idle loop: MOVE A0,@0x1FFFFF72 ending at the
    // board's idle PC, then a jump back.
    const uint32_t slave_idle = 0xFFFFF050 - 48;
    exterm_host_words(e, slave_idle, {0x0580, 0xFB90, 0xFFFF, 0xC080, uint16_t(slave_idle), uint16_t(slave_idle >> 16)});
    exterm_host_words(e, 0xFFFFFFE0, {uint16_t(slave_idle), uint16_t(slave_idle >> 16)});
    exterm_store(e, 0x260000, 0x0000);  // release
    e.w(0x0D60);  // EINT
    e.label("frame");
    for (int i = 0; i < words; i++) {
        const uint32_t x = uint32_t((i * 37) % 256), y = uint32_t((i * 53) % 256);
        exterm_store(e, 512 * y + 2 * x, i & 1 ? 0x8001 : uint32_t(i * 97) & 0x7FFF);
    }
    exterm_store(e, 0x260000, 0x0800);  // increment on writes, slave running
    exterm_store(e, 0x200000, (100u << 11) & 0xFFFF);
    exterm_store(e, 0x220000, (100u << 11) >> 16);
    for (int i = 0; i < 64; i++) exterm_store(e, 0x240000, 0x0505);
    e.w(0xC080).l(0xFFF4D9B0 - 48);  // JAUC to the idle read
    e.label("isr");
    e.w(0x05B0).l(0x190000u << 3);  // MOVE @count,B0
    e.k(0x1000, 1, rb(0));          // ADDK 1,B0
    e.w(0x0590).l(0x190000u << 3);  // MOVE B0,@count
    e.movi(0, rb(1));
    e.w(0x0591).l((io + 2 * TMS34010_INTPEND) << 3);  // MOVE B1,@INTPEND
    e.w(0x0940);                                      // RETI
    f.idle = Tms34010Emitter(0xFFF4D9B0 - 48);
    f.idle.w(0x05A1).l(0x19001Cu << 3);  // MOVE @idle word,A1
    f.idle.w(0xC080).l(e.address_of("frame"));
    return f;
}

RegionImages exterm_frame_loop_images(const ExtermFrameLoop& loop) {
    RegionImages r = exterm_images({&loop.main, &loop.idle}, EXTERM_CODE);
    std::vector<uint8_t>& cpu = r[MEMREGION_CPU1];
    const uint32_t vector = (TMS34010_VECTOR_DI - EXTERM_REGION_BITS) >> 3;
    const uint32_t isr = loop.main.address_of("isr");
    for (uint32_t i = 0; i < 4 && vector + i < cpu.size(); i++) cpu[vector + i] = uint8_t(isr >> (8 * i));
    // Both sound CPUs sit in their idle loops (LDA of the idle byte, JMP
    // back), placed where the board's idle handlers look for them.
    const std::pair<uint32_t, uint16_t> idles[] = {{MEMREGION_CPU3, 0x0007}, {MEMREGION_CPU4, 0x02B6}};
    const uint16_t idle_pcs[] = {0x8E79 - 3, 0x8179 - 3};
    for (int i = 0; i < 2; i++) {
        std::vector<uint8_t>& snd = r[idles[i].first];
        if (snd.size() < 0x10000) continue;
        const uint16_t at = idle_pcs[i], byte = idles[i].second;
        const uint8_t code[] = {0xAD, uint8_t(byte), uint8_t(byte >> 8), 0x4C, uint8_t(at), uint8_t(at >> 8)};
        for (uint32_t j = 0; j < sizeof code; j++) snd[at + j] = code[j];
        snd[0xFFFC] = uint8_t(at), snd[0xFFFD] = uint8_t(at >> 8);
    }
    return r;
}

}  // namespace vt
