/*
 * Defines the league record as plain structs that mirror the file's bytes, with fixed counts for
 * teams, players, fixtures, squad places and calendar entries. LigaDaten nests the teams, the
 * players and two halves of fixtures, then holds the league settings. The filler and reserved byte
 * arrays keep the later fields at their file offsets and must stay as they are. No field's type,
 * size or order may change without matching LigaDatenLayout.h, which is included at the end and
 * checks each offset. The paarung helpers look up a fixture by half and number.
 */
#pragma once

// The league record: the byte image of a league file (.Lga, .Tmp).
// Every field sits at its file offset; the static_asserts below prove it.
// The layout is naturally aligned, so the structs need no packing pragma and
// references to their fields are ordinary aligned references.

#include "core/Datum.h"
#include "core/Feld.h"
#include "core/PStr.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace brax {

// Multi-byte fields are read and written as raw bytes, so only a little-endian host gets the
// file's values.
static_assert(std::endian::native == std::endian::little, "the record is little-endian");

using Byte = std::uint8_t;
// A bool of the record: 1 is true; tests read "= 1".
using Flag = std::uint8_t;

// Equals sizeof(LigaDaten), as LigaDatenLayout.h checks; reads and writes use this count.
constexpr std::size_t kLigaGroesse = 244544;
// These counts size the arrays of the record, so changing any of them changes the file format and
// breaks the offset checks.
constexpr int kTeams = 16;
constexpr int kSpieler = 350;
constexpr int kPaarungen = 140;
constexpr int kKaderPlaetze = 40;
constexpr int kTermine = 60;

// Each PStr<N> takes N+1 bytes: Name, a PStr<25>, fills 26 bytes, so Vorname starts at 26. The
// whole struct is 301 bytes.
struct Anschrift {
    PStr<25> Name;
    PStr<25> Vorname;
    PStr<35> Strasse;
    PStr<25> PlzOrt;
    PStr<25> Telefon;
    PStr<15> Mobil;
    PStr<25> Fax;
    PStr<50> Email;
    PStr<15> Dienst;
    PStr<12> BLZ;
    PStr<12> KontoNr;
    PStr<25> Bank;
};

// 1 + 1 + 7 bytes for the PStr<6> gives 9 bytes per place.
struct KaderPlatz {
    Byte SpielerId;
    Byte Ersatz;
    PStr<6> Position;
};

struct StatListenEintrag {
    Byte SpielerId;
    Byte Angehakt;
};

// The two-byte filler after Wuensche (2876 + 2 × 101 = 3078) puts the eight-byte Datum values at
// 3080. The six bytes at the end bring the team to 3168.
struct TeamEintrag {
    PStr<20> Name;
    PStr<35> NameLang;
    Byte TeamNr;
    Feld<KaderPlatz, kKaderPlaetze> Kader;
    Feld<Feld<StatListenEintrag, 40>, 3> StatListen;
    Feld<Flag, 3> StatListeAktiv;
    Feld<Anschrift, 6> Anschriften;
    PStr<5> Zeit;
    PStr<5> Zeit2;
    Byte Spieltag;
    Byte Spieltag2;
    PStr<15> Ballfarbe;
    Feld<PStr<20>, 10> Sperrliste;
    Feld<PStr<6>, 10> SperrlisteNr;
    Flag Zurueckgezogen;
    Flag Gestrichen;
    PStr<10> IndividNr;
    PStr<80> Internet;
    Flag VerlegBefreit;
    std::int32_t TeamZusatz;
    Feld<PStr<100>, 2> Wuensche;
    Byte fuellung3078[2];
    Feld<Feld<Datum, 5>, 2> TermineAblehnen;
    Byte TeamByte3160;
    Byte TeamByte3161;
    Byte fuellung3162[6];
};

// The filler byte places the int16 at 90 and the int32 at 92, for 96 bytes in all.
struct SpielerEintrag {
    PStr<10> GebDatum;
    PStr<25> Nachname;
    PStr<25> Vorname;
    PStr<15> SpielerNr;
    Flag Jugend;
    Flag Sperrvermerk;
    Flag Reserve;
    Flag SES;
    Flag Weiblich;
    Flag Gesperrt;
    Flag JES;
    Flag WenigSpiele;
    Flag JuFo;
    Flag HES;
    Byte fuellung89;
    std::int16_t VereinsWechsel;
    std::int32_t SpielerZusatz;
};

// 512 bytes per fixture. fuellung303 puts Spielbeginn at 304, an eight-byte boundary, and
// fuellung507 pads UnterschriftSR's end at 507 to 512.
struct PaarungEintrag {
    Byte Heim;
    Byte Gast;
    PStr<10> Datum;
    PStr<5> Zeit;
    Feld<Byte, 40> KandidatenHeim;
    Feld<Byte, 40> KandidatenGast;
    Feld<Byte, 6> EinzelHeim;
    Feld<Byte, 6> EinzelGast;
    Feld<Feld<Byte, 2>, 3> DoppelHeim;
    Feld<Feld<Byte, 2>, 3> DoppelGast;
    Feld<Byte, 20> Ergebnis;
    // One row of five signed set values for each of the 20 games.
    Feld<Feld<std::int8_t, 5>, 20> Saetze;
    Byte Status;
    Byte PunkteHeim;
    Byte PunkteGast;
    Byte SaetzeHeim;
    Byte SaetzeGast;
    Byte Kampflos;
    Flag Verlegt;
    Flag Abgebrochen;
    Flag VerlegtOhneDatum;
    Flag HeimrechtGetauscht;
    Flag HalleGewechselt;
    Flag NichtAngetreten;
    Flag Umgewertet;
    Byte reserviert256;
    Byte DoppelKampflos;
    Feld<Flag, 20> SpielKampflos;
    Feld<Flag, 20> SpielAufgegeben;
    PStr<3> SpielNr;
    Byte System;
    Byte fuellung303;
    brax::Datum Spielbeginn;
    brax::Datum Spielende;
    Flag TrikotsHeim;
    Flag TrikotsGast;
    Flag Banden;
    Flag Zaehlgeraete;
    Byte fuellung324[4];
    Feld<Feld<Byte, 8>, 2> AltWerte;
    brax::Datum Bestaetigt;
    PStr<30> UnterschriftHeim;
    PStr<30> UnterschriftGast;
    PStr<30> AkzeptiertHeim;
    PStr<30> AkzeptiertGast;
    PStr<30> UnterschriftSR;
    Byte fuellung507[5];
};

