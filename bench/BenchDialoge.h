/*
 * Shows nothing: errors are only counted in fehlerAnzahl, warnings and information are dropped,
 * and every question gets the one answer fixed at construction (yes or no).
 */
#pragma once

#include "core/Dialoge.h"

namespace brax {

// Dialogs for benchmarks: silent, every question answered the same way.
class BenchDialoge : public Dialoge {
public:
    explicit BenchDialoge(bool ja = false)
        : ja_(ja)
    {
    }
    void fehler(std::string_view) override { ++fehlerAnzahl; }
    void warnung(std::string_view) override { }
    void information(std::string_view) override { }
    bool frageJaNein(std::string_view) override { return ja_; }
    bool frageOkAbbrechen(std::string_view) override { return ja_; }
    Antwort frageJaNeinAbbrechen(std::string_view) override { return ja_ ? Antwort::Ja : Antwort::Nein; }
    Antwort frageJaNeinAlle(std::string_view) override { return ja_ ? Antwort::Ja : Antwort::Nein; }

    // Read after a run to tell whether any error was reported.
    int fehlerAnzahl = 0;

private:
    bool ja_;
};

}  // namespace brax
