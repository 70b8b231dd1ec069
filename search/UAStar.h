#pragma once
// TAStar: an A* search from Start to Target along the diagram's edges.
#include "UVoronoi.h"

#include <memory>
#include <vector>

class TAStar {
public:
    // Runs the whole search: when the constructor returns, the route has
    // been drawn on Canvas or the failure shown through Messages.
    TAStar(TUzel* Start, TUzel* Target, TCanvas* Canvas = nullptr, TMessages* Messages = nullptr);
    ~TAStar();
    TAStar(const TAStar&) = delete;
    TAStar& operator=(const TAStar&) = delete;

    // Collects the route in PathList and draws it in navy.
    void DrawPath();

    TUzel* Start;
    TUzel* Target;
    TUzel* Current = nullptr;
    std::vector<TUzel*> OpenList;
    std::vector<TUzel*> ClosedList;
    // The route's nodes, Target first, Start not included.
    std::vector<TUzel*> PathList;
};
