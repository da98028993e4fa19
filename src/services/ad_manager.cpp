#include "services/ad_manager.h"
