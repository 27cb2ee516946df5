/*
 * Builds a half's fixtures from a pairing matrix and the settings the two generation dialogs
 * collect, and supplies the previews, defaults and matrix lookups those dialogs use.
 * SpielplanErzeugen runs SpielplanVorbereiten (team count and the overwrite question) and then
 * SpielplanGenerieren. Inside one league edit, SpielplanGenerieren validates everything with
 * einstellungPruefen, deletes the half, lets an Erzeugung walk the matrix days to create the
 * entries, and then numbers them. Matrix slots map to team slots through reihenfolge, and match
 * day 1 is the derby's matrix day, so spieltagVorschau follows the same day cycle and home swaps
 * as Erzeugung::durchgang.
 */
#include "schedule/Spielplanerzeugung.h"

#include "core/Dialoge.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "schedule/Durchgang.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

namespace brax {

namespace {

// How a pairing already in the Hinrunde is handled in the Rückrunde; the two fixed modes come from
// the "for all" answers.
enum class Fragemodus { Fragen, ImmerTauschen, NieTauschen };

// Lowercase copy; the cast to unsigned char keeps std::tolower defined for bytes above 127.
std::string klein(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Position (matrix slot) of a team in the first T entries of the order, 0 if absent.
int positionVon(const SpielplanEinstellung& e, int teams, int team)
{
    for (int p = 1; p <= teams; ++p)
        if (e.reihenfolge[static_cast<std::size_t>(p - 1)] == team)
            return p;
    return 0;
}

// Only T entries are searched and each of the T teams must be among them, so passing means the
// first T entries are a permutation of 1..T.
bool reihenfolgeGueltig(const SpielplanEinstellung& e, int teams)
{
    for (int team = 1; team <= teams; ++team)
        if (positionVon(e, teams, team) == 0)
            return false;
    return true;
}

// 0, 0 means no derby; otherwise both must be distinct used team slots.
bool derbyGueltig(const SpielplanEinstellung& e, int teams)
{
    const auto [a, b] = e.derby;
    if (a == 0 && b == 0)
        return true;
    return a >= 1 && a <= teams && b >= 1 && b <= teams && a != b;
}

// The checks that must pass before anything is deleted.
bool einstellungPruefen(Sitzung& sitzung, const SpielplanEinstellung& e, int teams)
{
    Dialoge& dialoge = sitzung.dialoge();
    if (teams < 3) {
        dialoge.fehler("Sorry, aber es kann kein Spielplan für weniger als 3 Teams generiert werden !");
        return false;
    }
    if (!reihenfolgeGueltig(e, teams)) {
        dialoge.fehler("Die Reihenfolge der Teams ist ungültig.\rDer Plan kann nicht erstellt werden !");
        return false;
    }
    if (!derbyGueltig(e, teams)) {
        dialoge.fehler("Bitte wählen Sie 2 Vereine aus oder klicken auf \"Nein\" !");
        return false;
    }
    // The start value is checked only while the league numbers fixtures itself.
    if (sitzung.liga().SpielNummern == 1 && !startwertLesen(e.nummern.startwert)) {
        dialoge.fehler("Der Startwert ist keine korrekte Zahl !");
        return false;
    }
    if (e.doppelrunde && !doppelrundeMoeglich(teams)) {
        dialoge.fehler("Eine Doppelrunde ist nur bei weniger als 8 Spieltagen möglich.");
        return false;
    }
    // Checked whole, so that no slot beyond S, no missing pair and no 0 byte
    // can leave a wrong or half-made plan behind.
    if (const auto mangel = matrixMangel(e.matrix, matrixGroesse(teams))) {
        dialoge.fehler("Die Paarungsmatrix ist fehlerhaft:\r" + *mangel + "\rDer Plan kann nicht erstellt werden !");
        return false;
    }
    return true;
}

class Erzeugung {
public:
    // start_ falls back to 1 when the start value does not parse; after einstellungPruefen that
    // can only happen with SpielNummern off, where it is not used.
    Erzeugung(Sitzung& sitzung, LigaDaten& liga, const SpielplanEinstellung& e, int teams)
        : sitzung_(sitzung)
        , liga_(liga)
        , e_(e)
        , teams_(teams)
        , S_(matrixGroesse(teams))
        , R0_(startMatrixTag(e, teams))
        , start_(startwertLesen(e.nummern.startwert).value_or(1))
    {
    }

    // Lays out one pass of S - 1 match days numbered offset + 1 .. offset + S - 1. modus 0 is a
    // single round (the Rückrunde then checks the Hinrunde), 1 the first pass of a Doppelrunde, 2
    // its second pass with home and away exchanged. A bad matrix pairing is reported and ends the
    // pass, leaving the entries made so far.
    void durchgang(int offset, int modus)
    {
        int r = R0_;
        for (int d = 1; d <= S_ - 1; ++d) {
            for (int k = 1; k <= S_ / 2; ++k)
                if (!paarung(e_.matrix.paarung(S_, r, k), offset + d, modus))
                    return;
            // Cycles the matrix day through 1..S-1 starting at R0_: with S = 8 and R0_ = 5 the
            // days are 5, 6, 7, 1, 2, 3, 4.
            r = r % (S_ - 1) + 1;
        }
    }

private:
    bool paarung(MatrixPaarung mp, int spieltag, int modus)
    {
        auto [h, a] = mp;
        // The Rückrunde plays the matrix with home and away reversed.
        if (e_.half == 2)
            std::swap(h, a);
        if (h == 0 || a == 0 || h > S_ || a > S_) {
            sitzung_.dialoge().fehler("Es trat ein Fehler in der Matrix auf !\rDie Erstellung wurde abgebrochen.");
            return false;
        }
        // With an odd team count slot S holds no team, so its opponent simply gets no fixture that
        // day.
        if (teams_ % 2 == 1 && (h == S_ || a == S_))
            return true;
        int heim = team(h);
        int gast = team(a);
        // Second Doppelrunde pass: reversed relative to the first pass.
        if (modus == 2)
            std::swap(heim, gast);
        // Only a single-round Rückrunde looks at the Hinrunde; in a Doppelrunde the second pass
        // already reverses home rights.
        if (e_.half == 2 && modus == 0)
            heimrechtFragen(heim, gast);
        anlegen(heim, gast, spieltag);
        return true;
    }

    int team(int slot) const { return e_.reihenfolge[static_cast<std::size_t>(slot - 1)]; }

    void heimrechtFragen(int& heim, int& gast)
    {
        // Every Hinrunde entry with the same home and away team is considered; entries with Heim 0
        // are empty and skipped.
        for (const PaarungEintrag& p : liga_.Paarungen[1]) {
            if (p.Heim == 0 || p.Heim != heim || p.Gast != gast)
                continue;
            if (modus_ == Fragemodus::ImmerTauschen) {
                std::swap(heim, gast);
            } else if (modus_ == Fragemodus::Fragen) {
                const Antwort antwort = sitzung_.dialoge().frageJaNeinAlle(
                    "Die Paarung " + liga_.Teams[heim].Name.text() + "-" + liga_.Teams[gast].Name.text()
                    + " gibt es bereits in der Hinrunde.\rSoll das Heimrecht getauscht werden ?");
                // A "for all" answer fixes modus_ for every later pairing of this run, since one
                // Erzeugung object serves the whole generation.
                if (antwort == Antwort::JaFuerAlle)
                    modus_ = Fragemodus::ImmerTauschen;
                else if (antwort == Antwort::NeinFuerAlle)
                    modus_ = Fragemodus::NieTauschen;
                if (antwort == Antwort::Ja || antwort == Antwort::JaFuerAlle)
                    std::swap(heim, gast);
            }
        }
    }

    void anlegen(int heim, int gast, int spieltag)
    {
        // Incremented first, so entries fill slots 1, 2, 3 … of the half in creation order, and n_
        // is also the running number passed to spielNummerText.
        ++n_;
        PaarungEintrag& p = liga_.Paarungen[e_.half][n_];
        const TeamEintrag& heimTeam = liga_.Teams[heim];
        p.Heim = static_cast<Byte>(heim);
        p.Gast = static_cast<Byte>(gast);
        // The date is derived from the date picked for the match day together with the home team's
        // Spieltag; the kick-off time is the home team's.
        p.Datum.setzen(spieltagDatum(e_.spieltage[static_cast<std::size_t>(spieltag - 1)], heimTeam.Spieltag).text());
        p.Zeit = heimTeam.Zeit;
        p.Status = 3;
        if (liga_.SpielNummern == 1)
            p.SpielNr.setzen(spielNummerText(start_, e_.nummern.stellen, e_.nummern.multiplikator, n_));
        else
            p.SpielNr.leeren();
    }

    Sitzung& sitzung_;
    LigaDaten& liga_;
    const SpielplanEinstellung& e_;
    int teams_;
    int S_;
    int R0_;
    int start_;
    int n_ = 0;
    Fragemodus modus_ = Fragemodus::Fragen;
};

// Finds the matrix file for a name: first an exact match among matrixDateien, then one ignoring
// case, then the directory entry named exactly that match plus a 4-character suffix equal to
// ".par" in any case. Returns an empty path when a step finds nothing; a directory error ends the
// scan.
std::filesystem::path matrixPfad(const std::filesystem::path& ordner, const std::string& gesucht)
{
    const auto namen = matrixDateien(ordner);
    auto treffer = std::find(namen.begin(), namen.end(), gesucht);
    if (treffer == namen.end())
        treffer = std::find_if(
            namen.begin(), namen.end(), [&](const std::string& n) { return klein(n) == klein(gesucht); });
    if (treffer == namen.end())
        return {};
    std::error_code ec;
    for (std::filesystem::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
        const std::string datei = it->path().filename().string();
        if (datei.size() == treffer->size() + 4 && datei.compare(0, treffer->size(), *treffer) == 0
            && klein(datei.substr(treffer->size())) == ".par")
            return it->path();
    }
    return {};
}

}  // namespace

int teamAnzahl(const LigaDaten& liga)
{
    int t = 0;
    // Counts used slots from 1 up to the first empty name, at most kTeams; a team after a gap is
    // not counted.
    while (t < kTeams && !liga.Teams[t + 1].Name.leer())
        ++t;
    return t;
}

bool doppelrundeMoeglich(int teams)
{
    return spieltageJeDurchgang(teams) < 8;
}

int derbyMatrixTag(const Paarungsmatrix& matrix, int S, int slotA, int slotB)
{
    for (int r = 1; r <= S - 1; ++r) {
        for (int k = 1; k <= S / 2; ++k) {
            const MatrixPaarung p = matrix.paarung(S, r, k);
            if ((p.heim == slotA && p.gast == slotB) || (p.heim == slotB && p.gast == slotA))
                return r;
        }
    }
    return 0;
}

int startMatrixTag(const SpielplanEinstellung& einstellung, int teams)
{
    const int S = matrixGroesse(teams);
    const int a = positionVon(einstellung, teams, einstellung.derby[0]);
    const int b = positionVon(einstellung, teams, einstellung.derby[1]);
    // No derby, a derby team outside the first T order entries, or both on one slot starts on
    // matrix day 1; so does a pair the matrix never schedules.
    if (S == 0 || a == 0 || b == 0 || a == b)
        return 1;
    const int r = derbyMatrixTag(einstellung.matrix, S, a, b);
    return r == 0 ? 1 : r;
}

// Match days beyond D belong to the second pass of a "Doppelrunde": the same
// matrix days again, home and away exchanged, as the generation lays them out.
std::vector<VorschauPaarung> spieltagVorschau(const SpielplanEinstellung& einstellung, int teams, int n)
{
    std::vector<VorschauPaarung> liste;
    const int S = matrixGroesse(teams);
    if (teams < 3 || S == 0)
        return liste;
    const int D = S - 1;
    const int tage = einstellung.doppelrunde ? 2 * D : D;
    if (n < 1 || n > tage)
        return liste;
    const bool zweiterDurchgang = n > D;
    const int d = zweiterDurchgang ? n - D : n;
    // Same cycle as Erzeugung::durchgang: with D = 7 and start day 5, match day 4 gives (3 + 4) %
    // 7 + 1 = 1.
    const int r = (d - 1 + startMatrixTag(einstellung, teams) - 1) % D + 1;
    for (int k = 1; k <= S / 2; ++k) {
        auto [h, a] = einstellung.matrix.paarung(S, r, k);
        if (einstellung.half == 2)
            std::swap(h, a);
        // In the second Doppelrunde pass this swaps once more, as modus 2 does in the generation,
        // cancelling the Rückrunde swap in half 2.
        if (zweiterDurchgang)
            std::swap(h, a);
        // The range check also drops the empty slot S of an odd team count, matching the fixtures
        // the generation skips.
        if (h >= 1 && h <= teams && a >= 1 && a <= teams)
            liste.push_back({einstellung.reihenfolge[static_cast<std::size_t>(h - 1)],
                einstellung.reihenfolge[static_cast<std::size_t>(a - 1)]});
    }
    return liste;
}

Datum standardStartwoche(int saison, int half)
{
    return half == 2 ? Datum::ausTag(saison + 1, 1, 15) : Datum::ausTag(saison, 9, 15);
}

std::array<Datum, kSpieltageMax> standardSpieltage(Datum start, int saison)
{
    const Datum erster = Datum::ausTag(saison, 1, 1);
    const Datum letzter = Datum::ausTag(saison + 1, 12, 31);
    std::array<Datum, kSpieltageMax> tage{};
    for (int n = 1; n <= kSpieltageMax; ++n)
        tage[static_cast<std::size_t>(n - 1)] = std::clamp(start.nurTag().plusTage(7 * (n - 1)), erster, letzter);
    return tage;
}

std::optional<Paarungsmatrix> ligaMatrixLesen(Sitzung& sitzung)
{
    const auto pfad = matrixPfad(sitzung.ordner.FilesPfad, sitzung.liga().Paarungsmatrix.text());
    // No file of that name: both messages are shown and nothing is read.
    if (pfad.empty()) {
        sitzung.dialoge().fehler("Die Datei Matrixdatei konnte nicht geöffnet werden !");
        sitzung.dialoge().fehler("Der Plan kann nicht erstellt werden !");
        return std::nullopt;
    }
    auto matrix = paarungsmatrixLesen(pfad);
    if (!matrix)
        sitzung.dialoge().fehler("Die Datei Matrixdatei konnte nicht geöffnet werden !");
    return matrix;
}

std::optional<Paarungsmatrix> matrixWaehlen(Sitzung& sitzung, std::string_view name)
{
    // The name is stored before reading, so it stays in the league even when the file cannot be
    // read.
    sitzung.bearbeiten("Paarungsmatrix gewählt", Aenderung::von(Ligateil::Grunddaten),
        [&](LigaDaten& liga) { liga.Paarungsmatrix.setzen(name); });
    return ligaMatrixLesen(sitzung);
}

int matrixVorauswahl(const std::vector<std::string>& namen, const LigaDaten& liga)
{
    const auto treffer = std::find(namen.begin(), namen.end(), liga.Paarungsmatrix.text());
    return treffer == namen.end() ? 0 : static_cast<int>(treffer - namen.begin());
}

std::string derbyTeamName(const LigaDaten& liga, int team)
{
    const TeamEintrag& t = liga.Teams[team];
    return t.TeamNr <= 1 ? t.Name.text() : t.Name.text() + " " + teamNumeral(t.TeamNr, liga.Nummerierung);
}

int geplantePaarungen(const SpielplanEinstellung& einstellung, int teams)
{
    // Counts by running the preview for each match day, so byes and out-of-range matrix slots are
    // left out as in the generation.
    const int tage = spieltageJeDurchgang(teams) * (einstellung.doppelrunde ? 2 : 1);
    int anzahl = 0;
    for (int n = 1; n <= tage; ++n)
        anzahl += static_cast<int>(spieltagVorschau(einstellung, teams, n).size());
    return anzahl;
}

std::vector<std::string> MatrixDateienSuchen(Sitzung& sitzung)
{
    auto namen = matrixDateien(sitzung.ordner.FilesPfad);
    if (namen.empty())
        sitzung.dialoge().fehler("Es wurde keine Matrix gefunden ! Der Plan kann so nicht erstellt werden.");
    return namen;
}

bool GrundeinstellungUebernehmen(
    Sitzung& sitzung, SpielplanEinstellung& einstellung, bool mitDerby, std::string_view matrixName, bool& schliessen)
{
    schliessen = false;
    if (!mitDerby) {
        // Without a derby the picks are cleared, so startMatrixTag falls back to day 1.
        einstellung.derby = {0, 0};
    } else if (einstellung.derby[0] == 0 || einstellung.derby[1] == 0 || einstellung.derby[0] == einstellung.derby[1]) {
        sitzung.dialoge().fehler("Bitte wählen Sie 2 Vereine aus oder klicken auf \"Nein\" !");
        return false;
    }
    if (sitzung.liga().SpielNummern == 1 && !startwertLesen(einstellung.nummern.startwert)) {
        sitzung.dialoge().fehler("Der Startwert ist keine korrekte Zahl !");
        return false;
    }
    auto matrix = matrixWaehlen(sitzung, matrixName);
    if (!matrix) {
        // Only a failed matrix read asks the dialog to close; refused input keeps it open.
        schliessen = true;
        return false;
    }
    einstellung.matrix = *matrix;
    return true;
}

bool SpielplanVorbereiten(Sitzung& sitzung, int half)
{
    if (teamAnzahl(sitzung.liga()) < 3) {
        sitzung.dialoge().fehler("Sorry, aber es kann kein Spielplan für weniger als 3 Teams generiert werden !");
        return false;
    }
    // The warning is asked only when the half already has fixtures.
    return !hatPaarungen(sitzung.liga(), half)
           || sitzung.dialoge().frageJaNein("Achtung alles bisherigen Spiele der " + std::string(rundenName(half))
                                            + " werden gelöscht !\rTrotzdem weiter ??");
}

bool SpielplanGenerieren(Sitzung& sitzung, const SpielplanEinstellung& einstellung)
{
    return sitzung.bearbeiten("Spielplan " + std::string(rundenName(einstellung.half)) + " erzeugt",
        Aenderung{Ligateil::Paarungen, 0, 0, einstellung.half}, [&](LigaDaten& liga) -> bool {
            const int half = einstellung.half;
            // Any other half is refused before anything is checked or deleted.
            if (half != 1 && half != 2)
                return false;
            const int teams = teamAnzahl(liga);
            if (!einstellungPruefen(sitzung, einstellung, teams))
                return false;

            // Deleting only after einstellungPruefen keeps the old plan when a check fails.
            AllePaarungenLoeschen(sitzung, half);
            Erzeugung erzeugung(sitzung, liga, einstellung, teams);
            if (einstellung.doppelrunde) {
                erzeugung.durchgang(0, 1);
                // The second pass starts after the first pass's match days and reverses home
                // rights.
                erzeugung.durchgang(spieltageJeDurchgang(teams), 2);
            } else {
                erzeugung.durchgang(0, 0);
            }
            // Every entry of the half gets the league's game system, including slots the
            // generation did not fill.
            for (PaarungEintrag& p : liga.Paarungen[half])
                p.System = liga.SpielSystem;

            if (liga.SpielNummern == 1)
                SpielplanNummerieren(sitzung, half, einstellung.nummern);
            else
                PaarungenNeuNumerieren(sitzung, half);
            // PaarungenJeRunde is taken from the Hinrunde only, after numbering.
            if (half == 1)
                liga.PaarungenJeRunde = static_cast<Byte>(hoechstePaarung(liga, 1));
            return true;
        });
}

bool SpielplanErzeugen(Sitzung& sitzung, const SpielplanEinstellung& einstellung)
{
    return SpielplanVorbereiten(sitzung, einstellung.half) && SpielplanGenerieren(sitzung, einstellung);
}

}  // namespace brax
