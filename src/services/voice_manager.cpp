#include "services/voice_manager.h"
