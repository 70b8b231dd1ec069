#pragma once
// The route part of `voronoi-cli route`: after the dump of the joined
// diagram, "route K" and K lines "P x y" from Start to Target inclusive,
// then "length L", the sum of the route's straight segments, and
// "clearance C", the least distance from the route to a generator ("inf"
// when none is near it); or the single line "route none". Numbers are
// printed as %.17g.
#include <iosfwd>

class TAStar;
class TTextOut;

// True when the search found a route (and it was written).
bool WriteRoute(TTextOut& Out, const TAStar& Search);
// The same for a search that may not have run (nil: Start and Target on
// one pixel), which found none.
bool WriteRoute(TTextOut& Out, const TAStar* Search);
bool WriteRoute(std::ostream& Out, const TAStar& Search);
