// The device's keys: the key map that turns the 13 logical keys into the
// model's physical buttons, model detection from the OEM text, the key state
// read through the map, and the input driver the core's key operations use.
#pragma once
#include <cstdint>

#include "ceshell/devicemodels.h"

// Logical host key codes, in the key map's row order: Exit Game, Coins,
// 1Player, 2Player, Fire1, Fire2, Fire3, UI Menu, UI Enter, Left, Right, Up, Down.
extern const int32_t logical_key_codes[KEY_MAP_SIZE];
// Their names, as the key window shows them.
extern const char* const logical_key_names[KEY_MAP_SIZE];

// Recognises the model from the device's OEM text (0 when unknown), sets that
// model's default key map and returns the type.
int32_t detect_device_type();
// The device type a given OEM text names (the first model name it begins with).
int32_t device_type_from_oem(const char* oem_info);

void key_map_set(const int32_t codes[KEY_MAP_SIZE]);
void key_map_get(int32_t codes[KEY_MAP_SIZE]);

// The key-state word of the physical key behind a host key code (0x8000 set
// while it is down): the key map's entry for the 13 logical codes, the code
// itself for any other; an entry of 0 reads as up.
int32_t physical_key_state(int32_t host_code);

// Program start: detect the model (its default key map), then put the stored
// key codes into effect when the registry holds a valid value. Returns the
// device type.
int32_t keys_startup();

// Defined by the key-reconfiguration code: reads the stored key codes into
// `codes` (rows the stored text does not give keep their values); 1 when a
// valid stored value was found, else 0.
int32_t stored_key_codes_read(int32_t codes[KEY_MAP_SIZE]);
// Defined by the key-reconfiguration code: stores its working codes; 1 on success.
int32_t set_device_keys();
