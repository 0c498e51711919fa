/*
 * Assembles an M6800 program at 0x2800, adds its vectors and draws simple graphics for it. After
 * the scene's writes the main loop only copies two reads into RAM, while the NMI handler keeps the
 * count and, in a moving scene, passes it on to the board. If the game is not in the list, the
 * result is an empty set of regions.
 */
#include "skydiver_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "m6800_emitter.h"

namespace vt {

RegionImages skydiver_images(const SkydiverScene& scene) {
    const int index = find_game("skydiver");
    RegionImages r = index < 0 ? RegionImages{} : blank_regions(game_list[index]);
    if (index < 0) return r;
    std::vector<uint8_t>& rom = r[0x81];
    M6800Emitter p(0x2800);
    p.label("reset");
    p.imm16(m68::LDS, 0x00EF);
    for (const auto& [address, value] : scene.pokes) {
        p.imm(m68::LDAA, value);
        p.ext(m68::STAA, address);
    }
    p.label("loop");
    p.ext(m68::LDAA, 0x1803);
    p.ext(m68::STAA, SKYDIVER_PAIR_1803);
    p.ext(m68::LDAA, 0x1800);
    p.ext(m68::STAA, SKYDIVER_PAIR_1800);
    p.jmp("loop");
    p.label("nmi");
    p.ext(m68::INC, SKYDIVER_NMI_COUNT);
    if (scene.moving) {
        // The M6800 stacks its registers on an interrupt and RTI restores them, so using A here
        // does not disturb the loop.
        p.ext(m68::LDAA, SKYDIVER_NMI_COUNT);
        p.ext(m68::STAA, 0x0010);
        p.ext(m68::STAA, 0x0400 + 100);
    }
    p.inh(m68::RTI);
    std::copy(p.image().begin(), p.image().end(), rom.begin() + 0x2800);
    const uint16_t reset = p.address_of("reset"), nmi = p.address_of("nmi");
    // IRQ, SWI, NMI and reset vectors (big-endian) from the last file.
    for (uint32_t v = 0x7FF8; v < 0x8000; v += 2) rom[v] = uint8_t(nmi >> 8), rom[v + 1] = uint8_t(nmi);
    // The loop above also filled this last pair with the NMI address, so the reset vector has to
    // be written after it.
    rom[0x7FFE] = uint8_t(reset >> 8), rom[0x7FFF] = uint8_t(reset);
    // Starts at byte 8 so that character 0 stays blank.
    std::fill(r[0x89].begin() + 8, r[0x89].end(), uint8_t(0xFF));
    for (int row = 0; row < 16; row++) r[0x8A][7 * 32 + 2 * row] = r[0x8A][24 * 32 + 2 * row] = 0x80;
    return r;
}

}  // namespace vt
