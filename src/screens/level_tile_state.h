#pragma once

// The three looks of a level tile; the colours of the tile tell them apart.
enum class LevelTileState { completed, open, locked };
