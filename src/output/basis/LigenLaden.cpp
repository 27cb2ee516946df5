/*
 * Loads each given league file into a Sitzung of its own, sharing the open session's folder,
 * dialogs, clock and catalog. This lets documents over several leagues be produced without
 * touching the open document.
 */
#include "output/basis/LigenLaden.h"

#include "core/Dialoge.h"
#include "core/LigaDatei.h"
#include "stats/Statistik.h"

namespace brax {

namespace fs = std::filesystem;

std::string GeladeneLiga::titel() const
{
    const std::string name = liga().Liga.text();
    // A league with an empty name falls back to the short name derived from the file path.
    return name.empty() ? kurznameAusPfad(datei) : name;
}

std::vector<GeladeneLiga> ligenLaden(Sitzung& sitzung, const std::vector<fs::path>& dateien,
    const std::function<void(int position, int maximum)>& fortschritt)
{
    std::vector<GeladeneLiga> ligen;
    const int anzahl = static_cast<int>(dateien.size());
    for (int i = 0; i < anzahl; ++i) {
        if (fortschritt)
            fortschritt(i + 1, anzahl);
        const fs::path& datei = dateien[static_cast<std::size_t>(i)];
        // Older formats are not converted here: that would ask its own questions per league.
        const auto record = ligaRecordLesen(datei);
        // A failed read and a record with Saison 0 are both reported and skipped. The result can
        // therefore be shorter than dateien, and its positions need not match the file indices.
        if (!record || record->Saison == 0) {
            sitzung.dialoge().fehler(
                "!! FEHLER BEIM LADEN DER DATEI " + datei.string() + "!!\rMöglichweise ist dies eine alte Version.");
            continue;
        }
        auto eigene
            = std::make_unique<Sitzung>(sitzung.ordner, sitzung.dialoge(), [&sitzung] { return sitzung.jetzt(); });
        eigene->katalog = sitzung.katalog;
        eigene->dokument().neuBeginnen([&](LigaDaten& liga) {
            liga = *record;
            liga.Kurzname.setzen(kurznameAusPfad(datei));
            // The record is copied first, then the short name from the path overrides its own, and
            // nachDemLaden runs on the finished data.
            nachDemLaden(liga);
        });
        // The statistics start only after the league data is in place.
        statistikStarten(*eigene);
        eigene->dokument().LigaPfad = datei;
        eigene->dokument().LigaDateiName = datei.filename().string();
        ligen.push_back({datei, std::move(eigene)});
    }
    return ligen;
}

}  // namespace brax
