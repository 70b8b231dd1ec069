#pragma once
// How a long build of a whole point set tells how far it has come: now and
// then (every few thousand points or edges, never for small sets) it calls
// the owner's function with Done of Total steps. The steps are rough units
// of work that grow evenly enough for a progress bar.
//
// The function may throw to stop the build: whatever the build had made is
// freed on the way out, and a diagram whose build was stopped is only fit
// to be thrown away.
#include <cstdint>
#include <functional>

using TBuildProgress = std::function<void(std::uint64_t Done, std::uint64_t Total)>;

// Items between two calls: rare enough to cost nothing, often enough for a
// bar that moves and a Cancel that answers at once.
inline constexpr std::uint64_t BuildProgressEvery = 16384;

// Calls Progress, when there is one, at every BuildProgressEvery-th item of
// a stage that maps Items items onto the steps From to To of Total.
inline void TellBuildProgress(const TBuildProgress& Progress, std::uint64_t Item, std::uint64_t Items,
                              std::uint64_t From, std::uint64_t To, std::uint64_t Total)
{
    if (!Progress || Item % BuildProgressEvery != 0 || Items == 0) return;
    Progress(From + (To - From) * Item / Items, Total);
}
