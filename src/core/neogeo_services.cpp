/*
 * Holds the service table and memory-card state, starting with no board and no card.
 */
#include "core/neogeo_services.h"

NeogeoServices neogeo_services;
int32_t neogeo_memory_card_inserted = 0;
int32_t neogeo_memory_card_current = -1;
uint8_t neogeo_memory_card_image[NEOGEO_MEMORY_CARD_SIZE] = {};
int32_t neogeo_memory_card_manager = 0;
int32_t neogeo_sprite_tile_count = 0;
