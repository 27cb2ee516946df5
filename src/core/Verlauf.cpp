/*
 * Keeps undo history as byte differences of one record. Bytedifferenz::zwischen scans two
 * snapshots of equal size, merges changed ranges that lie close together and stores each range's
 * old and new bytes side by side in one buffer, so anwenden can copy either half back. Verlauf
 * holds named steps on two deques: hinzufuegen pushes and trims to tiefe_, rueckgaengig and
 * wiederholen move the top step to the other stack, and the caller then applies that step's
 * difference to the record.
 */
#include "core/Verlauf.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace brax {

namespace {

// Changed ranges closer than this are kept as one: fewer ranges, a few more bytes.
constexpr std::size_t kLuecke = 16;
// Equal stretches are skipped a block at a time (memcmp is vectorised).
constexpr std::size_t kBlock = 256;

// The first position from `i` on where the two differ; n when none.
std::size_t naechsterUnterschied(const std::byte* a, const std::byte* b, std::size_t i, std::size_t n)
{
    // Goes byte by byte until i is a multiple of kBlock, so the memcmp loop compares whole aligned
    // blocks; the last loop handles the tail and the block that holds the difference.
    for (; i < n && i % kBlock != 0; ++i)
        if (a[i] != b[i])
            return i;
    while (i + kBlock <= n && std::memcmp(a + i, b + i, kBlock) == 0)
        i += kBlock;
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

}  // namespace

Bytedifferenz Bytedifferenz::zwischen(std::span<const std::byte> vorher, std::span<const std::byte> nachher)
{
    assert(vorher.size() == nachher.size());
    Bytedifferenz d;
    const std::size_t n = vorher.size();
    std::size_t i = 0;
    while (i < n) {
        i = naechsterUnterschied(vorher.data(), nachher.data(), i, n);
        if (i >= n)
            break;
        const std::size_t anfang = i;
        // One past the last differing byte; grows while differences keep coming within the gap.
        std::size_t ende = i + 1;
        // The window reaches kLuecke bytes past the current end and moves on with each new
        // difference: differences at 10 and 20 give one range of 11 bytes from 10, while 10 and 40
        // give two ranges.
        for (std::size_t j = ende; j < n && j < ende + kLuecke; ++j)
            if (vorher[j] != nachher[j])
                ende = j + 1;
        const auto laenge = ende - anfang;
        // daten is taken before the inserts below, so the old bytes of a range start at daten and
        // its new bytes at daten + laenge.
        d.abschnitte_.push_back({static_cast<std::uint32_t>(anfang), static_cast<std::uint32_t>(laenge),
            static_cast<std::uint32_t>(d.daten_.size())});
        d.daten_.insert(d.daten_.end(), vorher.begin() + static_cast<std::ptrdiff_t>(anfang),
            vorher.begin() + static_cast<std::ptrdiff_t>(ende));
        d.daten_.insert(d.daten_.end(), nachher.begin() + static_cast<std::ptrdiff_t>(anfang),
            nachher.begin() + static_cast<std::ptrdiff_t>(ende));
        i = ende;
    }
    // speicher counts capacity, so dropping spare capacity here brings what it reports close to
    // the bytes actually stored.
    d.abschnitte_.shrink_to_fit();
    d.daten_.shrink_to_fit();
    return d;
}

std::size_t Bytedifferenz::speicher() const
{
    return abschnitte_.capacity() * sizeof(Abschnitt) + daten_.capacity();
}

void Bytedifferenz::anwenden(std::span<std::byte> record, bool neu) const
{
    for (const Abschnitt& a : abschnitte_) {
        assert(std::size_t{a.offset} + a.laenge <= record.size());
        // neu selects the second half of the range's stored bytes.
        const std::byte* quelle = daten_.data() + a.daten + (neu ? a.laenge : 0);
        std::memcpy(record.data() + a.offset, quelle, a.laenge);
    }
}

void Verlauf::hinzufuegen(Schritt schritt)
{
    // A new edit makes the redo steps unreachable, so they are dropped first.
    wiederholen_.clear();
    rueckgaengig_.push_back(std::move(schritt));
    // Removes the oldest steps from the front; with tiefe_ 0 no step is kept.
    while (rueckgaengig_.size() > tiefe_)
        rueckgaengig_.pop_front();
}

void Verlauf::leeren()
{
    rueckgaengig_.clear();
    wiederholen_.clear();
}

std::string Verlauf::naechstesRueckgaengig() const
{
    return rueckgaengig_.empty() ? std::string() : rueckgaengig_.back().name;
}

std::string Verlauf::naechstesWiederholen() const
{
    return wiederholen_.empty() ? std::string() : wiederholen_.back().name;
}

std::vector<std::string> Verlauf::rueckgaengigNamen() const
{
    std::vector<std::string> namen;
    namen.reserve(rueckgaengig_.size());
    for (auto it = rueckgaengig_.rbegin(); it != rueckgaengig_.rend(); ++it)
        namen.push_back(it->name);
    return namen;
}

const Schritt* Verlauf::rueckgaengig()
{
    if (rueckgaengig_.empty())
        return nullptr;
    // The pointer refers to the element now at the back of wiederholen_ and must not be kept past
    // the next change to this history.
    wiederholen_.push_back(std::move(rueckgaengig_.back()));
    rueckgaengig_.pop_back();
    return &wiederholen_.back();
}

const Schritt* Verlauf::wiederholen()
{
    if (wiederholen_.empty())
        return nullptr;
    // Mirror of rueckgaengig: the step returns to the undo stack and the pointer refers to its new
    // place there.
    rueckgaengig_.push_back(std::move(wiederholen_.back()));
    wiederholen_.pop_back();
    return &rueckgaengig_.back();
}

std::size_t Verlauf::speicher() const
{
    std::size_t summe = 0;
    // Counts both stacks: sizeof(Schritt) covers the inline part, the name's capacity and the
    // difference's heap bytes the rest; aenderung counts only through sizeof.
    for (const auto* stapel : {&rueckgaengig_, &wiederholen_})
        for (const Schritt& s : *stapel)
            summe += sizeof(Schritt) + s.name.capacity() + s.differenz.speicher();
    return summe;
}

}  // namespace brax
