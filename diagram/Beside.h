#pragma once
// Work of a large build that another thread can do beside this one's: the
// build asks for it here and collects it with get(), and the future waits
// for the thread, should the build stop on the way, before whatever the
// work reads is freed. Small sets do it on this thread when collected: a
// thread costs more than their work takes.
#include <cstddef>
#include <future>
#include <utility>

inline constexpr std::size_t BesideFrom = 16384;

template <class TWork>
auto Beside(std::size_t Items, TWork&& Work)
{
    return std::async(Items >= BesideFrom ? std::launch::async : std::launch::deferred, std::forward<TWork>(Work));
}
