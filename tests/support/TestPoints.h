#pragma once
// Seeded point sets that the tests of every layer share.
#include "ExactKernel.h"

#include <ostream>
#include <vector>

using TPoints = std::vector<TIntPoint>;

// How a failed expectation shows a point.
inline void PrintTo(const TIntPoint& P, std::ostream* Out)
{
    *Out << '(' << P.X << ", " << P.Y << ')';
}

// Distinct points inside Width x Height that share no x and no y.
TPoints GeneralPositionPoints(unsigned Seed, int Count, int Width = 784, int Height = 484);

// Distinct random pixels of a Width x Height picture (Count at most Width x
// Height); many share an x or a y.
TPoints RandomPixels(unsigned Seed, int Count, int Width, int Height);

// Distinct random pixels of the picture, as a user clicks them: many share
// an x or a y, and some lie on one circle.
TPoints ClickDensityPoints(unsigned Seed, int Count);
