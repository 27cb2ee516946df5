/*
 * Implements the einzel, doppel and teamcheck commands. Each one checks its options first. The
 * ranking commands load through statistikLaden and compute with Statistik, then print blocks of
 * players or pairs as JSON. teamcheck loads through ligaLaden and prints the lines of
 * teamcheckBericht.
 */
#include "cli/BefehleListe.h"
#include "cli/Json.h"
#include "cli/Umgebung.h"
#include "stats/DoppelRanglisten.h"
#include "stats/Ranglisten.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"
#include "teams/Teamcheck.h"
#include "teams/TeamcheckBericht.h"

#include <ostream>

namespace brax {

namespace {

// Writes the given values under one key, each converted to int.
template <class Werte>
void zahlenListe(Json& j, std::string_view name, const Werte& werte)
{
    j.schluessel(name).listeAnfang();
    for (const auto w : werte)
        j.wert(static_cast<int>(w));
    j.listeEnde();
}

std::optional<EinzelVariante> varianteLesen(const std::string* text)
{
    // Without --variant the grouped ranking is used, and an unknown name gives nothing, which
    // rejects the call.
    if (!text || *text == "group")
        return EinzelVariante::Paarkreuz;
    if (*text == "nogroup")
        return EinzelVariante::OhnePaarkreuz;
    if (*text == "quotient")
        return EinzelVariante::Quotient;
    return std::nullopt;
}

void doppelBlock(Json& j, const Statistik& stat, int nummer)
{
    j.objektAnfang().feld("number", nummer).schluessel("pairs").listeAnfang();
    // Ranks are walked from 1 until a 0 entry or rank 350. Each rank's value is an index into
    // DoppelPaar.
    for (int rang = 1; rang <= 350 && stat.DoppelRang[rang] != 0; ++rang) {
        const DoppelPaarEintrag& p = stat.DoppelPaar[stat.DoppelRang[rang]];
        j.objektAnfang().feld("SpielerA", int{p.SpielerA}).feld("SpielerB", int{p.SpielerB}).feld("Team", int{p.Team});
        zahlenListe(j, "Siege", p.Siege);
        zahlenListe(j, "Niederlagen", p.Niederlagen);
        zahlenListe(j, "Einsaetze", p.Einsaetze);
        j.objektEnde();
    }
    j.listeEnde().objektEnde();
}

}  // namespace

int befehlEinzel(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    std::optional<long long> half, minimum;
    const auto variante = varianteLesen(aufruf.option("--variant"));
    if (aufruf.argumente.size() != 1 || !variante || !ganzzahlOption(aufruf, "--half", 0, 2, half)
        || !ganzzahlOption(aufruf, "--min", 0, 255, minimum))
        return kFalscherAufruf;
    Umgebung umgebung(aufruf, fehlerAus);
    if (!umgebung.statistikLaden(aufruf, aufruf.argumente[0]))
        return kFehler;
    Statistik stat(umgebung.sitzung);
    std::optional<int> vorgabe;
    if (minimum)
        vorgabe = static_cast<int>(*minimum);
    const auto bloecke
        = einzelRangliste(stat, umgebung.sitzung, *variante, halbserie(static_cast<int>(half.value_or(0))), vorgabe);

    Json j;
    j.objektAnfang().schluessel("blocks").listeAnfang();
    for (const EinzelBlock& block : bloecke) {
        j.objektAnfang().feld("group", block.gruppe).feld("caption", block.titel).schluessel("players").listeAnfang();
        for (int id : block.spieler) {
            const SpielerBilanzEintrag& b = stat.SpielerBilanz[static_cast<std::size_t>(id)];
            j.objektAnfang().feld("player", id);
            zahlenListe(j, "Einsaetze", b.Einsaetze);
            zahlenListe(j, "Siege", b.Siege);
            zahlenListe(j, "Niederlagen", b.Niederlagen);
            j.feld("Quotient", b.Quotient).objektEnde();
        }
        j.listeEnde().objektEnde();
    }
    j.listeEnde().objektEnde();
    aus << j.text() << '\n';
    return kErfolg;
}

int befehlDoppel(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    std::optional<long long> half, minimum, nummer;
    if (aufruf.argumente.size() != 1 || !ganzzahlOption(aufruf, "--half", 0, 2, half)
        || !ganzzahlOption(aufruf, "--min", 0, 255, minimum) || !ganzzahlOption(aufruf, "--number", 0, 3, nummer))
        return kFalscherAufruf;
    Umgebung umgebung(aufruf, fehlerAus);
    if (!umgebung.statistikLaden(aufruf, aufruf.argumente[0]))
        return kFehler;
    Sitzung& sitzung = umgebung.sitzung;
    const Halbserie teil = halbserie(static_cast<int>(half.value_or(0)));
    // Without --min, the minimum comes from doppelMinimum for the chosen half.
    const int mindest = static_cast<int>(minimum.value_or(doppelMinimum(sitzung.liga(), teil)));
    Statistik stat(sitzung);
    // The balances are built once, and each rankDoubles call below reuses them for its own list
    // number.
    stat.buildDoublesBalances(teil, 0, false, std::nullopt);

    std::vector<int> nummern;
    // --number gives a single block. Without it, one block is made for each list that
    // doppelRanglisten offers for the active AnzahlDoppel.
    if (nummer) {
        nummern.push_back(static_cast<int>(*nummer));
    } else {
        for (const DoppelRanglistenArt& art : doppelRanglisten(sitzung.aktiv.AnzahlDoppel))
            nummern.push_back(art.nummer);
    }
    Json j;
    j.objektAnfang().schluessel("blocks").listeAnfang();
    for (int k : nummern) {
        stat.rankDoubles(mindest, k);
        doppelBlock(j, stat, k);
    }
    j.listeEnde().objektEnde();
    aus << j.text() << '\n';
    return kErfolg;
}

int befehlTeamcheck(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    std::optional<long long> half, stamm, ersatz;
    if (aufruf.argumente.size() != 1 || !ganzzahlOption(aufruf, "--half", 1, 2, half) || !half
        || !ganzzahlOption(aufruf, "--min-stamm", 1, 5, stamm) || !ganzzahlOption(aufruf, "--min-ersatz", 1, 5, ersatz))
        return kFalscherAufruf;
    Umgebung umgebung(aufruf, fehlerAus);
    if (!umgebung.ligaLaden(aufruf, aufruf.argumente[0]))
        return kFehler;
    // The league's stored settings are the base, and only the options given override them.
    TeamcheckEinstellung einstellung = TeamcheckEinstellung::lesen(umgebung.sitzung.liga());
    // The command-line values count from 1 and the settings from 0: --half 2 gives runde 1, and
    // --min-stamm 3 gives minStamm 2.
    einstellung.runde = static_cast<int>(*half) - 1;
    if (stamm)
        einstellung.minStamm = static_cast<int>(*stamm) - 1;
    if (ersatz)
        einstellung.minErsatz = static_cast<int>(*ersatz) - 1;
    for (const std::string& zeile : teamcheckBericht(umgebung.sitzung, einstellung))
        aus << zeile << '\n';
    return kErfolg;
}

}  // namespace brax
