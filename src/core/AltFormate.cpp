/*
 * Describes the older league-file formats: the size test and record geometry of each, and, for the
 * three newest, the byte runs that carry their fields into the current element types and
 * LigaDaten. All tables are constexpr, and static_asserts prove at compile time that every run
 * fits both sides and that each row's geometry adds up. alteFormate hands the table out in trying
 * order, and copyRanges applies one span of runs to one element.
 */
#include "core/AltFormate.h"

#include "core/LigaDaten.h"

#include <array>
#include <cassert>
#include <cstring>

namespace brax {

namespace {

// Offset and length of the current fields A to B of T, both included.
#define VON_BIS(T, A, B) offsetof(T, A), (offsetof(T, B) + sizeof(T::B) - offsetof(T, A))

// Old base data starts where the current Staffelleiter field does, so an old base offset is the
// current LigaDaten offset minus this.
constexpr std::size_t kBasisNeu = offsetof(LigaDaten, Staffelleiter);

// The old base data is laid out as the current one from Staffelleiter on.
constexpr Bereich basis(std::size_t neu, std::size_t laenge, std::size_t anzahl = 1, std::size_t schritt = 0)
{
    // The stride is the same on both sides, and VON_BIS fills neu and laenge. Example: a field 40
    // bytes past Staffelleiter in LigaDaten is read from byte 40 of the old base data.
    return {neu - kBasisNeu, neu, laenge, anzahl, schritt, schritt};
}

// Each address is copied only up to the end of Dienst, so its later fields in the current struct
// keep their values.
constexpr std::size_t kAnschriftBisDienst = offsetof(Anschrift, Dienst) + sizeof(Anschrift::Dienst);
constexpr std::size_t kHTMLZeile = sizeof(Feld<Flag, 12>);

// Old offsets are fixed bytes within a 3024-byte team element. The statistics lists are three runs
// of 30 entries, 60 bytes apart in the old element but a whole 40-entry Feld apart in the new one,
// so entries 31 to 40 are not written. The Zeit run lies 150 bytes earlier in the old element.
constexpr Bereich kTeamFelder[] = {
    {0, VON_BIS(TeamEintrag, Name, Name)},
    {57, VON_BIS(TeamEintrag, TeamNr, TeamNr)},
    {58, offsetof(TeamEintrag, Kader), kAltKaderPlaetze * sizeof(KaderPlatz)},
    {328, offsetof(TeamEintrag, StatListen), 30 * sizeof(StatListenEintrag), 3, 60,
        sizeof(Feld<StatListenEintrag, 40>)},
    {508, VON_BIS(TeamEintrag, StatListeAktiv, StatListeAktiv)},
    // Bank fields of the old addresses are not taken.
    {511, offsetof(TeamEintrag, Anschriften), kAnschriftBisDienst, 6, sizeof(Anschrift), sizeof(Anschrift)},
    {offsetof(TeamEintrag, Zeit) - 150, VON_BIS(TeamEintrag, Zeit, VerlegBefreit)},
    {2724, VON_BIS(TeamEintrag, TeamZusatz, TeamZusatz)},
    {3016, VON_BIS(TeamEintrag, TeamByte3160, TeamByte3161)},
};

// Used by the 8.0 layout: GebDatum through HES in one run, then VereinsWechsel through
// SpielerZusatz from old byte 90.
constexpr Bereich kSpielerFelderMitHES[] = {
    {0, VON_BIS(SpielerEintrag, GebDatum, HES)},
    {90, VON_BIS(SpielerEintrag, VereinsWechsel, SpielerZusatz)},
};

// Used by 6.0 and 7.0: the run stops at JuFo, and VereinsWechsel and SpielerZusatz are read from
// old bytes 88 and 92.
constexpr Bereich kSpielerFelderOhneHES[] = {
    {0, VON_BIS(SpielerEintrag, GebDatum, JuFo)},
    {88, VON_BIS(SpielerEintrag, VereinsWechsel, VereinsWechsel)},
    {92, VON_BIS(SpielerEintrag, SpielerZusatz, SpielerZusatz)},
};

// Where the fixture fields from byte 228 on lie in one old format.
struct PaarungSpalte {
    std::size_t doppelKampflos;
    std::size_t spielKampflos;
    std::size_t spielNr;
    std::size_t system;
    std::size_t spielbeginn;  // Spielende follows
    std::size_t trikots;  // TrikotsHeim to Zaehlgeraete
    std::size_t altWerte;  // Bestaetigt follows
    std::size_t akzeptiert;  // AkzeptiertHeim, AkzeptiertGast
    std::size_t unterschriftSR;  // 0: the format has none
};

struct PaarungFelder {
    // There are fourteen slots because paarungFelder adds thirteen runs, or fourteen with
    // UnterschriftSR. An overflow would stop the constexpr evaluation and so the build.
    std::array<Bereich, 14> felder{};
    std::size_t anzahl = 0;

