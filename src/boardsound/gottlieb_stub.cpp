// Stand-in for the sound boards until they are merged (removed then).
#include "boardsound/gottlieb.h"

void gottlieb_sound_command_w(uint32_t, uint32_t) {}
void gottlieb_knock() {}
const char* reactor_sample_names[] = {nullptr};
const char* qbert_sample_names[] = {nullptr};
void gottlieb_sound_select_samples(const char**) {}
const CpuSlot gottlieb_sound_cpu{};
const SoundSlot gottlieb_sound_sound[] = {SoundSlot{}};
const CpuSlot gottlieb_sound2_dac_cpu{};
const CpuSlot gottlieb_sound2_psg_cpu{};
const SoundSlot gottlieb_sound2_sound[] = {SoundSlot{}};
void gottlieb_sound_board2_init() {}
