/*
 * Lists the backdrops that a world can ask for. A value serves as the key into the map of
 * `QXEnvironment`, and its name completes the default path of a world's icon, as in
 * `island@Swamp`, so a renamed value needs renamed art.
 */
#pragma once

#include "engine/core/EnumNames.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// The backdrops. Their names are variants of the world art.
enum class QXEnvironmentType {
    // `QXEnvironment` looks this entry up on every start to switch it off, so its map needs it as
    // well.
    None = 0,
    Grassland = 10,
    Redrock = 20,
    Sandstorm = 30,
    DeepForest = 40,
    Swamp = 50,
    Whitefall = 60,
    Shoreline = 70,
    Lunaris = 80,
    Voidbloom = 90,
    Nocturne = 100,
    Tidefall = 110,
    Meadow = 120,
    Remnant = 130,
    Dustborn = 140,
    Mycora = 150,
    Scarlet = 160,
    Sunburn = 170,
    Ruins = 180,
    Blight = 190,
    Inferno = 200,
    Moonfield = 210,
    Redland = 220,
    Blush = 230,
    Dryvale = 240,
    Shadestone = 250,
};
ENUM_NAMES(QXEnvironmentType, None, Grassland, Redrock, Sandstorm, DeepForest, Swamp, Whitefall, Shoreline, Lunaris,
           Voidbloom, Nocturne, Tidefall, Meadow, Remnant, Dustborn, Mycora, Scarlet, Sunburn, Ruins, Blight, Inferno,
           Moonfield, Redland, Blush, Dryvale, Shadestone)

} // namespace Kitbag
