/*
 * Gathers List B, the players of the other league files in the data folder, and turns a picked
 * entry back into dialog fields. listeBAufbauen lists the folder, reads each league record with
 * ligaRecordLesen and lets spielerAufnehmen add one entry per usable roster place. It then orders
 * the entries by display text and keeps the names of the leagues it read for the help text.
 * angabenAusListeB later maps one entry to SpielerAngaben, so the current league itself is only
 * read here.
 */
#include "teams/ListeB.h"

#include "core/LigaDatei.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "core/Text.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace brax {

namespace fs = std::filesystem;

namespace {

// Only the extension is tested; whether the file really holds a league is decided later by
// ligaRecordLesen.
bool istLigaDatei(const fs::path& pfad)
{
    return endetAuf(pfad.extension().string(), ".lga");
}

// Takes every team with a name and each roster place of it; a player listed on two places of that
// file gives two entries.
void spielerAufnehmen(const LigaDaten& fremd, bool gebDatenBeide, ListeB& liste)
{
    for (int t = 1; t <= kTeams; ++t) {
        const TeamEintrag& team = fremd.Teams[t];
        if (team.Name.leer())
            continue;
        for (int s = 1; s <= kKaderPlaetze; ++s) {
            const KaderPlatz& k = team.Kader[s];
            // Ids outside 1..kSpieler are skipped before the Spieler table is indexed.
            if (k.SpielerId == 0 || k.SpielerId > kSpieler)
                continue;
            const SpielerEintrag& sp = fremd.Spieler[k.SpielerId];
            // Vereinswechsel gives the copy made for the new team a negative VereinsWechsel (-old
            // id), so only the original record of a changed player is listed; the walkover
            // pseudo-player is left out too.
            if (sp.Nachname.leer() || sp.VereinsWechsel < 0 || sp.Nachname.roh() == "Kampflos")
                continue;
            ListeBEintrag e;
            e.spieler = sp;
            // The birth date is kept only when both leagues require birth dates.
            if (!gebDatenBeide)
                e.spieler.GebDatum.leeren();
            e.platz = s;
            e.teamNr = team.TeamNr;
            e.position = k.Position.text();
            // For team number 1 no numeral is added, e.g. "Meier, Jan (TSV)"; higher numbers add a
            // space and teamNumeral.
            e.text = sp.Nachname.text() + ", " + sp.Vorname.text() + " (" + team.Name.text();
            if (team.TeamNr > 1)
                e.text += " " + teamNumeral(team.TeamNr, fremd.Nummerierung);
            e.text += ")";
            liste.eintraege.push_back(std::move(e));
        }
    }
}

}  // namespace

ListeB listeBAufbauen(const Sitzung& sitzung)
{
    ListeB liste;
    const LigaDaten& liga = sitzung.liga();
    std::error_code ec;
    std::vector<fs::path> dateien;
    // With the error_code a missing or unreadable folder gives an empty list instead of an
    // exception; the current league's own file is recognised by its stem equal to Kurzname.
    for (const auto& eintrag : fs::directory_iterator(sitzung.ordner.FilesPfad, ec))
        if (eintrag.is_regular_file(ec) && istLigaDatei(eintrag.path())
            && eintrag.path().stem().string() != liga.Kurzname.text())
            dateien.push_back(eintrag.path());
    // Sorting the paths fixes the reading order, so entries with equal text stay in file order
    // through the stable_sort below, and ligen is alphabetical.
    std::sort(dateien.begin(), dateien.end());
    for (const auto& pfad : dateien) {
        const auto fremd = ligaRecordLesen(pfad);
        // An unreadable file or one with Saison 0 adds neither players nor a line in ligen.
        if (!fremd || fremd->Saison == 0)
            continue;
        spielerAufnehmen(*fremd, liga.GebDatPflicht == 1 && fremd->GebDatPflicht == 1, liste);
        liste.ligen.push_back(pfad.stem().string());
    }
    std::stable_sort(
        liste.eintraege.begin(), liste.eintraege.end(), [](const auto& a, const auto& b) { return a.text < b.text; });
    return liste;
}

std::string listeBHilfe(const ListeB& liste)
{
    std::string text = "Über diese Option können sie Spielerdaten aus einer anderen Staffel übernehmen.\r"
                       "Folgende Staffeln wurden erfolgreich eingelesen :";
    // One "\r- name" line per league read; with none only the two fixed sentences remain.
    for (const auto& liga : liste.ligen)
        text += "\r- " + liga;
    return text;
}

SpielerAngaben angabenAusListeB(const LigaDaten& liga, const ListeBEintrag& e)
{
    SpielerAngaben a;
    const SpielerEintrag& s = e.spieler;
    a.vorname = s.Vorname.text();
    a.nachname = s.Nachname.text();
    a.gebDatum = s.GebDatum.text();
    a.spielerNr = s.SpielerNr.text();
    // Without a Position text the fallback is numeral and place, e.g. place 6 of a team whose
    // numeral is III gives "III/6"; the numeral uses the current league's Nummerierung.
    a.ersatzPosition
        = !e.position.empty() ? e.position : teamNumeral(e.teamNr, liga.Nummerierung) + "/" + std::to_string(e.platz);
    a.sperrvermerk = s.Sperrvermerk;
    a.jugend = s.Jugend;
    a.jes = s.JES;
    a.reserve = s.Reserve;
    a.ses = s.SES;
    a.weiblich = s.Weiblich;
    return a;
}

}  // namespace brax
