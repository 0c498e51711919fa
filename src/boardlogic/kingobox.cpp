/*
 * Ties the main CPU to the other three: guarded byte access to the two shared RAM windows, a
 * control latch, and write triggers that interrupt one CPU whatever byte is written. The control
 * write stores the NMI enable, which the interrupt generator tests each time it is called. The RAM
 * pointers start null; until they are set, reads give 0xFF and writes are dropped.
 */
#include "boardlogic/kingobox.h"

#include <cstring>

#include "core/cpuint.h"
#include "core/dac.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "video/generic.h"

KingoboxState kingobox;
uint8_t* kingofb_video_shared = nullptr;
uint8_t* kingofb_sprite_shared = nullptr;
uint8_t* kingofb_scroll_y = nullptr;
uint8_t* kingofb_charram = nullptr;
uint8_t* kingofb_charattr = nullptr;
int32_t kingofb_charram_size = 0;

namespace {
constexpr uint32_t SHARED_SIZE = 0x800;
}

void kingobox_reset_for_test() { kingobox = KingoboxState{}; }

uint32_t kingofb_video_shared_r(uint32_t offset) {
    return kingofb_video_shared && offset < SHARED_SIZE ? kingofb_video_shared[offset] : 0xFF;
}
void kingofb_video_shared_w(uint32_t offset, uint32_t data) {
    if (kingofb_video_shared && offset < SHARED_SIZE) kingofb_video_shared[offset] = static_cast<uint8_t>(data);
}
uint32_t kingofb_sprite_shared_r(uint32_t offset) {
    return kingofb_sprite_shared && offset < SHARED_SIZE ? kingofb_sprite_shared[offset] : 0xFF;
}
void kingofb_sprite_shared_w(uint32_t offset, uint32_t data) {
    if (kingofb_sprite_shared && offset < SHARED_SIZE) kingofb_sprite_shared[offset] = static_cast<uint8_t>(data);
}

void kingofb_control_w(uint32_t, uint32_t data) {
    kingobox.nmi_enable = data & 0x20;
    const uint8_t bank = (data >> 3) & 3;
    // Tiles already drawn carry the old bank's colours, so a changed bank marks the whole map for
    // redraw. The test needs the old bank and so comes before the store. A byte of 0x38 gives
    // enable 0x20 and bank 3.
    if (bank != kingobox.palette_bank && video_dirty_cells && videoram_size > 0)
        std::memset(video_dirty_cells, 1, static_cast<size_t>(videoram_size));
    kingobox.palette_bank = bank;
}

int32_t kingofb_interrupt() { return kingobox.nmi_enable ? interrupt_gen_nmi() : interrupt_gen_none(); }

void kingofb_video_cpu_trigger_w(uint32_t, uint32_t) { raise_cpu_interrupt(1, 0xFF); }
void kingofb_sprite_cpu_trigger_w(uint32_t, uint32_t) { raise_cpu_interrupt(2, 0xFF); }
void kingofb_scroll_interrupt_w(uint32_t, uint32_t data) {
    raise_cpu_interrupt(2, 0xFF);
    if (kingofb_scroll_y) *kingofb_scroll_y = static_cast<uint8_t>(data);
}
void kingofb_sound_command_w(uint32_t, uint32_t data) {
    // The latch is filled before the interrupt, so the sound CPU's handler finds the new command.
    write_sound_latch1_w(0, data);
    raise_cpu_interrupt(3, 0xFF);
}
void kingofb_dac_w(uint32_t, uint32_t data) { DAC_write_8bit_unipolar(0, static_cast<int32_t>(data)); }

// This set's first colour PROM holds only the high nibbles of the second.
void ringkin3_game_init() {
    uint8_t* prom = memory_region_base(MEMREGION_PROMS);
    // Both 256-byte halves must exist, since the loop reads up to 0x1FF. A byte 0xA7 in the second
    // half becomes 0x0A in the first.
    if (!prom || memory_region_size(MEMREGION_PROMS) < 0x200) return;
    for (int i = 0; i < 256; i++) prom[i] = prom[256 + i] >> 4;
}
