/*
 * Supplies the two 6809 scenes, the PROM packing and the final ROM layout for these boards. The
 * main scene stores a display list in vector RAM, and that list calls a subroutine which
 * starwars_images places in vector ROM, so the two must agree on its address.
 * starwars_default_images joins the stock scenes without microcode.
 */
#include "starwars_scenes.h"

#include <algorithm>

#include "core/driver.h"

namespace vt {

namespace {

// Big-endian words, as this generator reads them.
std::vector<uint8_t> be_words(const std::vector<uint16_t>& words) {
    std::vector<uint8_t> out;
    for (uint16_t w : words) {
        out.push_back(uint8_t(w >> 8));
        out.push_back(uint8_t(w));
    }
    return out;
}

}  // namespace

M6809BoardScene starwars_main_scene() {
    M6809BoardScene s;
    s.origin = 0xE000;
    s.ram = 0x4800;
    // scal 1, stat colour 2, vctr (50, 100), svec, jsrl into vector ROM
    // (word 0x1800), cntr, halt; written to vector RAM at reset.
    const std::vector<uint8_t> list = be_words({0x7000, 0x62FF, 0x0064, 0xE032, 0x5DE5, 0xB800, 0x8000, 0x2000});
    // List byte i goes to address i, high byte first: 0x7000 puts 0x70 at address 0 and 0x00 at
    // address 1.
    for (size_t i = 0; i < list.size(); i++) s.steps.push_back(step_write(uint16_t(i), list[i]));
    s.reads = {0x4320};
    s.irq_steps = {step_write(0x4600, 0)};
    return s;
}

M6809BoardScene starwars_sound_scene() {
    M6809BoardScene s;
    s.origin = 0xF000;
    s.ram = 0x2000;
    return s;
}

std::vector<uint8_t> starwars_proms(const std::vector<StarwarsMicro>& code) {
    std::vector<uint8_t> p(0x1000, 0);
    for (const StarwarsMicro& m : code) {
        // The index wraps at 1024 entries, and a later entry with the same index replaces the
        // earlier one.
        const size_t i = m.mpa & 0x3FF;
        p[i] = uint8_t(m.ctl >> 4);
        p[0x400 + i] = uint8_t(m.ctl & 15);
        // Bit 3 carries blk above address bits 4-6. With adr 0x5A and blk set, this PROM gets 13
        // and the next one 10.
        p[0x800 + i] = uint8_t(((m.adr >> 4) & 7) | (m.blk ? 8 : 0));
        p[0xC00 + i] = uint8_t(m.adr & 15);
    }
    return p;
}

RegionImages starwars_images(const char* game, const M6809BoardScene& main, const M6809BoardScene& sound,
                             const std::vector<uint8_t>& proms) {
    const int index = find_game(game);
    RegionImages r = index < 0 ? RegionImages{} : blank_regions(game_list[index]);
    // An unknown game name gives an empty set of images.
    if (index < 0) return r;
    std::vector<uint8_t>& m = r[0x81];
    const std::vector<uint8_t> mp = build_m6809_scene(main);
    std::copy(mp.begin(), mp.end(), m.begin() + main.origin);
    // stat colour 4, vctr dx -100, svec (2, 2), rtsl.
    const std::vector<uint8_t> sub = be_words({0x64FF, 0x0000, 0xFF9C, 0x41E1, 0xC000});
    // Byte address 0x3000 is word 0x1800, the target of the list's jsrl.
    std::copy(sub.begin(), sub.end(), m.begin() + 0x3000);
    std::copy(proms.begin(), proms.end(), m.begin());
    std::vector<uint8_t>& s = r[0x82];
    const std::vector<uint8_t> sp = build_m6809_scene(sound);
    std::copy(sp.begin(), sp.end(), s.begin() + sound.origin);
    return r;
}

RegionImages starwars_default_images(const char* game) {
    return starwars_images(game, starwars_main_scene(), starwars_sound_scene());
}

}  // namespace vt
