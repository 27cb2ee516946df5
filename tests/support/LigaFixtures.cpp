/*
 * Builds the scratch installation that a TestSitzung runs on. Fills a session with a demo league
 * from the catalogue and pairing matrix of a build folder, and reports where two raw records first
 * differ.
 */
#include "LigaFixtures.h"

#include "demo/DemoLiga.h"
#include "schedule/Paarungsmatrix.h"
#include "systems/SystemKatalog.h"

#include <filesystem>

namespace brax::test {

namespace {
Ordner installation(const TempOrdner& t)
{
    Ordner o = Ordner::standard(t.pfad());
    for (const auto& p : {o.FilesPfad, o.HTMLPfad / "Vorlage", o.BerichtPfad})
        std::filesystem::create_directories(p);
    dateiSchreiben(o.HTMLPfad / "Vorlage" / "index.htm", "<html></html>");
    dateiSchreiben(o.HTMLPfad / "Vorlage" / "Style.css", "body {}");
    return o;
}
}  // namespace

// installation(ordner) runs while sitzung is being built; ordner and dialoge come before sitzung
// in the struct, so both exist by then.
TestSitzung::TestSitzung(Sitzung::Uhr uhr)
    : sitzung(installation(ordner), dialoge, std::move(uhr))
{
}

bool demoLigaAusInstallation(
    TestSitzung& t, const std::filesystem::path& buildOrdner, int teams, std::uint64_t seed, int saison, int system)
{
    const auto files = buildOrdner / "Files";
    // If either file fails to load, the function returns false before any league is generated.
    if (loadSystemCatalogue(files / "SplSystem.ssy", t.sitzung.katalog, t.dialoge) != KatalogStatus::Geladen)
        return false;
    const auto matrix = paarungsmatrixLesen(files / "Original.Par");
    if (!matrix)
        return false;
    demoLigaErzeugen(t.sitzung, {teams, seed, saison, system}, *matrix);
    return true;
}

std::string ersterUnterschied(const std::string& a, const std::string& b)
{
    // A size difference is reported first; records of equal size are then scanned, so "abc"
    // against "abd" gives "offset 2".
    if (a.size() != b.size())
        return "size " + std::to_string(a.size()) + " vs " + std::to_string(b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return "offset " + std::to_string(i);
    return {};
}

}  // namespace brax::test