// The seven filler bytes put Von at offset 8, for 56 bytes per entry.
struct TerminEintrag {
    Byte Art;
    Byte fuellung1[7];
    Datum Von;
    Datum Bis;
    PStr<30> Bezeichnung;
    Byte fuellung55;
};

// The two filler bytes put the int32 Farbe at offset 4.
struct FarbZone {
    Byte Platz1;
    Byte Platz2;
    Byte fuellung2[2];
    std::int32_t Farbe;
};

struct PDFKopfElement {
    std::int32_t Links;
    std::int32_t Oben;
    std::int32_t Breite;
    Byte Schriftgroesse;
    Byte Ausrichtung;
    Flag Sichtbar;
    Flag Fett;
};

// 26 + 26 + 27 = 79 bytes.
struct AltListenEintrag {
    PStr<25> Text1;
    PStr<25> Text2;
    Byte Rest[27];
};

// The blocks follow one another: 16 teams of 3168 bytes end at 50688; 350 players of 96 bytes end
// at 84288; 2 × 140 fixtures of 512 bytes end at 227648, where the settings begin.
struct LigaDaten {
    Feld<TeamEintrag, kTeams> Teams;
    Feld<SpielerEintrag, kSpieler> Spieler;
    Feld<Feld<PaarungEintrag, kPaarungen>, 2> Paarungen;

    Anschrift Staffelleiter;
    PStr<60> Region;
    PStr<60> Liga;
    // Liga ends at 228071; this byte puts Saison on its four-byte boundary at 228072.
    Byte fuellung228071;
    std::int32_t Saison;
    Byte MinEinzel;
    Byte MinDoppel;
    Byte SpielSystem;
    Byte LigaByte228079;
    Byte MinEinzelH;
    Byte MinEinzelR;
    Byte MinDoppelH;
    Byte MinDoppelR;
    Flag MinManuell;
    Flag SystemVariabel;
    Feld<Flag, 20> VarSysteme;
    PStr<20> Kurzname;
    Feld<Feld<Flag, 12>, 8> HTMLAuswahl;
    Flag AutoVollStandard;
    Flag FreiReihenfolgeStandard;
    PStr<80> Homepage;
    Feld<AltListenEintrag, 20> AltListe;
    Flag GebDatPflicht;
    PStr<30> Paarungsmatrix;
    Byte PersHTML;
    Byte Nummerierung;
    Byte ExtraQuotient;
    Byte LigaByte229921;
    Byte Punkte;
    Byte Trennlinie;
    Byte TabSort;
    Byte fuellung229925[3];
    std::int32_t QuotientBasis;
    Flag SplNummern;
    Flag HTMLLoeschen;
    Flag NachnameZuerst;
    Flag EinzelErgebWerten;
    Flag SpielNummern;
    PStr<10> SplNummerPrefix;
    PStr<10> SpielNrPrefix;
    PStr<5> Gebuehr;
    Byte fuellung229965[3];
    Feld<TerminEintrag, kTermine> Termine;
    PStr<10> MySQLStaffelId;
    Byte fuellung233339;
    Feld<FarbZone, 5> Farben;
    Flag HTMLLink;
    Flag HTMLScript;
    PStr<100> HTMLLinkBezeichnung;
    PStr<100> HTMLLinkAdresse;
    Flag WordTemplate;
    Flag WordBriefkopf;
    Flag WordAnzeigen;
    PStr<150> WordTemplatePfad;
    Byte reserviert233738[6];
    PStr<60> QuittungText;
    PStr<60> QuittungText2;
    PStr<3> QuittungEuro;
    PStr<3> QuittungCent;
    Byte fuellung233874[6];
    Datum QuittungDatum;
    Feld<PStr<30>, 6> AnschriftArten;
    Byte PaarungenJeRunde;
    Flag ErsatzPktNichtWerten;
    Flag ErgebEingabeSaetze;
    Feld<Flag, 3> TeamsCheck;
    Byte LigaByte234080;
    PStr<25> Inhaber;
    Flag PDFKopfIndividuell;
    Feld<PDFKopfElement, 12> PDFKopf;
    PStr<100> PDFKopf2;
    Byte fuellung234401[7];
    // The three doubles start at 234408, an eight-byte boundary, after the filler that follows
    // PDFKopf2.
    double QuotErfolg;
    double QuotSieg;
    double QuotPos;
    Flag IstLive;
    Byte fuellung234433[3];
    std::int32_t LiveStaffelId;
    // Pads the record from 234440 up to exactly 244544 bytes, the file size.
    Byte reserviert234440[10104];
};

// Fixture nr (1..140) of a half (1 Hinrunde, 2 Rückrunde).
inline PaarungEintrag& paarung(LigaDaten& liga, int half, int nr)
{
    return liga.Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(nr)];
}
inline const PaarungEintrag& paarung(const LigaDaten& liga, int half, int nr)
{
    return liga.Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(nr)];
}

}  // namespace brax

#include "core/LigaDatenLayout.h"