    constexpr void dazu(Bereich b) { felder[anzahl++] = b; }
};

constexpr PaarungFelder paarungFelder(PaarungSpalte s)
{
    using P = PaarungEintrag;
    PaarungFelder p;
    p.dazu({0, VON_BIS(P, Heim, Zeit)});
    p.dazu({19, offsetof(P, KandidatenHeim), kAltKandidaten});
    p.dazu({49, offsetof(P, KandidatenGast), kAltKandidaten});
    p.dazu({79, VON_BIS(P, EinzelHeim, SaetzeGast)});
    p.dazu({228, VON_BIS(P, Kampflos, Abgebrochen)});
    p.dazu({s.doppelKampflos, VON_BIS(P, DoppelKampflos, DoppelKampflos)});
    p.dazu({s.spielKampflos, VON_BIS(P, SpielKampflos, SpielKampflos)});
    p.dazu({s.spielNr, VON_BIS(P, SpielNr, SpielNr)});
    p.dazu({s.system, VON_BIS(P, System, System)});
    p.dazu({s.spielbeginn, VON_BIS(P, Spielbeginn, Spielende)});
    p.dazu({s.trikots, VON_BIS(P, TrikotsHeim, Zaehlgeraete)});
    // AltWerte and Bestaetigt go as one run, so this relies on Bestaetigt directly following
    // AltWerte in PaarungEintrag.
    p.dazu({s.altWerte, offsetof(P, AltWerte), sizeof(P::AltWerte) + sizeof(P::Bestaetigt)});
    p.dazu({s.akzeptiert, VON_BIS(P, AkzeptiertHeim, AkzeptiertGast)});
    if (s.unterschriftSR != 0)
        p.dazu({s.unterschriftSR, VON_BIS(P, UnterschriftSR, UnterschriftSR)});
    return p;
}

// 7.0 and 8.0 differ only in the first four offsets, each one byte later in 8.0. 6.0 has a
// 456-byte fixture and no UnterschriftSR, hence 0.
constexpr PaarungSpalte kPaarung60{231, 232, 272, 276, 280, 296, 304, 390, 0};
constexpr PaarungSpalte kPaarung70{236, 237, 277, 281, 288, 304, 312, 398, 460};
constexpr PaarungSpalte kPaarung80{237, 238, 278, 282, 288, 304, 312, 398, 460};

constexpr PaarungFelder kPaarungFelder60 = paarungFelder(kPaarung60);
constexpr PaarungFelder kPaarungFelder70 = paarungFelder(kPaarung70);
constexpr PaarungFelder kPaarungFelder80 = paarungFelder(kPaarung80);

// FreiReihenfolgeStandard, Farben, the link, script, word-processor and receipt
// options, ErsatzPktNichtWerten, TeamsCheck 2 and 3, LigaByte234080, the
// letterhead and the quotient factors keep the values of a new league.
constexpr Bereich kBasisFelder[] = {
    basis(VON_BIS(LigaDaten, Staffelleiter, Liga)),
    basis(VON_BIS(LigaDaten, Saison, Kurzname)),
    // HTMLAuswahl rows 1 to 6 and 8; row 7 (cross table) keeps its default.
    basis(offsetof(LigaDaten, HTMLAuswahl), 6 * kHTMLZeile),
    basis(offsetof(LigaDaten, HTMLAuswahl) + 7 * kHTMLZeile, kHTMLZeile),
    basis(VON_BIS(LigaDaten, AutoVollStandard, AutoVollStandard)),
    basis(VON_BIS(LigaDaten, Homepage, TabSort)),
    basis(VON_BIS(LigaDaten, QuotientBasis, Gebuehr)),
    basis(offsetof(LigaDaten, Termine) + offsetof(TerminEintrag, Art), sizeof(TerminEintrag::Art), kTermine,
        sizeof(TerminEintrag)),
    basis(offsetof(LigaDaten, Termine) + offsetof(TerminEintrag, Von),
        offsetof(TerminEintrag, Bezeichnung) + sizeof(TerminEintrag::Bezeichnung) - offsetof(TerminEintrag, Von),
        kTermine, sizeof(TerminEintrag)),
    basis(VON_BIS(LigaDaten, MySQLStaffelId, MySQLStaffelId)),
    basis(VON_BIS(LigaDaten, AnschriftArten, PaarungenJeRunde)),
    // ErgebEingabeSaetze and TeamsCheck 1.
    basis(offsetof(LigaDaten, ErgebEingabeSaetze), 2),
    basis(VON_BIS(LigaDaten, Inhaber, PDFKopfIndividuell)),
    basis(VON_BIS(LigaDaten, IstLive, IstLive)),
    basis(VON_BIS(LigaDaten, LiveStaffelId, LiveStaffelId)),
};

#undef VON_BIS

// Checks only that each run is non-empty and that its last repetition ends inside both sizes;
// overlaps are not checked. Example: the address run needs 511 + 5 * sizeof(Anschrift) +
// kAnschriftBisDienst <= 3024.
constexpr bool passt(std::span<const Bereich> felder, std::size_t altGroesse, std::size_t neuGroesse)
{
    for (const Bereich& b : felder) {
        if (b.anzahl == 0 || b.laenge == 0)
            return false;
        const std::size_t letzter = b.anzahl - 1;
        if (b.alt + letzter * b.schrittAlt + b.laenge > altGroesse)
            return false;
        if (b.neu + letzter * b.schrittNeu + b.laenge > neuGroesse)
            return false;
    }
    return true;
}

constexpr std::span<const Bereich> felderVon(const PaarungFelder& p)
{
    return {p.felder.data(), p.anzahl};
}

static_assert(passt(kTeamFelder, kAltTeamGroesse, sizeof(TeamEintrag)));
static_assert(passt(kSpielerFelderMitHES, kAltSpielerGroesse, sizeof(SpielerEintrag)));
static_assert(passt(kSpielerFelderOhneHES, kAltSpielerGroesse, sizeof(SpielerEintrag)));
static_assert(passt(felderVon(kPaarungFelder60), 456, sizeof(PaarungEintrag)));
static_assert(passt(felderVon(kPaarungFelder70), 496, sizeof(PaarungEintrag)));
static_assert(passt(felderVon(kPaarungFelder80), 496, sizeof(PaarungEintrag)));
static_assert(passt(kBasisFelder, kAltBasisGroesse, sizeof(LigaDaten)));
// The old base data ends with the 4-byte LiveStaffelId, the last field kBasisFelder takes.
static_assert(kAltBasisGroesse == offsetof(LigaDaten, LiveStaffelId) + sizeof(std::int32_t) - kBasisNeu);

// Fixture size, base-data start, the four run tables, then the HES and UnterschriftSR flags; only
// 8.0 has HES, and only 6.0 lacks UnterschriftSR.
constexpr AltLayout kLayout60{
    456, 200064, kTeamFelder, kSpielerFelderOhneHES, felderVon(kPaarungFelder60), kBasisFelder, false, false};
constexpr AltLayout kLayout70{
    496, 211264, kTeamFelder, kSpielerFelderOhneHES, felderVon(kPaarungFelder70), kBasisFelder, false, true};
constexpr AltLayout kLayout80{
    496, 211264, kTeamFelder, kSpielerFelderMitHES, felderVon(kPaarungFelder80), kBasisFelder, true, true};

// Columns: question line, accepted file sizes from and to, record bytes read, season offset, team,
// player and fixture sizes, base-data start, layout. Only the first three rows can be converted.
constexpr AltFormat kAlteFormate[] = {
    {"Die gewählt Datei ist im Format von BRAX 8.0!\r", 228000, 228999, 228160, 211688, 3024, 96, 496, 211264,
        &kLayout80},
    {"Die gewählt Datei ist im Format von BRAX 7.0 oder 8.00 !\r", 218000, 218099, 218056, 211688, 3024, 96, 496,
        211264, &kLayout70},
    {"Die gewählt Datei ist im Format von BRAX 6.0 !\r", 206800, 207799, 206856, 200488, 3024, 96, 456, 200064,
        &kLayout60},
    {"Die gewählt Datei ist im Format von BRAX 5.0 !\r", 143800, 145799, 144800, 138436, 2722, 90, 257, 138012,
        nullptr},
    {"Die gewählt Datei ist im Format von BRAX 4.0 !\r", 107000, 107999, 107032, 101028, 2517, 88, 137, 100632,
        nullptr},
    {"Die gewählt Datei ist im Format von BRAX 3.0x !\r", 50000, 55999, 54056, 52840, 744, 45, 105, 52554, nullptr},
    {"Die gewählt Datei ist im Format von BRAX 3.1x oder BRAX 3.2x !\r", 57000, 60999, 59272, 58020, 843, 47, 116,
        57718, nullptr},
    {"Die gewählt Datei ist im Format von BRAX 3.30-3.32 !\r", 70000, 76999, 76764, 75484, 1091, 83, 132, 75166,
        nullptr},
    {"Die gewählt Datei ist im Format von BRAX 3.33-3.36 !\r", 77000, 77999, 77896, 76604, 1091, 83, 136, 76286,
        nullptr},
    {"Die gewählt Datei ist im Format von BRAX 3.40-3.45 !\r", 85000, 90999, 89856, 84628, 1492, 88, 137, 84232,
        nullptr},
};

// The sections follow each other; the season lies in the base data, which the
// record read holds whole; the known layouts agree with their rows.
constexpr bool geometrieStimmt()
{
    for (const AltFormat& f : kAlteFormate) {
        // The sections are 16 teams, kAltSpieler players and 2 * 140 fixtures. For 6.0: 16 * 3024
        // + 250 * 96 + 280 * 456 = 48384 + 24000 + 127680 = 200064.
        if (f.basisBeginn != 16 * f.teamGroesse + kAltSpieler * f.spielerGroesse + 2 * 140 * f.paarungGroesse)
            return false;
        if (f.saisonOffset < f.basisBeginn || f.saisonOffset + sizeof(std::int32_t) > f.satzGroesse)
            return false;
        if (f.groesseVon > f.groesseBis)
            return false;
        if (f.layout) {
            if (f.layout->paarungGroesse != f.paarungGroesse || f.layout->basisBeginn != f.basisBeginn)
                return false;
            if (f.teamGroesse != kAltTeamGroesse || f.spielerGroesse != kAltSpielerGroesse)
                return false;
            if (f.saisonOffset != f.basisBeginn + offsetof(LigaDaten, Saison) - kBasisNeu)
                return false;
            // The record read must hold the whole old base data: for 6.0, 200064 + 6792 = 206856
            // uses it to the last byte.
            if (f.basisBeginn + kAltBasisGroesse > f.satzGroesse)
                return false;
        }
    }
    return true;
}
static_assert(geometrieStimmt());
static_assert(kAltPaarungenBeginn == 16 * kAltTeamGroesse + kAltSpieler * kAltSpielerGroesse);
static_assert(kAltSpielerBeginn == 16 * kAltTeamGroesse);

}  // namespace

std::span<const AltFormat> alteFormate()
{
    return kAlteFormate;
}

void copyRanges(std::span<const std::uint8_t> alt, std::size_t altBeginn, void* neu, std::span<const Bereich> felder)
{
    auto* ziel = static_cast<unsigned char*>(neu);
    for (const Bereich& b : felder) {
        // Repetition i reads at altBeginn + alt + i * schrittAlt and writes at neu + i *
        // schrittNeu. For the third address that is altBeginn + 511 + 2 * sizeof(Anschrift).
        for (std::size_t i = 0; i < b.anzahl; ++i) {
            const std::size_t von = altBeginn + b.alt + i * b.schrittAlt;
            // The source bound is checked only when assertions are on; the destination bound holds
            // only if neu is an object of the type the runs were checked against.
            assert(von + b.laenge <= alt.size());
            std::memcpy(ziel + b.neu + i * b.schrittNeu, alt.data() + von, b.laenge);
        }
    }
}

}  // namespace brax
