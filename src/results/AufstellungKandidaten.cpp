/*
 * Builds one side's candidate list for a fixture, turns it into what the line-up tab shows, and
 * turns the edited tab back into stored player ids. buildCandidateList either keeps a saved list
 * or reads the team's roster. showLineUp maps that list to list-box lines, a 0-based selection and
 * doubles-box lines. einzelAusAuswahl and doppelAusBoxen convert the edited selection and boxes
 * back into ids. Lists are indexed from 1 and end at the first 0 entry, while list-box rows are
 * 0-based and doubles boxes carry a leading blank line, so row r is liste[r + 1] and box line k is
 * liste[k].
 */
#include "results/AufstellungKandidaten.h"

#include "core/Dialoge.h"
#include "core/Ergebniscodes.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "results/Status.h"
#include "systems/SystemKatalog.h"

#include <algorithm>

namespace brax {

namespace {

bool gueltigerSpieler(int id)
{
    return id >= 1 && id <= kSpieler;
}
bool gueltigesTeam(int team)
{
    return team >= 1 && team <= kTeams;
}

// Returns the player's place in the team's roster, or nullptr for a team number out of range or a
// player not on that roster; kandidatenZeile needs it for the substitute marker.
const KaderPlatz* kaderPlatz(const LigaDaten& liga, int team, int spielerId)
{
    if (!gueltigesTeam(team))
        return nullptr;
    for (const KaderPlatz& platz : liga.Teams[static_cast<std::size_t>(team)].Kader)
        if (platz.SpielerId == spielerId)
            return &platz;
    return nullptr;
}

// Each flag equal to 1 appends its marker in table order, so a youth player who is also female
// gets " (JFG) (w)"; any other flag value adds nothing.
std::string merkmale(const SpielerEintrag& s)
{
    struct Merkmal {
        Flag SpielerEintrag::*flag;
        const char* text;
    };
    static constexpr Merkmal liste[] = {
        {&SpielerEintrag::JES, " (JES)"},
        {&SpielerEintrag::Jugend, " (JFG)"},
        {&SpielerEintrag::Sperrvermerk, " (SPV)"},
        {&SpielerEintrag::Reserve, " (RES)"},
        {&SpielerEintrag::SES, " (SES)"},
        {&SpielerEintrag::Weiblich, " (w)"},
        {&SpielerEintrag::WenigSpiele, " (WSp)"},
        {&SpielerEintrag::JuFo, " (JFö)"},
        {&SpielerEintrag::HES, " (HES)"},
    };
    std::string text;
    for (const Merkmal& m : liste)
        if (s.*m.flag == 1)
            text += m.text;
    return text;
}

// Maps a player id to his 0-based row, scanning from slot 1 up to the first empty slot. For a list
// 17, 42, 0 the id 42 gives 1; id 0 or an unlisted player gives -1, which callers either skip or,
// plus one, turn into the blank doubles line.
int zeileVon(const Kandidatenliste& liste, int spielerId)
{
    if (spielerId == 0)
        return -1;
    for (std::size_t i = 1; i <= liste.size() && liste[i] != 0; ++i)
        if (liste[i] == spielerId)
            return static_cast<int>(i) - 1;
    return -1;
}

}  // namespace

int seitenTeam(const PaarungEintrag& paarung, Seite seite)
{
    return seite == Seite::Heim ? paarung.Heim : paarung.Gast;
}

Kandidatenliste& gespeicherteKandidaten(PaarungEintrag& paarung, Seite seite)
{
    return seite == Seite::Heim ? paarung.KandidatenHeim : paarung.KandidatenGast;
}

const Kandidatenliste& gespeicherteKandidaten(const PaarungEintrag& paarung, Seite seite)
{
    return seite == Seite::Heim ? paarung.KandidatenHeim : paarung.KandidatenGast;
}

const Feld<Byte, 6>& gespeicherteEinzel(const PaarungEintrag& paarung, Seite seite)
{
    return seite == Seite::Heim ? paarung.EinzelHeim : paarung.EinzelGast;
}

const Doppelpaare& gespeicherteDoppel(const PaarungEintrag& paarung, Seite seite)
{
    return seite == Seite::Heim ? paarung.DoppelHeim : paarung.DoppelGast;
}

bool spielberechtigt(const SpielerEintrag& spieler, int half)
{
    if (spieler.VereinsWechsel > 0)
        return half == 1;
    if (spieler.VereinsWechsel < 0)
        return half == 2;
    return true;
}

std::vector<int> kandidaten(const Kandidatenliste& liste)
{
    std::vector<int> ids;
    for (const Byte id : liste) {
        if (id == 0)
            break;
        ids.push_back(id);
    }
    return ids;
}

Kandidatenliste buildCandidateList(Sitzung& sitzung, int half, int nummer, Seite seite)
{
    if (half < 1 || half > 2 || nummer < 1 || nummer > kPaarungen)
        return {};
    return buildCandidateList(sitzung, half,
        sitzung.liga().Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(nummer)], seite);
}

