#include "UAStar.h"
