// libFuzzer target for the headless key script (the --keys list).
#include <string>
#include <vector>

#include "ceshell/cmdline.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<KeyStroke> strokes;
    parse_key_list(std::string(reinterpret_cast<const char*>(data), size), &strokes);
    for (const KeyStroke& k : strokes)
        if (k.key <= 0 || k.key > 255) __builtin_trap();  // a stroke is always a real key code
    return 0;
}
