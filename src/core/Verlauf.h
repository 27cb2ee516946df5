#pragma once

#include "core/Aenderung.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <vector>

namespace brax {

// The bytes one edit changed in the record: for each changed range its offset
// and the bytes before and after. Undo writes the old bytes back, redo the new.
class Bytedifferenz {
public:
    // The ranges where `vorher` and `nachher` (both the same size) differ.
    static Bytedifferenz zwischen(std::span<const std::byte> vorher, std::span<const std::byte> nachher);

    bool leer() const { return abschnitte_.empty(); }
    // Heap bytes this difference holds.
    std::size_t speicher() const;

    void rueckgaengig(std::span<std::byte> record) const { anwenden(record, false); }
    void wiederholen(std::span<std::byte> record) const { anwenden(record, true); }

private:
    struct Abschnitt {
        std::uint32_t offset;
        std::uint32_t laenge;
        std::uint32_t daten;  // position of the old bytes in daten_; the new ones follow
    };
    void anwenden(std::span<std::byte> record, bool neu) const;

    std::vector<Abschnitt> abschnitte_;
    std::vector<std::byte> daten_;
};

// One named edit as the undo list shows it.
struct Schritt {
    std::string name;
    Aenderung aenderung;
    Bytedifferenz differenz;
};

// Undo and redo stacks of named edits; the oldest undo step goes when the
// stack is full. A new step clears the redo stack.
class Verlauf {
public:
    explicit Verlauf(std::size_t tiefe)
        : tiefe_(tiefe)
    {
    }

    void hinzufuegen(Schritt schritt);
    void leeren();

    bool kannRueckgaengig() const { return !rueckgaengig_.empty(); }
    bool kannWiederholen() const { return !wiederholen_.empty(); }
    // Name of the step undo / redo would take; empty when there is none.
    std::string naechstesRueckgaengig() const;
    std::string naechstesWiederholen() const;
    // The names, most recent first.
    std::vector<std::string> rueckgaengigNamen() const;

    // Moves the most recent step to the other stack and gives it; the
    // caller applies its difference. Null when the stack is empty.
    const Schritt* rueckgaengig();
    const Schritt* wiederholen();

    std::size_t anzahl() const { return rueckgaengig_.size(); }
    std::size_t speicher() const;

private:
    std::size_t tiefe_;
    std::deque<Schritt> rueckgaengig_;
    std::deque<Schritt> wiederholen_;
};

}  // namespace brax