void aufstellungFuerSystemwechsel(PaarungEintrag& paarung)
{
    // Clearing slot 1 alone is enough, because buildCandidateList and showLineUp both test only
    // slot 1 to decide whether a stored list exists.
    gespeicherteKandidaten(paarung, Seite::Heim)[1] = gespeicherteKandidaten(paarung, Seite::Gast)[1] = 0;
    paarung.EinzelHeim[1] = paarung.EinzelGast[1] = 0;
}

Kandidatenliste buildCandidateList(Sitzung& sitzung, int half, const PaarungEintrag& f, Seite seite)
{
    Kandidatenliste liste{};
    const LigaDaten& liga = sitzung.liga();
    const Kandidatenliste& gespeichert = gespeicherteKandidaten(f, seite);
    // A saved list counts only when its first slot is set and the fixture's status is not
    // OhneErgebnis; otherwise the list is read from the roster.
    if (gespeichert[1] != 0 && f.Status != OhneErgebnis) {
        // A saved line-up keeps its players; the manager is only told.
        for (const int id : kandidaten(gespeichert)) {
            if (!gueltigerSpieler(id))
                continue;
            const SpielerEintrag& s = liga.Spieler[static_cast<std::size_t>(id)];
            // Ineligible players stay in the returned list and only trigger a warning, so the
            // saved line-up is not altered here.
            if (!spielberechtigt(s, half))
                sitzung.dialoge().warnung("Achtung ! Der Spieler " + s.Vorname.text() + " " + s.Nachname.text()
                                          + " ist nicht spielberechtigt !");
        }
        return gespeichert;
    }
    const int team = seitenTeam(f, seite);
    if (!gueltigesTeam(team))
        return liste;
    std::size_t n = 0;
    // Places without a valid player id or with an empty last name are skipped; eligible players
    // fill the list from slot 1 in roster order, leaving no gap before the terminating 0.
    for (const KaderPlatz& platz : liga.Teams[static_cast<std::size_t>(team)].Kader) {
        const int id = platz.SpielerId;
        if (!gueltigerSpieler(id) || liga.Spieler[static_cast<std::size_t>(id)].Nachname.leer())
            continue;
        if (spielberechtigt(liga.Spieler[static_cast<std::size_t>(id)], half))
            liste[++n] = platz.SpielerId;
    }
    return liste;
}

std::string aufstellungsName(const LigaDaten& liga, int spielerId)
{
    if (!gueltigerSpieler(spielerId))
        return {};
    return istKampflosSpieler(liga, spielerId) ? "KAMPFLOS" : spielerName(liga, spielerId);
}

std::string kandidatenZeile(const LigaDaten& liga, int team, int spielerId)
{
    if (!gueltigerSpieler(spielerId))
        return {};
    const SpielerEintrag& s = liga.Spieler[static_cast<std::size_t>(spielerId)];
    std::string zeile = s.Gesperrt == 1 ? "(X) " : "";
    zeile += aufstellungsName(liga, spielerId);
    const KaderPlatz* platz = kaderPlatz(liga, team, spielerId);
    // The position marker appears only for places with Ersatz 2 whose player is not JES. A blocked
    // substitute with an empty position and the youth flag shows as "(X) name (ERS) (JFG)".
    if (platz != nullptr && platz->Ersatz == 2 && s.JES != 1)
        zeile += " (" + (platz->Position.leer() ? std::string("ERS") : platz->Position.text()) + ")";
    return zeile + merkmale(s);
}

