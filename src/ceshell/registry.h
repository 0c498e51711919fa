// The stored key codes: one text value in the device's registry holding the
// 13 codes of the key map, decimal, separated by "," (for example
// "135,134,194,195,194,195,196,193,194,37,39,38,40"). The value comes from
// outside the program: anything but exactly 13 codes of 0-255 counts as no
// stored value.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "ceshell/devicemodels.h"

extern const char KEY_CODES_REGISTRY_KEY[];
extern const char KEY_CODES_REGISTRY_VALUE[];

// The longest stored text taken (a longer one counts as absent).
constexpr size_t KEY_CODES_TEXT_MAX = 127;

// Parses a stored text of 1 to 13 valid codes: true, and the first rows of
// `codes` set (rows the text does not give keep their values). Any bad part
// makes the whole text invalid: false, nothing set.
bool key_codes_parse(std::string_view text, int32_t codes[KEY_MAP_SIZE]);
std::string key_codes_format(const int32_t codes[KEY_MAP_SIZE]);

// Reads the stored text; 1 when a value is there (whatever it holds).
int32_t stored_key_text_read(std::string* text);
// Stores the text; 1 on success.
int32_t stored_key_text_write(const std::string& text);
