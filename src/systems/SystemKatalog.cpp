/*
 * Loads the binary system catalogue and derives the lists and choices the system screens use.
 * loadSystemCatalogue fills SystemKatalog straight from file bytes. systemDisplayList turns the
 * used entries into display text paired with system numbers. listenPosition,
 * systemFuerPaarungErlaubt, systemVorauswahl and variableSystemeSpeichern work on such a list,
 * mapping positions back to catalogue numbers.
 */
#include "systems/SystemKatalog.h"

#include "core/Dialoge.h"
#include "core/LigaDaten.h"
#include "core/Paarungsstatus.h"
#include "core/Sitzung.h"

#include <algorithm>
#include <fstream>

namespace brax {

namespace {

// Only whole entries count: a cut entry would be a system without its games.
void unvollstaendigeEintraegeLeeren(SystemKatalog& katalog, std::size_t gelesen)
{
    // Example: bytes for two and a half entries give ganze 2, so entries 3 onward are reset while
    // 1 and 2 keep what was read.
    const std::size_t ganze = gelesen / sizeof(SystemEintrag);
    for (std::size_t nr = ganze + 1; nr <= katalog.Eintraege.size(); ++nr)
        katalog.Eintraege[nr] = SystemEintrag{};
}

}  // namespace

KatalogStatus loadSystemCatalogue(const std::filesystem::path& datei, SystemKatalog& katalog, Dialoge& dialoge)
{
    // Resetting first means every failure path leaves unread entries empty rather than holding
    // older contents.
    katalog = SystemKatalog{};
    std::error_code ec;
    // With an error_code, a check that itself fails also counts as a missing file.
    if (!std::filesystem::exists(datei, ec)) {
        dialoge.fehler("Die Spielsystemedatei konnte nicht gefunden werden !");
        dialoge.information("Das Programm wird wieder beendet.");
        return KatalogStatus::Fehlt;
    }

    std::ifstream ein(datei, std::ios::binary);
    std::size_t gelesen = 0;
    if (ein) {
        // Raw bytes go straight into the struct, so its layout has to match the file byte for
        // byte; a stream that did not open leaves gelesen 0 and every entry cleared.
        ein.read(reinterpret_cast<char*>(&katalog), kKatalogGroesse);
        gelesen = static_cast<std::size_t>(ein.gcount());
    }
    if (gelesen < kKatalogGroesse) {
        unvollstaendigeEintraegeLeeren(katalog, gelesen);
        dialoge.fehler("!! FEHLER BEIM LADEN DER SPIELSYSTEME DATEI !!");
        return KatalogStatus::Lesefehler;
    }
    return KatalogStatus::Geladen;
}

KatalogStatus loadSystemCatalogue(Sitzung& sitzung)
{
    return loadSystemCatalogue(
        sitzung.ordner.ProgrammPfad / "Files" / "SplSystem.ssy", sitzung.katalog, sitzung.dialoge());
}

std::vector<SystemListenEintrag> systemDisplayList(
    const SystemKatalog& katalog, const LigaDaten& liga, bool onlyAllowed)
{
    std::vector<SystemListenEintrag> liste;
    for (std::size_t nr = 1; nr <= katalog.Eintraege.size(); ++nr) {
        const SystemEintrag& eintrag = katalog.Eintraege[nr];
        // An empty name marks a free slot.
        if (eintrag.Name.leer())
            continue;
        if (onlyAllowed && liga.VarSysteme[nr] != 1)
            continue;
        liste.push_back({eintrag.Name.text() + " (" + eintrag.Kurzform.text() + ")", static_cast<int>(nr)});
    }
    return liste;
}

std::size_t listenPosition(const std::vector<SystemListenEintrag>& liste, int nummer)
{
    for (std::size_t pos = 0; pos < liste.size(); ++pos)
        if (liste[pos].nummer == nummer)
            return pos;
    // 0 is also the position of the first entry, so callers cannot tell a missing number from the
    // first one.
    return 0;
}

bool systemFuerPaarungErlaubt(const SystemKatalog& katalog, const LigaDaten& liga, int nummer)
{
    const auto liste = systemDisplayList(katalog, liga, true);
    // Outside variable mode no system counts as allowed for a fixture.
    return liga.SystemVariabel != 0
           && std::any_of(liste.begin(), liste.end(), [&](const SystemListenEintrag& e) { return e.nummer == nummer; });
}

int systemVorauswahl(
    const LigaDaten& liga, const PaarungEintrag& paarung, const std::vector<SystemListenEintrag>& liste)
{
    if (liste.empty())
        return 0;
    const bool ohneSpiele = paarung.Status == OhneErgebnis || paarung.Status == Meldekopf;
    // Example: a fixture on system 4 with a result wants 4; with status OhneErgebnis or Meldekopf,
    // or System 0, it wants the league's SpielSystem.
    const int gewuenscht = ohneSpiele || paarung.System == 0 ? liga.SpielSystem : paarung.System;
    const bool gelistet
        = std::any_of(liste.begin(), liste.end(), [&](const SystemListenEintrag& e) { return e.nummer == gewuenscht; });
    return gelistet ? gewuenscht : liste.front().nummer;
}

void variableSystemeSpeichern(LigaDaten& liga, const std::vector<SystemListenEintrag>& liste,
    const std::vector<bool>& angehakt, std::size_t masterPosition)
{
    // Every flag is cleared first, so numbers missing from the list end up not allowed.
    for (Flag& flag : liga.VarSysteme)
        flag = 0;
    for (std::size_t pos = 0; pos < liste.size(); ++pos) {
        const int nummer = liste[pos].nummer;
        if (nummer < 1 || nummer > static_cast<int>(liga.VarSysteme.size()))
            continue;
        // Example: numbers {1,3,7}, ticks {false,true,false}, master position 2 set flags 3 and 7
        // and SpielSystem 7; a master position past the list leaves SpielSystem unchanged.
        const bool erlaubt = pos == masterPosition || (pos < angehakt.size() && angehakt[pos]);
        liga.VarSysteme[static_cast<std::size_t>(nummer)] = erlaubt ? 1 : 0;
    }
    if (masterPosition < liste.size())
        liga.SpielSystem = static_cast<Byte>(liste[masterPosition].nummer);
}

}  // namespace brax
