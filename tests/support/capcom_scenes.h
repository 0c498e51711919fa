// Synthetic sets for the early Capcom boards: the Z80 scene program switched
// to interrupt mode 0 with counting routines at RST 08h and RST 10h, pens for
// every graphics set, and colour PROMs whose colours are all distinct.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

// RAM the mode-0 routines count into (16 bits each).
inline uint16_t rst08_count(const Z80BoardScene& s) { return static_cast<uint16_t>(s.ram + 0x20); }
inline uint16_t rst10_count(const Z80BoardScene& s) { return static_cast<uint16_t>(s.ram + 0x22); }
// The restart address of the last mode-0 interrupt taken (8 or 0x10).
inline uint16_t last_rst(const Z80BoardScene& s) { return static_cast<uint16_t>(s.ram + 0x24); }
// The scene program in interrupt mode 0: RST 08h and RST 10h each count and
// run the scene's copies (and late writes); the IM 1 routine stays unused.
void build_rst_scene_program(const Z80BoardScene& s, std::vector<uint8_t>& rom);

// Colour i of the red/green/blue PROMs: red = i AND 15, green = i >> 4, blue 0.
uint32_t capcom_rgb(int i);
// Writes red, green and blue PROMs of 256 colours at 0x000, 0x100, 0x200.
void capcom_rgb_proms(std::vector<uint8_t>& proms);
// The pen of a synthetic element: element 0 the transparent pen `blank`,
// element n solid pen 1 + (n - 1) mod (pens - 1) (blank skipped), except that
// the marker element `marker` has pen 1 on its left half and 2 on its right.
uint8_t capcom_pen(int code, int x, int pens, int blank, int marker = -1);

// 1942: the scene program, the sound program (chip 0 or 1), every graphics
// set and the PROMs (lookups: characters j AND 0x7F, background j AND 0x0F,
// sprites j AND 0x3F); CPU1 pages hold 0x11, 0x22 and 0x33 at their starts.
RegionImages c1942_images(const GameEntry* game, const Z80BoardScene& scene, int sound_chip = 0);
// The colour-table entry of a 1942 pen.
int c1942_char_entry(int colour, int pen);
int c1942_bg_entry(int bank, int colour, int pen);
int c1942_sprite_entry(int colour, int pen);

}  // namespace vt

namespace vt {

// A sound program that sets an SN76496 at `address` to tone 0 of `period`
// at full volume, then counts its IRQs into ram + 2 (16 bits) while idle.
void sn76496_sound_program(uint16_t ram, uint16_t address, uint16_t period, std::vector<uint8_t>& rom);

// Exed Exes: the scene program, the map ROM `maps` (foreground at 0,
// background at 0x4000), every graphics set and the PROMs (lookups:
// characters j AND 0x3F but 15 (see-through) for pen 0, 32 x 32 tiles j AND 0x3F, 16 x 16 tiles j AND 0x3F,
// sprites j AND 0x0F with high nibble (j >> 4) AND 7). sound: 0 the AY
// program (command at 0x6000), 1 and 2 SN76496 0 and 1 at period 200.
RegionImages exedexes_images(const GameEntry* game, const Z80BoardScene& scene, const std::vector<uint8_t>& maps,
                             int sound = 0);
int exedexes_char_entry(int colour, int pen);
int exedexes_bg_entry(int colour, int pen);
int exedexes_fg_entry(int pen);
int exedexes_sprite_entry(int colour, int pen);
// Index of 32 x 32 background column `col` (0-511), row `row` (0-7) in the
// background map, and of foreground tile (x, y) (0-127 each) in its map.
inline size_t exedexes_bg_index(int col, int row) { return size_t((col & 7) + row * 8 + (col >> 3) * 128); }
inline size_t exedexes_fg_index(int x, int y) { return size_t((x & 15) + (y & 15) * 16 + (x >> 4) * 256 + (y >> 4) * 2048); }

}  // namespace vt

