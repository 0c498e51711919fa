// Volume of the OPL-family FM chips, found by mixer channel name.
#include "boardlogic/atari_fm_volume.h"

#include <cstring>

#include "core/mixer.h"

void atari_set_fm_volume(int32_t percent) {
    for (int32_t ch = 0; ch < MIXER_MAX_CHANNELS; ch++) {
        const char* name = mixer_channel_name_get(ch);
        if (name && (std::strstr(name, "3812") || std::strstr(name, "2413"))) mixer_channel_volume_set(ch, percent);
    }
}
