#pragma once

#include "library/LibraryPlatform.h"

// The system's local time, which stamps an item stored or copied.
LocalTime LocalNow();
