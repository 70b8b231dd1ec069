// Joining Start and Target into the edge graph.
#include "UVoronoi.h"