namespace vt {

// Vulgus: as 1942 (CPU1 0x1C000, sound program on either AY) with lookups:
// characters j AND 0x0F but 15 (see-through) for pen 0, sprites j AND 0x3F,
// background j AND 0x3F.
RegionImages vulgus_images(const GameEntry* game, const Z80BoardScene& scene, int sound_chip = 0);
int vulgus_char_entry(int colour, int pen);
int vulgus_sprite_entry(int colour, int pen);
int vulgus_bg_entry(int bank, int colour, int pen);

}  // namespace vt

namespace vt {

// Son Son's main M6809 program (code at 0x4000, tables from 0x6000): copies
// the blocks, makes the writes, enables its IRQ and waits. Each IRQ counts
// into 0x0800 (16 bits, high byte first), copies reads[i] to 0x0804 + i and,
// on the IRQ whose count's low byte equals a late write's count, makes it.
struct SonsonScene {
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> blocks;
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    std::vector<uint16_t> reads;
    struct Late {
        uint8_t count;
        uint16_t address;
        uint8_t value;
    };
    std::vector<Late> late;
};
// Son Son: both programs (the sound CPU counts IRQs into 0x0000, 16 bits,
// FIRQs into 0x0002, keeps the last command at 0x0004 and sets tone A of AY
// `sound_chip` from it), every graphics set and the PROMs (colour i red
// i AND 15, green i >> 4; lookups j AND 0x0F).
RegionImages sonson_images(const GameEntry* game, const SonsonScene& scene, int sound_chip = 0);
int sonson_char_entry(int colour, int pen);
int sonson_sprite_entry(int colour, int pen);

}  // namespace vt

namespace vt {

// HigeMaru: the scene program (no sound CPU), every graphics set and the
// PROMs (colour i is the byte i; lookups: characters j AND 0x0F, sprites
// (j + (j >> 4)) AND 0x0F).
RegionImages higemaru_images(const GameEntry* game, const Z80BoardScene& scene);
uint32_t higemaru_rgb(int colour);
int higemaru_char_entry(int colour, int pen);
int higemaru_sprite_entry(int colour, int pen);

}  // namespace vt

namespace vt {

// Commando: the scene program (CPU1 0x20000), the sound program setting SSG
// tone A of YM2203 `sound_chip` from the command, every graphics set
// (characters see-through at pen 3) and the red, green and blue PROMs; the
// colour table is the core's own (entry i is colour i). For the original
// sets (all but the bootleg spaceinv) the program's opcode bytes are stored
// as those boards need them (commando_opcode_byte); operands and the scene's
// tables stay plain.
RegionImages commando_images(const GameEntry* game, const Z80BoardScene& scene, int sound_chip = 0);
// An opcode byte as the original Commando boards store it: bits 1-3 and 5-7
// trade places (the swap undoes itself).
inline uint8_t commando_opcode_byte(uint8_t b) {
    return static_cast<uint8_t>((b & 0x11) | (b & 0xE0) >> 4 | (b & 0x0E) << 4);
}
// Stores every opcode byte (prefixes included) of the Z80 code in
// rom[0, end) through commando_opcode_byte, walking it instruction by
// instruction (runs of 0x00 are NOPs, which the swap keeps); opcodes at
// 0000-0001, which the boards fetch plain, stay as they are.
void commando_encode_opcodes(std::vector<uint8_t>& rom, size_t end);

}  // namespace vt

namespace vt {

// Gun.Smoke: the scene program in interrupt mode 1 (CPU1 0x20000), the sound
// program setting SSG tone A of YM2203 `sound_chip` (RAM 0xC000, command at
// 0xC800), every graphics set, the map ROM and the PROMs (lookups:
// characters j AND 0x0F but 15, see-through, for pen 0; background j AND
// 0x3F; sprites (j AND 0x7F) + 128).
RegionImages gunsmoke_images(const GameEntry* game, const Z80BoardScene& scene, const std::vector<uint8_t>& map,
                             int sound_chip = 0);
inline int gunsmoke_char_entry(int colour, int pen) { return (pen == 0 ? 15 : (colour * 4 + pen) & 0x0F) + 64; }
inline int gunsmoke_bg_entry(int colour, int pen) { return (colour * 16 + pen) & 0x3F; }
inline int gunsmoke_sprite_entry(int colour, int pen) { return ((colour * 16 + pen) & 0x7F) + 128; }

}  // namespace vt
