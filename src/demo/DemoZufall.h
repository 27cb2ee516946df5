#pragma once

#include <cstdint>
#include <iterator>
#include <span>

namespace brax {

// The demo's own random source (splitmix64): the same seed gives the same
// league on every platform and library.
class DemoZufall {
public:
    explicit DemoZufall(std::uint64_t seed)
        : zustand_(seed)
    {
    }

    std::uint64_t naechste()
    {
        std::uint64_t z = (zustand_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A number in [von, bis].
    int zahl(int von, int bis)
    {
        return von + static_cast<int>(naechste() % static_cast<std::uint64_t>(bis - von + 1));
    }
    bool chance(int prozent) { return zahl(1, 100) <= prozent; }

    template <class Auswahl>
    const auto& waehle(const Auswahl& auswahl)
    {
        return auswahl[static_cast<std::size_t>(zahl(0, static_cast<int>(std::size(auswahl)) - 1))];
    }
    template <class T, std::size_t N>
    void mischen(std::span<T, N> werte)
    {
        for (std::size_t i = werte.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(zahl(0, static_cast<int>(i) - 1));
            std::swap(werte[i - 1], werte[j]);
        }
    }

private:
    std::uint64_t zustand_;
};

}  // namespace brax
