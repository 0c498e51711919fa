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
