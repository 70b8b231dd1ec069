#include "UAStar.h"

// Placeholder until the search lands: it keeps the window linkable.
TAStar::TAStar(TUzel* Start, TUzel* Target, TCanvas*, TMessages*) : Start(Start), Target(Target) {}

TAStar::~TAStar() = default;

void TAStar::DrawPath() {}
