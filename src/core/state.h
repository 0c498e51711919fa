// State files: the registers of emulated components as text, one section
// "[name.instance]" per component, one line per variable, values in hex.
#pragma once
#include <cstdint>

struct StateFile;

// Files named after a game (file type 7 of the file layer); null on failure.
StateFile* state_create(const char* name);
StateFile* state_open(const char* name);
void state_close(StateFile* state);

// State files held in memory: one to write (its text read back with
// state_memory_text before closing) and one to read from a copy of a text.
StateFile* state_create_memory();
StateFile* state_open_memory(const char* text, int32_t length);
const char* state_memory_text(StateFile* state);

void state_write_section(StateFile* state, const char* module, int32_t instance);
void state_load_section(StateFile* state, const char* module, int32_t instance, const char* name);

void state_write_UINT32(StateFile* state, const char* module, int32_t instance, const char* name, const uint32_t* values, int32_t count);
void state_write_INT32(StateFile* state, const char* module, int32_t instance, const char* name, const int32_t* values, int32_t count);
void state_write_UINT16(StateFile* state, const char* module, int32_t instance, const char* name, const uint16_t* values, int32_t count);
void state_write_INT16(StateFile* state, const char* module, int32_t instance, const char* name, const int16_t* values, int32_t count);
void state_write_UINT8(StateFile* state, const char* module, int32_t instance, const char* name, const uint8_t* values, int32_t count);
void state_write_INT8(StateFile* state, const char* module, int32_t instance, const char* name, const int8_t* values, int32_t count);

void state_load_UINT32(StateFile* state, const char* module, int32_t instance, const char* name, uint32_t* values, int32_t count);
void state_load_INT32(StateFile* state, const char* module, int32_t instance, const char* name, int32_t* values, int32_t count);
void state_load_UINT16(StateFile* state, const char* module, int32_t instance, const char* name, uint16_t* values, int32_t count);
void state_load_INT16(StateFile* state, const char* module, int32_t instance, const char* name, int16_t* values, int32_t count);
void state_load_UINT8(StateFile* state, const char* module, int32_t instance, const char* name, uint8_t* values, int32_t count);
void state_load_INT8(StateFile* state, const char* module, int32_t instance, const char* name, int8_t* values, int32_t count);

void emit(StateFile* state, const char* format, ...) __attribute__((format(printf, 2, 3)));
int state_name_compare(const char* a, const char* b);
void state_free_variables(StateFile* state);
