// Synthetic programs and ROM images for the Return of the Invaders board.
//
// The main program (a board scene, counters at 0x9A00 in shared RAM) fills
// the foreground, background and sprite RAM, sets the banks, flip and the
// sub CPU's halt line, sends a sound command; each IRQ copies the sub CPU's
// IRQ count, the sound reply and the inputs. The sub CPU counts its IRQs at
// 0x9B00 (cleared at its start). The sound CPU counts NMIs at 0x2000 and
// IRQs at 0x2002 (cleared at its start), answers each command with the
// command + 1 and plays a tone on SN76496 chip 0.
//
// Graphics: foreground character 1 solid pen 1; background tile 1 solid pen
// 5, tile 257 solid pen 9; sprite element e solid pen (e % 15) + 1.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct RetofinvScene {
    std::vector<uint8_t> fg_video = std::vector<uint8_t>(0x400, 0), fg_colour = std::vector<uint8_t>(0x400, 0);
    std::vector<uint8_t> bg_video = std::vector<uint8_t>(0x400, 0), bg_colour = std::vector<uint8_t>(0x400, 0);
    std::vector<uint8_t> sprite_a = std::vector<uint8_t>(0x80, 0), sprite_b = std::vector<uint8_t>(0x80, 0),
                         sprite_c = std::vector<uint8_t>(0x80, 0);
    uint8_t flip = 0, fg_bank = 0, bg_bank = 0;
    uint8_t command = 0;
    uint16_t tone = 0x100;  // SN76496 chip 0 tone 0 period
    std::vector<std::pair<uint16_t, uint8_t>> late_pokes;
    uint8_t late_frame = 3;
};

constexpr uint16_t RETOFINV_SUB_IRQS = 0x9B00, RETOFINV_SOUND_NMIS = 0x2000, RETOFINV_SOUND_IRQS = 0x2002;
// Copies the main IRQ makes: sub IRQ count (low byte), sound reply, ports 0xC004 and 0xC000.
constexpr size_t RETOFINV_COPY_SUB = 0, RETOFINV_COPY_REPLY = 1, RETOFINV_COPY_INPUTS = 2;

uint8_t retofinv_fg_pen(int code, int x, int y);
uint8_t retofinv_bg_pen(int code, int x, int y);
uint8_t retofinv_sprite_pen(int code, int x, int y);
uint32_t retofinv_colour(int i);  // palette colour i as 0xRRGGBB
int retofinv_bg_lookup(int k);    // palette colour of background table entry k

Z80BoardScene retofinv_program(const RetofinvScene& s);
RegionImages retofinv_images(const GameEntry* game, const RetofinvScene& s);

}  // namespace vt
