#pragma once
// How long work (the build of a whole point set, a route's search) tells
// how far it has come: now and then (every few thousand points, edges or
// nodes, never for small work) it calls the owner's function with Done of
// Total steps (Total 0: not known). The steps are rough units of work that
// grow evenly enough for a progress bar.
//
// The function may throw to stop the work: whatever the work had made is
// freed on the way out. A diagram whose build was stopped is only fit to be
// thrown away; a stopped search leaves the diagram as it found it.
#include <cstdint>
#include <functional>

using TWorkProgress = std::function<void(std::uint64_t Done, std::uint64_t Total)>;

// Items between two calls: rare enough to cost nothing, often enough for a
// bar that moves and a Cancel that answers at once.
inline constexpr std::uint64_t ProgressEvery = 16384;

// Calls Progress, when there is one, at every ProgressEvery-th item of a
// stage that maps Items items onto the steps From to To of Total.
inline void TellProgress(const TWorkProgress& Progress, std::uint64_t Item, std::uint64_t Items,
                         std::uint64_t From, std::uint64_t To, std::uint64_t Total)
{
    if (!Progress || Item == 0 || Item % ProgressEvery != 0) return;
    Progress(From + (To - From) * Item / Items, Total);
}
