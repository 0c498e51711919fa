// The Neo-Geo cartridge board's machine side: the 68000's I/O registers, the
// sound-command link to the Z80, program and Z80 bank switching, the two
// interrupt generators, the driver and machine inits with the system-ROM
// patches, backup RAM with its lock, the memory-card slot and the per-game
// idle-loop speed-ups.
#pragma once
#include <cstdint>

struct HostFile;
struct YM2610Config;

constexpr uint32_t NEOGEO_WORK_RAM_SIZE = 0x10000;
constexpr uint32_t NEOGEO_SRAM_SIZE = 0x10000;
constexpr int32_t NEOGEO_NVRAM_BYTES = 8192;
// The CRC of the alternate system ROM (The Irritating Maze's "im_bios.rom"):
// named by a ROM list, it gets the alternate patches and controls. Every
// other system ROM reads the standard controls.
constexpr uint32_t NEOGEO_ALTERNATE_SYSTEM_ROM_CRC = 0x853E6B96;

// The board's 64 KB work RAM (68000 0x100000-0x10FFFF), host-order words.
extern uint8_t neogeo_work_ram[NEOGEO_WORK_RAM_SIZE];
// The Z80's 2 KB RAM at 0xF800-0xFFFF, apart from its ROM region: a bank
// window over the ROM's bytes at 0xF800-0xFFFF shows ROM.
constexpr uint32_t NEOGEO_SOUND_RAM_START = 0xF800;
extern uint8_t neogeo_sound_ram[0x800];
// Backup RAM behind 0xD00000-0xD0FFFF (the write row's base output).
extern uint8_t* neogeo_sram;
// The YM2610 set-up of both machines; the driver init picks its delta-T
// region.
extern YM2610Config neogeo_ym2610_interface;
// Read by the video: advanced by the interrupt generators.
extern uint32_t neogeo_auto_animation_counter;

// 68000 handlers.
uint32_t neogeo_controller1_r(uint32_t offset);
uint32_t neogeo_test_inputs_r(uint32_t offset);
uint32_t neogeo_status_r(uint32_t offset);
uint32_t neogeo_controller2_r(uint32_t offset);
uint32_t neogeo_start_select_r(uint32_t offset);
uint32_t neogeo_raster_counter_r(uint32_t offset);
void neogeo_video_control_w(uint32_t offset, uint32_t data);
void neogeo_irq2_position_w(uint32_t offset, uint32_t data);
void neogeo_program_bank_w(uint32_t offset, uint32_t data);
void neogeo_sound_command_w(uint32_t offset, uint32_t data);
void neogeo_controller_select_w(uint32_t offset, uint32_t data);
// 0x3A0002 shows the system ROM's vector table at 0x000000-0x00007F, 0x3A0012
// the cartridge's (every reset shows the system ROM's).
void neogeo_board_vectors_w(uint32_t offset, uint32_t data);
void neogeo_game_vectors_w(uint32_t offset, uint32_t data);
void neogeo_sram_lock_w(uint32_t offset, uint32_t data);
void neogeo_sram_unlock_w(uint32_t offset, uint32_t data);
uint32_t neogeo_sram_r(uint32_t offset);
void neogeo_sram_w(uint32_t offset, uint32_t data);
uint32_t neogeo_memory_card_r(uint32_t offset);
void neogeo_memory_card_w(uint32_t offset, uint32_t data);

// Z80 ports (the whole 16-bit port range).
uint32_t neogeo_z80_port_r(uint32_t port);
void neogeo_z80_port_w(uint32_t port, uint32_t data);
void neogeo_sound_irq(int32_t state);

// Interrupt generators.
int32_t neogeo_frame_interrupt();
int32_t neogeo_raster_interrupt();

// Inits.
void neogeo_driver_init();
void neogeo_init_shuffled_sprites();
void neogeo_machine_init();
// Reorders a buffer so that its two halves interleave byte by byte. A length
// that some step cannot split leaves the buffer as it was (logged).
void neogeo_interleave_halves(uint8_t* bytes, uint32_t length);

// Backup RAM and cards.
void neogeo_nvram_handler(HostFile* file, int32_t read_or_write);
int32_t neogeo_memory_card_load(int32_t number);
void neogeo_memory_card_save();
void neogeo_memory_card_eject();
int32_t neogeo_memory_card_create(int32_t number);

// Per-game speed-ups and patches, by the running game's short name.
void neogeo_install_speedups();

// What the tests look at.
struct NeogeoBoardView {
    int32_t alternate_bios;
    int32_t controller_select;
    int32_t pending_command;
    int32_t result_code;
    int32_t sound_nmi_enable;
    int32_t irq2_enable, irq2_threshold, irq2_line, irq2_offset, irq2_start, irq2_high_word;
    uint32_t irq2_position;
    uint32_t animation_speed;
    int32_t raster_enable;
    int32_t sram_locked;
};
NeogeoBoardView neogeo_board_view();
// The board state that outlives a game (registers, the backup-RAM lock, the
// calendar, the video's raster line) back to its program-start values.
void neogeo_reset_persistent_state();
