/*
 * Builds program and vector ROM images that make Atari's vector boards draw a small known picture.
 * A board table supplies the addresses, a scene puts a display list in vector RAM and restarts the
 * generator from its loop, and that list calls a subroutine held in vector ROM. The list and the
 * subroutine must use the same instruction format, AVG or DVG, so both are chosen by the same
 * test. The mhavoc functions do the same for a board with two CPUs, where the alpha program draws.
 */
#include "atari_vector_scenes.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/driver.h"

namespace vt {

namespace {


bool is_bzone(const char* game) { return game_is(game, {"bzone", "bzone2", "redbaron"}); }
bool is_tempest(const char* game) { return game_is(game, {"tempest", "tempest1", "tempest2", "temptube"}); }

// Names not matched here, unknown ones included, get DVG lists.
bool is_avg(const char* game) {
    return game_is(game, {"bwidow", "gravitar", "gravitr2", "spacduel"}) || is_bzone(game) || is_tempest(game);
}

}  // namespace

// Stores the low byte first: 0x60F4 becomes F4, 60.
std::vector<uint8_t> vector_words(const std::vector<uint16_t>& words) {
    std::vector<uint8_t> out;
    for (uint16_t w : words) {
        out.push_back(static_cast<uint8_t>(w));
        out.push_back(static_cast<uint8_t>(w >> 8));
    }
    return out;
}

// The values are program origin, vector RAM, vector ROM, the address that starts the generator,
// and scene RAM.
AtariVectorBoard atari_vector_board(const char* game) {
    if (game_is(game, {"asteroid", "asteroi1", "asteroib"})) return {0xF800, 0x4000, 0x5000, 0x3000, 0x0200};
    if (game_is(game, {"astdelux", "astdelu1"})) return {0xF800, 0x4000, 0x5000, 0x3000, 0x0200};
    if (game_is(game, {"llander", "llander1"})) return {0xF800, 0x4000, 0x5000, 0x3000, 0x0010};
    if (game_is(game, {"spacduel"})) return {0xF000, 0x2000, 0x2800, 0x0C80, 0x0200};
    if (is_bzone(game)) return {0xF800, 0x2000, 0x3000, 0x1200, 0x0200};
    if (is_tempest(game)) return {0xF800, 0x2000, 0x3000, 0x4800, 0x0200};
    return {0xF000, 0x2000, 0x2800, 0x8840, 0x0200};  // bwidow, gravitar, gravitr2
}

RegionImages atari_vector_images(const char* game, const M6502BoardScene& scene,
                                 const std::vector<uint8_t>& vector_rom) {
    const int index = find_game(game);
    RegionImages r = index < 0 ? RegionImages{} : blank_regions(game_list[index]);
    // An unknown game gives an empty result; the index is tested above too, because game_list must
    // not be read at -1.
    if (index < 0) return r;
    std::vector<uint8_t>& rom = r[0x81];
    const AtariVectorBoard b = atari_vector_board(game);
    const std::vector<uint8_t> program = build_m6502_scene(scene);
    std::copy(program.begin(), program.end(), rom.begin() + scene.origin);
    // The same bytes where the ROM list loads the file again.
    std::vector<uint32_t> copies;
    // Tempest has to be tested first: its origin is also 0xF800, so the next branch would put its
    // copy at 0x7800. These addresses follow the board's origin, not scene.origin, so a custom
    // scene should keep the board's.
    if (is_tempest(game)) copies = {0xD800};
    else if (b.origin == 0xF800) copies = {0x7800};
    else if (game_is(game, {"spacduel"})) copies = {0x9000, 0xA000, 0xB000, 0xC000};
    else copies = {0xE000};
    for (uint32_t at : copies) std::copy(program.begin(), program.end(), rom.begin() + at);
    std::copy(vector_rom.begin(), vector_rom.end(), rom.begin() + b.vector_rom);
    return r;
}

std::vector<uint8_t> atari_vector_rom(const char* game) {
    if (is_avg(game))
        // stat red, vctr dx -100, svec (2, 2), rtsl.
        return vector_words({0x60F4, 0x0000, 0xFF9C, 0x41E1, 0xC000});
    // A square of vct8 steps (dy up, dx right, dy down, dx left), rtsl.
    return vector_words({0x8080, 0xF000, 0x8000, 0xF080, 0x8480, 0xF000, 0x8000, 0xF480, 0xD000});
}

M6502BoardScene atari_vector_scene(const char* game) {
    const AtariVectorBoard b = atari_vector_board(game);
    M6502BoardScene s;
    s.origin = b.origin;
    s.ram = b.ram;
    std::vector<uint16_t> list;
    if (is_avg(game)) {
        // scal 1, stat green, vctr (50, 100), svec, jsrl into ROM, cntr,
        // halt.
        const uint16_t rom_word = static_cast<uint16_t>((b.vector_rom - b.vector_ram) / 2);
        // AVG vectors give dy first, then dx in 13-bit two's complement below three intensity
        // bits: 0x0064 is dy 100, and 0xE032 is intensity 7 with dx 50. The jsrl target counts
        // words from the start of vector RAM, so ROM at 0x3000 with RAM at 0x2000 gives 0x800 and
        // the word 0xA800.
        list = {0x7000, 0x60F2, 0x0064, 0xE032, 0x5DE5, static_cast<uint16_t>(0xA000 | rom_word), 0x8000, 0x2000};
        s.loop_on_irq = !is_bzone(game);
    } else {
        // labs (0x200, 0x200), a blank vector to put the beam there, vct9
        // right, vct9 up, svec, jsrl into ROM (word 0x800), halt.
        list = {0xA200, 0x0200, 0x9000, 0x0000, 0x9000, 0x7100, 0x9100, 0x7000, 0xF0F3, 0xC800, 0xB000};
    }
    s.blocks.push_back({b.vector_ram, vector_words(list)});
    // The state byte lands 0x20 into scene RAM: 0x0220 on boards with RAM at 0x0200, 0x0030 on
    // Lunar Lander.
    const uint16_t copy = static_cast<uint16_t>(s.ram + 0x20);
    s.loop_steps = {step_write(b.go, 0)};
    // The generator's state right after go, then the watchdog.
    if (game_is(game, {"asteroid", "asteroi1", "astdelux", "astdelu1"})) {
        s.loop_steps.push_back(step_copy(0x2002, copy));
        s.loop_steps.push_back(step_write(0x3400, 0));
    } else if (game_is(game, {"asteroib", "llander", "llander1"})) {
        // The asteroib set shares Asteroids' addresses in the board table, but its state is read
        // at 0x2000, as on Lunar Lander.
        s.loop_steps.push_back(step_copy(0x2000, copy));
        s.loop_steps.push_back(step_write(0x3400, 0));
    } else if (game_is(game, {"spacduel"})) {
        s.loop_steps.push_back(step_copy(0x0800, copy));
    } else if (is_bzone(game)) {
        s.loop_steps.push_back(step_copy(0x0800, copy));
        s.loop_steps.push_back(step_write(0x1400, 0));
    } else if (is_tempest(game)) {
        s.loop_steps.push_back(step_copy(0x0C00, copy));
        s.loop_steps.push_back(step_write(0x5000, 0));
    } else {
        s.loop_steps.push_back(step_copy(0x7800, copy));
    }
    return s;
}

RegionImages atari_vector_default_images(const char* game) {
    return atari_vector_images(game, atari_vector_scene(game), atari_vector_rom(game));
}

M6502BoardScene mhavoc_alpha_scene() {
    M6502BoardScene s;
    s.origin = 0xF000;
    // Bit 8 of the stat word selects the page, hence 0x61F2 where the other AVG scene has 0x60F2.
    // Word 0x1000 is byte 0x2000, so the call goes to 0x4000 + 0x2000 = 0x6000.
    s.ram = 0x0800;
    // scal 1, stat green on vector page 1, vctr (50, 100), svec, jsrl into
    // page 1 (word 0x1000, the second bank), cntr, halt.
    s.blocks.push_back({0x4000, vector_words({0x7000, 0x61F2, 0x0064, 0xE032, 0x5DE5, 0xB000, 0x8000, 0x2000})});
    s.loop_on_irq = true;
    s.loop_steps = {step_write(0x1640, 0), step_copy(0x1200, static_cast<uint16_t>(s.ram + 0x20))};
    return s;
}

M6502BoardScene mhavoc_gamma_scene() {
    M6502BoardScene s;
    s.origin = 0xC000;
    s.ram = 0x0200;
    s.reads = {0x3000};
    s.irq_steps = {step_write(0x4000, 0)};
    return s;
}

std::vector<uint8_t> mhavoc_vector_page1() {
    // stat red (page 1 kept), vctr dx -100, svec (2, 2), rtsl.
    return vector_words({0x61F4, 0x0000, 0xFF9C, 0x41E1, 0xC000});
}

RegionImages mhavoc_images(const char* game, const M6502BoardScene& alpha, const M6502BoardScene& gamma,
                           const std::vector<uint8_t>& vector_page1) {
    const int index = find_game(game);
    RegionImages r = index < 0 ? RegionImages{} : blank_regions(game_list[index]);
    if (index < 0) return r;
    std::vector<uint8_t>& a = r[0x81];
    const std::vector<uint8_t> ap = build_m6502_scene(alpha);
    std::copy(ap.begin(), ap.end(), a.begin() + alpha.origin);
    // Page 1 has its own offset in the CPU region, beyond the 64K the CPU addresses directly, so
    // the list reaches it through the page selection.
    std::copy(vector_page1.begin(), vector_page1.end(), a.begin() + 0x1A000);
    std::vector<uint8_t>& g = r[0x82];
    const std::vector<uint8_t> gp = build_m6502_scene(gamma);
    // The gamma program is placed twice, 0x4000 apart: origin 0xC000 also fills from 0x8000. An
    // origin below 0x4000 would wrap the unsigned offset.
    for (uint32_t at : {uint32_t(gamma.origin), uint32_t(gamma.origin - 0x4000)})
        std::copy(gp.begin(), gp.end(), g.begin() + at);
    return r;
}

RegionImages mhavoc_default_images(const char* game) {
    return mhavoc_images(game, mhavoc_alpha_scene(), mhavoc_gamma_scene(), mhavoc_vector_page1());
}

}  // namespace vt
