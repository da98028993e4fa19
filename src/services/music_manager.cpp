#include "services/music_manager.h"
