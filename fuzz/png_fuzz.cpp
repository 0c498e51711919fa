// libFuzzer target for the PNG reader: every input is read from memory, and
// a palette image that reads is also expanded and stripped of spare pens, as
// the artwork loader does. Chunk CRCs are made right before reading.
#include <cstdint>
#include <cstdlib>

#include "fuzz_rig.h"
#include "video/png.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> file = fuzz::png_with_good_crcs(data, size);
    PngInfo p;
    if (png_read_memory(file.data(), file.size(), &p) && p.color_type == 3 && p.bit_depth <= 8) {
        if (png_expand_low_depth(&p)) png_remove_spare_pens(&p);
    }
    std::free(p.image);
    std::free(p.palette);
    std::free(p.trans);
    return 0;
}
