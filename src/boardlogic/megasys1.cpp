#include "boardlogic/megasys1.h"

#include "core/sndintrf.h"

uint16_t megasys1_sound_command = 0;
uint16_t megasys1_sound_reply = 0;

namespace {
uint16_t masked(uint16_t old, uint32_t data) { return static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF)); }
}  // namespace

void megasys1_sound_command_w(uint32_t, uint32_t data) {
    megasys1_sound_command = masked(megasys1_sound_command, data);
    write_sound_latch1_w(0, megasys1_sound_command);
}

void megasys1_sound_reply_w(uint32_t, uint32_t data) {
    megasys1_sound_reply = masked(megasys1_sound_reply, data);
    write_sound_latch2_w(0, megasys1_sound_reply);
}
