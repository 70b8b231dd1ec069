#pragma once
// A well-mixed 64-bit hash of a 64-bit value (the finaliser of a common
// 64-bit hash): every input bit moves about half the output bits, so the
// low bits can pick a place in a table whose size is a power of two.
#include <bit>
#include <cstdint>

inline std::uint64_t MixHash(std::uint64_t Value)
{
    Value ^= Value >> 33;
    Value *= 0xFF51AFD7ED558CCDull;
    Value ^= Value >> 33;
    Value *= 0xC4CEB9FE1A85EC53ull;
    return Value ^ (Value >> 33);
}

// The hash of an exact position. Adding 0.0 turns -0.0 into +0.0, so both
// zeros hash alike. Whole numbers leave the low bits of a double zero: the
// mixing brings the high bits down, so that they still spread over a table.
inline std::uint64_t PositionHash(double X, double Y)
{
    return MixHash(MixHash(std::bit_cast<std::uint64_t>(X + 0.0)) ^ std::bit_cast<std::uint64_t>(Y + 0.0));
}
