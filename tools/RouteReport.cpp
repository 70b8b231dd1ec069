/*
 * Writes the route lines from a finished A* search. The reference overload forwards to the pointer
 * overload, which writes "route none" unless the search ended at Target with a non-empty PathList.
 * The ostream overload wraps the stream in a TTextOut that flushes on return.
 */
#include "RouteReport.h"

#include "TextOut.h"
#include "UAStar.h"
#include "UVoronoi.h"

#include <cstdint>

bool WriteRoute(TTextOut& Out, const TAStar& Search)
{
    return WriteRoute(Out, &Search);
}

bool WriteRoute(TTextOut& Out, const TAStar* Search)
{
    // A found route ends at Target, and PathList holds it back to Start.
    if (!Search || !Search->Current || Search->Current != Search->Target || Search->PathList.empty()) {
        Out.Text("route none\n");
        return false;
    }
    // PathList holds the nodes after Start back from Target, so the point count adds one for
    // Start. A PathList of three nodes gives "route 4".
    Out.Text("route ").Integer(static_cast<std::int64_t>(Search->PathList.size() + 1)).Char('\n');
    Out.Text("P ").Exact(Search->Start->X).Char(' ').Exact(Search->Start->Y).Char('\n');
    // Walking PathList backwards gives Start-to-Target order after the Start line.
    for (auto It = Search->PathList.rbegin(); It != Search->PathList.rend(); ++It) {
        const TUzel* N = *It;
        Out.Text("P ").Exact(N->X).Char(' ').Exact(N->Y).Char('\n');
    }
    Out.Text("length ").Exact(Search->Length).Char('\n');
    Out.Text("clearance ").Exact(Search->Clearance).Char('\n');
    return true;
}

bool WriteRoute(std::ostream& Out, const TAStar& Search)
{
    TTextOut Text(Out);
    return WriteRoute(Text, Search);
}