SeitenAnzeige showLineUp(const LigaDaten& liga, const PaarungEintrag& paarung, Seite seite,
    const Kandidatenliste& liste, const AktivesSystem& system)
{
    SeitenAnzeige anzeige;
    const int team = seitenTeam(paarung, seite);
    const std::vector<int> ids = kandidaten(liste);
    anzeige.doppelZeilen.push_back(" ");
    for (const int id : ids) {
        anzeige.zeilen.push_back(kandidatenZeile(liga, team, id));
        anzeige.doppelZeilen.push_back(aufstellungsName(liga, id));
    }

    // With no stored list the first candidates are preselected; for example, 8 candidates and a
    // home maximum of 6 select rows 0 to 5.
    if (gespeicherteKandidaten(paarung, seite)[1] == 0) {
        const int maxEinzel = seite == Seite::Heim ? system.MaxEinzelHeim : system.MaxEinzelGast;
        const int k = std::min(static_cast<int>(ids.size()), maxEinzel);
        for (int i = 0; i < k; ++i)
            anzeige.ausgewaehlt.push_back(i);
    } else {
        const Feld<Byte, 6>& einzel = gespeicherteEinzel(paarung, seite);
        // Otherwise each stored singles position up to AnzahlSpieler (capped at 6) is mapped back
        // to its row, and players no longer listed are dropped. Sorting and removing duplicates
        // keeps the selection ascending.
        for (std::size_t p = 1; p <= std::min<std::size_t>(system.AnzahlSpieler, 6); ++p) {
            const int zeile = zeileVon(liste, einzel[p]);
            if (zeile >= 0)
                anzeige.ausgewaehlt.push_back(zeile);
        }
        std::sort(anzeige.ausgewaehlt.begin(), anzeige.ausgewaehlt.end());
        anzeige.ausgewaehlt.erase(
            std::unique(anzeige.ausgewaehlt.begin(), anzeige.ausgewaehlt.end()), anzeige.ausgewaehlt.end());
    }

    const Doppelpaare& doppel = gespeicherteDoppel(paarung, seite);
    for (std::size_t d = 1; d <= std::min<std::size_t>(system.AnzahlDoppel, 3); ++d)
        for (std::size_t i = 1; i <= 2; ++i)
            anzeige.doppelWahl[d][i] = zeileVon(liste, doppel[d][i]) + 1;
    return anzeige;
}

Feld<Byte, 6> einzelAusAuswahl(const Kandidatenliste& liste, std::vector<int> ausgewaehlt, const AktivesSystem& system)
{
    Feld<Byte, 6> einzel{};
    const int anzahl = static_cast<int>(kandidaten(liste).size());
    // The selection is sorted, duplicates are removed and rows outside the candidate count are
    // dropped, so positions follow list order rather than click order.
    std::sort(ausgewaehlt.begin(), ausgewaehlt.end());
    ausgewaehlt.erase(std::unique(ausgewaehlt.begin(), ausgewaehlt.end()), ausgewaehlt.end());
    std::erase_if(ausgewaehlt, [&](int zeile) { return zeile < 0 || zeile >= anzahl; });
    const std::size_t positionen = std::min<std::size_t>(system.AnzahlSpieler, 6);
    for (std::size_t p = 1; p <= positionen && p <= ausgewaehlt.size(); ++p)
        einzel[p] = liste[static_cast<std::size_t>(ausgewaehlt[p - 1]) + 1];
    return einzel;
}

Doppelpaare doppelAusBoxen(const Kandidatenliste& liste, const Feld<Feld<int, 2>, 3>& boxen)
{
    Doppelpaare doppel{};
    const int anzahl = static_cast<int>(kandidaten(liste).size());
    for (std::size_t d = 1; d <= 3; ++d)
        for (std::size_t i = 1; i <= 2; ++i) {
            const int zeile = boxen[d][i];
            doppel[d][i] = zeile >= 1 && zeile <= anzahl ? liste[static_cast<std::size_t>(zeile)] : 0;
        }
    return doppel;
}

}  // namespace brax
