#include "RouteReport.h"

#include "UAStar.h"
#include "UVoronoi.h"

#include <cstdio>
#include <ostream>
#include <string>

namespace {

std::string Exact(double Value)
{
    char Buffer[40];
    std::snprintf(Buffer, sizeof Buffer, "%.17g", Value);
    return Buffer;
}

} // namespace

bool WriteRoute(std::ostream& Out, const TAStar& Search)
{
    // A found route ends at Target, and PathList holds it back to Start.
    if (!Search.Current || Search.Current != Search.Target || Search.PathList.empty()) {
        Out << "route none\n";
        return false;
    }
    Out << "route " << Search.PathList.size() + 1 << '\n';
    Out << "P " << Exact(Search.Start->X) << ' ' << Exact(Search.Start->Y) << '\n';
    double Length = 0.0;
    const TUzel* Previous = Search.Start;
    for (auto It = Search.PathList.rbegin(); It != Search.PathList.rend(); ++It) {
        const TUzel* N = *It;
        Out << "P " << Exact(N->X) << ' ' << Exact(N->Y) << '\n';
        Length += TVoronoiDiagram::Distance(Previous, N);
        Previous = N;
    }
    Out << "length " << Exact(Length) << '\n';
    return true;
}
