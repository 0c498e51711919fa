// Synthetic programs and ROM images for the Combat School boards. The main
// HD6309 (vt::M6809BoardScene at 0x8000, counters in work RAM at 0x1000)
// writes all 128 palette colours, then its steps. The sound Z80 (at 0) sits
// in an idle loop; at each command it copies the latch to 0x8000 and runs
// the steps listed for commands 1 and 2.
// Element 0 of every set is blank; every other element marks its top-left
// 2 x 2 corner with pen 15, keeps its right column at pen 0 and fills the
// rest with pen 1 + e % 13. Konami board: every lookup PROM turns pen p of
// row r into (p + r) & 15. Bootleg: its PROM keeps sprite pens as they are.
// The sample ROM holds one long sample (number 0).
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt {

struct CombatscScene {
    std::vector<M6809Step> main_steps, main_late;
    uint8_t late_irq = 3;
    std::vector<M6809Step> sound_on_1, sound_on_2;  // writes and copies of the sound Z80
};

constexpr uint16_t COMBATSC_RAM = 0x1000;
constexpr uint16_t COMBATSC_SOUND_RAM = 0x8000;

uint8_t combatsc_pen(int e, int x, int y);
uint32_t combatsc_colour_rgb(int i);
// Konami board: the colour of pen `pen` in colour code q.
uint32_t combasc_rgb(int q, int pen);
// Bootleg: the colour of pen `pen` in colour-table bank p.
uint32_t combascb_rgb(int p, int pen);

M6809BoardScene combatsc_main_program(const CombatscScene& s);
std::vector<uint8_t> combatsc_sound_program(const CombatscScene& s);
// For any of the five games.
RegionImages combatsc_images(const CombatscScene& s, const char* game = "combasc");

}  // namespace vt
