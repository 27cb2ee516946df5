#pragma once

#include <cassert>
#include <cstddef>

namespace brax {

// A fixed array indexed 1..N, as every array of the league record is.
// Plain aggregate without padding, so it can stand inside the byte-exact record.
template <class T, std::size_t N>
struct Feld {
    T elemente[N];

    constexpr T& operator[](std::size_t i)
    {
        assert(i >= 1 && i <= N);
        return elemente[i - 1];
    }
    constexpr const T& operator[](std::size_t i) const
    {
        assert(i >= 1 && i <= N);
        return elemente[i - 1];
    }
    static constexpr std::size_t size() { return N; }
    constexpr T* begin() { return elemente; }
    constexpr T* end() { return elemente + N; }
    constexpr const T* begin() const { return elemente; }
    constexpr const T* end() const { return elemente + N; }
};

}  // namespace brax
