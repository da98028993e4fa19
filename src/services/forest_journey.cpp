#include "services/forest_journey.h"
