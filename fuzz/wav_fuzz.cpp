// libFuzzer target for the WAV reader: every input is parsed from memory.
#include <memory>

#include "core/samples.h"
#include "fuzz_rig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::device_root();
    std::unique_ptr<Sample> s(wav_parse(data, size));
    if (s && s->length > 0) {
        // Every byte the reader claims to hold must be there.
        int32_t sum = 0;
        if (s->resolution == 8)
            for (int32_t i = 0; i < s->length; i++) sum += s->data8()[i];
        else
            for (int32_t i = 0; i < s->length / 2; i++) sum += s->data16()[i];
        asm volatile("" : : "r"(sum));  // keeps the reads
    }
    return 0;
}
