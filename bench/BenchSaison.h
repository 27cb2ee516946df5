#pragma once

#include "BenchDialoge.h"
#include "BenchLiga.h"
#include "core/Belegung.h"
#include "core/Sitzung.h"
#include "demo/DemoLiga.h"
#include "results/SpieldatenBericht.h"
#include "schedule/Paarungsmatrix.h"
#include "systems/SystemKatalog.h"
#include "teams/Spieler.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace brax {

// A full 16-team season of the demo league, every fixture played and a
// report on each, the rosters filled up with reserves until no player record a
// roster can point at is left (255), in a scratch folder that goes with it.
// Needs the build's Files folder (BRAX_BUILD_DIR).
struct BenchSaison {
    std::filesystem::path ordner;
    BenchDialoge dialoge{true};
    Sitzung sitzung;

    // `muster` names the scratch folder: "brax-site-XXXXXX".
    explicit BenchSaison(const std::string& muster)
        : ordner(erzeugeOrdner(muster))
        , sitzung(Ordner::standard(ordner), dialoge)
    {
        const std::filesystem::path files = std::filesystem::path(BRAX_BUILD_DIR) / "Files";
        loadSystemCatalogue(files / "SplSystem.ssy", sitzung.katalog, dialoge);
        ligaEinrichten(sitzung).Kurzname.setzen("Bench");
        demoLigaErzeugen(sitzung, {16, 5, 2026, 1}, *paarungsmatrixLesen(files / "Original.Par"));
        reservenAuffuellen();
        const LigaDaten& liga = sitzung.liga();
        for (int h = 1; h <= 2; ++h)
            for (int m = 1; m <= kPaarungen; ++m)
                if (liga.Paarungen[h][m].Heim != 0)
                    saveReport(sitzung, h, m, {"Spannendes Spiel bis zum letzten Satz.", "Beide Teams fair."});
    }
    ~BenchSaison() { std::filesystem::remove_all(ordner); }

    BenchSaison(const BenchSaison&) = delete;
    BenchSaison& operator=(const BenchSaison&) = delete;

private:
    void reservenAuffuellen()
    {
        for (int n = 1; freierSpieler(sitzung.liga()) != 0; ++n) {
            SpielerAngaben reserve;
            reserve.vorname = "Reserve";
            reserve.nachname = "Spieler " + std::to_string(n);
            reserve.gebDatum = "01.01.1990";
            if (!SpielerHinzufuegen(sitzung, 1 + n % 16, reserve).gespeichert)
                break;
        }
    }

    static std::filesystem::path erzeugeOrdner(const std::string& muster)
    {
        std::string pfad = (std::filesystem::temp_directory_path() / muster).string();
        return mkdtemp(pfad.data());
    }
};

}  // namespace brax
