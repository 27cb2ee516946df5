/*
 * Checks at compile time that each struct of the record has the file's size and that its fields
 * sit at the file's offsets. Any mismatch stops the build and names the struct and field. It is
 * included at the end of LigaDaten.h, once every struct is complete. The filler arrays are not
 * checked by name; their sizes follow from the offsets of the fields around them.
 */
#pragma once

// Compile-time proof that the record matches the league file byte for byte.

#include <cstddef>

namespace brax::layout {

// The message is the stringised "Typ.Feld", so a failure reads for example
// "PaarungEintrag.Saetze".
#define BRAX_OFFSET(Typ, Feld, Wert) static_assert(offsetof(Typ, Feld) == (Wert), #Typ "." #Feld)

// The record is filled and written as raw bytes (stream read, memcpy, writeFileAtomically), which
// needs a trivially copyable type; standard layout makes offsetof well defined for it.
static_assert(std::is_trivially_copyable_v<LigaDaten> && std::is_standard_layout_v<LigaDaten>);

// The last field, Bank, starts at 275 and takes 26 bytes, ending at 301.
static_assert(sizeof(Anschrift) == 301);
BRAX_OFFSET(Anschrift, Name, 0);
// PStr<25> takes 26 bytes, so Vorname follows Name at 26.
BRAX_OFFSET(Anschrift, Vorname, 26);
BRAX_OFFSET(Anschrift, Strasse, 52);
BRAX_OFFSET(Anschrift, PlzOrt, 88);
BRAX_OFFSET(Anschrift, Telefon, 114);
BRAX_OFFSET(Anschrift, Mobil, 140);
BRAX_OFFSET(Anschrift, Fax, 156);
BRAX_OFFSET(Anschrift, Email, 182);
BRAX_OFFSET(Anschrift, Dienst, 233);
BRAX_OFFSET(Anschrift, BLZ, 249);
BRAX_OFFSET(Anschrift, KontoNr, 262);
BRAX_OFFSET(Anschrift, Bank, 275);

static_assert(sizeof(KaderPlatz) == 9);
BRAX_OFFSET(KaderPlatz, SpielerId, 0);
BRAX_OFFSET(KaderPlatz, Ersatz, 1);
BRAX_OFFSET(KaderPlatz, Position, 2);

// The fillers at 3078 and 3162 follow from Wuensche, 2876 + 2 × 101 = 3078, and TermineAblehnen,
// 3080 + 2 × 5 × 8 = 3160.
static_assert(sizeof(TeamEintrag) == 3168);
BRAX_OFFSET(TeamEintrag, Name, 0);
BRAX_OFFSET(TeamEintrag, NameLang, 21);
BRAX_OFFSET(TeamEintrag, TeamNr, 57);
BRAX_OFFSET(TeamEintrag, Kader, 58);
// Kader starts at 58 and holds 40 places of 9 bytes, ending at 418.
BRAX_OFFSET(TeamEintrag, StatListen, 418);
BRAX_OFFSET(TeamEintrag, StatListeAktiv, 658);
// 658 + 3 flags = 661; six addresses of 301 bytes end at 2467, where Zeit starts.
BRAX_OFFSET(TeamEintrag, Anschriften, 661);
BRAX_OFFSET(TeamEintrag, Zeit, 2467);
BRAX_OFFSET(TeamEintrag, Zeit2, 2473);
BRAX_OFFSET(TeamEintrag, Spieltag, 2479);
BRAX_OFFSET(TeamEintrag, Spieltag2, 2480);
BRAX_OFFSET(TeamEintrag, Ballfarbe, 2481);
// Ten names of 21 bytes run from 2497 to 2707, where SperrlisteNr starts.
BRAX_OFFSET(TeamEintrag, Sperrliste, 2497);
BRAX_OFFSET(TeamEintrag, SperrlisteNr, 2707);
BRAX_OFFSET(TeamEintrag, Zurueckgezogen, 2777);
BRAX_OFFSET(TeamEintrag, Gestrichen, 2778);
BRAX_OFFSET(TeamEintrag, IndividNr, 2779);
BRAX_OFFSET(TeamEintrag, Internet, 2790);
BRAX_OFFSET(TeamEintrag, VerlegBefreit, 2871);
BRAX_OFFSET(TeamEintrag, TeamZusatz, 2872);
BRAX_OFFSET(TeamEintrag, Wuensche, 2876);
BRAX_OFFSET(TeamEintrag, TermineAblehnen, 3080);
BRAX_OFFSET(TeamEintrag, TeamByte3160, 3160);
BRAX_OFFSET(TeamEintrag, TeamByte3161, 3161);

// With its fillers the player takes 96 bytes; 350 players take 33600 bytes.
static_assert(sizeof(SpielerEintrag) == 96);
BRAX_OFFSET(SpielerEintrag, GebDatum, 0);
BRAX_OFFSET(SpielerEintrag, Nachname, 11);
BRAX_OFFSET(SpielerEintrag, Vorname, 37);
BRAX_OFFSET(SpielerEintrag, SpielerNr, 63);
BRAX_OFFSET(SpielerEintrag, Jugend, 79);
BRAX_OFFSET(SpielerEintrag, Sperrvermerk, 80);
BRAX_OFFSET(SpielerEintrag, Reserve, 81);
BRAX_OFFSET(SpielerEintrag, SES, 82);
BRAX_OFFSET(SpielerEintrag, Weiblich, 83);
BRAX_OFFSET(SpielerEintrag, Gesperrt, 84);
BRAX_OFFSET(SpielerEintrag, JES, 85);
BRAX_OFFSET(SpielerEintrag, WenigSpiele, 86);
BRAX_OFFSET(SpielerEintrag, JuFo, 87);
BRAX_OFFSET(SpielerEintrag, HES, 88);
// 90 is the int16's natural boundary, reached through the filler byte at 89.
BRAX_OFFSET(SpielerEintrag, VereinsWechsel, 90);
BRAX_OFFSET(SpielerEintrag, SpielerZusatz, 92);

// 2 halves × 140 fixtures × 512 bytes = 143360, so Paarungen at 84288 end at 227648,
// Staffelleiter's offset.
static_assert(sizeof(PaarungEintrag) == 512);
BRAX_OFFSET(PaarungEintrag, Heim, 0);
BRAX_OFFSET(PaarungEintrag, Gast, 1);
BRAX_OFFSET(PaarungEintrag, Datum, 2);
BRAX_OFFSET(PaarungEintrag, Zeit, 13);
BRAX_OFFSET(PaarungEintrag, KandidatenHeim, 19);
BRAX_OFFSET(PaarungEintrag, KandidatenGast, 59);
BRAX_OFFSET(PaarungEintrag, EinzelHeim, 99);
BRAX_OFFSET(PaarungEintrag, EinzelGast, 105);
BRAX_OFFSET(PaarungEintrag, DoppelHeim, 111);
BRAX_OFFSET(PaarungEintrag, DoppelGast, 117);
BRAX_OFFSET(PaarungEintrag, Ergebnis, 123);
// Ergebnis holds 20 bytes from 123; the 20 × 5 set values then run 100 bytes to Status at 243.
BRAX_OFFSET(PaarungEintrag, Saetze, 143);
BRAX_OFFSET(PaarungEintrag, Status, 243);
BRAX_OFFSET(PaarungEintrag, PunkteHeim, 244);
BRAX_OFFSET(PaarungEintrag, PunkteGast, 245);
BRAX_OFFSET(PaarungEintrag, SaetzeHeim, 246);
BRAX_OFFSET(PaarungEintrag, SaetzeGast, 247);
BRAX_OFFSET(PaarungEintrag, Kampflos, 248);
BRAX_OFFSET(PaarungEintrag, Verlegt, 249);
BRAX_OFFSET(PaarungEintrag, Abgebrochen, 250);
BRAX_OFFSET(PaarungEintrag, VerlegtOhneDatum, 251);
BRAX_OFFSET(PaarungEintrag, HeimrechtGetauscht, 252);
BRAX_OFFSET(PaarungEintrag, HalleGewechselt, 253);
BRAX_OFFSET(PaarungEintrag, NichtAngetreten, 254);
BRAX_OFFSET(PaarungEintrag, Umgewertet, 255);
BRAX_OFFSET(PaarungEintrag, reserviert256, 256);
BRAX_OFFSET(PaarungEintrag, DoppelKampflos, 257);
BRAX_OFFSET(PaarungEintrag, SpielKampflos, 258);
BRAX_OFFSET(PaarungEintrag, SpielAufgegeben, 278);
BRAX_OFFSET(PaarungEintrag, SpielNr, 298);
BRAX_OFFSET(PaarungEintrag, System, 302);
// 304 follows the filler at 303 and is an eight-byte boundary for the Datum.
BRAX_OFFSET(PaarungEintrag, Spielbeginn, 304);
BRAX_OFFSET(PaarungEintrag, Spielende, 312);
BRAX_OFFSET(PaarungEintrag, TrikotsHeim, 320);
BRAX_OFFSET(PaarungEintrag, TrikotsGast, 321);
BRAX_OFFSET(PaarungEintrag, Banden, 322);
BRAX_OFFSET(PaarungEintrag, Zaehlgeraete, 323);
// AltWerte starts at 328, after four filler bytes from 324; its 16 bytes end at Bestaetigt's 344.
BRAX_OFFSET(PaarungEintrag, AltWerte, 328);
BRAX_OFFSET(PaarungEintrag, Bestaetigt, 344);
BRAX_OFFSET(PaarungEintrag, UnterschriftHeim, 352);
BRAX_OFFSET(PaarungEintrag, UnterschriftGast, 383);
BRAX_OFFSET(PaarungEintrag, AkzeptiertHeim, 414);
BRAX_OFFSET(PaarungEintrag, AkzeptiertGast, 445);
// 476 + 31 = 507; the five filler bytes from there end the fixture at 512.
BRAX_OFFSET(PaarungEintrag, UnterschriftSR, 476);

// Von at 8 and Bis at 16 are eight bytes each; Bezichnung's 31 bytes from 24 and one filler byte
// make 56.
static_assert(sizeof(TerminEintrag) == 56);
BRAX_OFFSET(TerminEintrag, Art, 0);
BRAX_OFFSET(TerminEintrag, Von, 8);
BRAX_OFFSET(TerminEintrag, Bis, 16);
BRAX_OFFSET(TerminEintrag, Bezeichnung, 24);

static_assert(sizeof(FarbZone) == 8);
BRAX_OFFSET(FarbZone, Platz1, 0);
BRAX_OFFSET(FarbZone, Platz2, 1);
BRAX_OFFSET(FarbZone, Farbe, 4);

// Three int32 values and four single bytes make 16.
static_assert(sizeof(PDFKopfElement) == 16);
BRAX_OFFSET(PDFKopfElement, Links, 0);
BRAX_OFFSET(PDFKopfElement, Oben, 4);
BRAX_OFFSET(PDFKopfElement, Breite, 8);
BRAX_OFFSET(PDFKopfElement, Schriftgroesse, 12);
BRAX_OFFSET(PDFKopfElement, Ausrichtung, 13);
BRAX_OFFSET(PDFKopfElement, Sichtbar, 14);
BRAX_OFFSET(PDFKopfElement, Fett, 15);

// Only the size is checked; its fields are never used by offset here.
static_assert(sizeof(AltListenEintrag) == 79);

// Teams at 0 take 16 × 3168 = 50688 bytes, where Spieler begin; 350 × 96 = 33600 more give 84288
// for Paarungen.
static_assert(sizeof(LigaDaten) == kLigaGroesse);
BRAX_OFFSET(LigaDaten, Teams, 0);
BRAX_OFFSET(LigaDaten, Spieler, 50688);
BRAX_OFFSET(LigaDaten, Paarungen, 84288);
BRAX_OFFSET(LigaDaten, Staffelleiter, 227648);
BRAX_OFFSET(LigaDaten, Region, 227949);
BRAX_OFFSET(LigaDaten, Liga, 228010);
// Liga at 228010 takes 61 bytes up to 228071; the filler byte puts Saison at 228072.
BRAX_OFFSET(LigaDaten, Saison, 228072);
BRAX_OFFSET(LigaDaten, MinEinzel, 228076);
BRAX_OFFSET(LigaDaten, MinDoppel, 228077);
BRAX_OFFSET(LigaDaten, SpielSystem, 228078);
BRAX_OFFSET(LigaDaten, LigaByte228079, 228079);
BRAX_OFFSET(LigaDaten, MinEinzelH, 228080);
BRAX_OFFSET(LigaDaten, MinEinzelR, 228081);
BRAX_OFFSET(LigaDaten, MinDoppelH, 228082);
BRAX_OFFSET(LigaDaten, MinDoppelR, 228083);
BRAX_OFFSET(LigaDaten, MinManuell, 228084);
BRAX_OFFSET(LigaDaten, SystemVariabel, 228085);
BRAX_OFFSET(LigaDaten, VarSysteme, 228086);
BRAX_OFFSET(LigaDaten, Kurzname, 228106);
BRAX_OFFSET(LigaDaten, HTMLAuswahl, 228127);
BRAX_OFFSET(LigaDaten, AutoVollStandard, 228223);
BRAX_OFFSET(LigaDaten, FreiReihenfolgeStandard, 228224);
BRAX_OFFSET(LigaDaten, Homepage, 228225);
// 20 entries of 79 bytes run from 228306 to 229886, where GebDatPflicht starts.
BRAX_OFFSET(LigaDaten, AltListe, 228306);
BRAX_OFFSET(LigaDaten, GebDatPflicht, 229886);
BRAX_OFFSET(LigaDaten, Paarungsmatrix, 229887);
BRAX_OFFSET(LigaDaten, PersHTML, 229918);
BRAX_OFFSET(LigaDaten, Nummerierung, 229919);
BRAX_OFFSET(LigaDaten, ExtraQuotient, 229920);
BRAX_OFFSET(LigaDaten, LigaByte229921, 229921);
BRAX_OFFSET(LigaDaten, Punkte, 229922);
BRAX_OFFSET(LigaDaten, Trennlinie, 229923);
BRAX_OFFSET(LigaDaten, TabSort, 229924);
BRAX_OFFSET(LigaDaten, QuotientBasis, 229928);
BRAX_OFFSET(LigaDaten, SplNummern, 229932);
BRAX_OFFSET(LigaDaten, HTMLLoeschen, 229933);
BRAX_OFFSET(LigaDaten, NachnameZuerst, 229934);
BRAX_OFFSET(LigaDaten, EinzelErgebWerten, 229935);
BRAX_OFFSET(LigaDaten, SpielNummern, 229936);
BRAX_OFFSET(LigaDaten, SplNummerPrefix, 229937);
BRAX_OFFSET(LigaDaten, SpielNrPrefix, 229948);
BRAX_OFFSET(LigaDaten, Gebuehr, 229959);
// 60 entries of 56 bytes run from 229968 to 233328, where MySQLStaffelId starts.
BRAX_OFFSET(LigaDaten, Termine, 229968);
BRAX_OFFSET(LigaDaten, MySQLStaffelId, 233328);
BRAX_OFFSET(LigaDaten, Farben, 233340);
BRAX_OFFSET(LigaDaten, HTMLLink, 233380);
BRAX_OFFSET(LigaDaten, HTMLScript, 233381);
BRAX_OFFSET(LigaDaten, HTMLLinkBezeichnung, 233382);
BRAX_OFFSET(LigaDaten, HTMLLinkAdresse, 233483);
BRAX_OFFSET(LigaDaten, WordTemplate, 233584);
BRAX_OFFSET(LigaDaten, WordBriefkopf, 233585);
BRAX_OFFSET(LigaDaten, WordAnzeigen, 233586);
BRAX_OFFSET(LigaDaten, WordTemplatePfad, 233587);
BRAX_OFFSET(LigaDaten, reserviert233738, 233738);
BRAX_OFFSET(LigaDaten, QuittungText, 233744);
BRAX_OFFSET(LigaDaten, QuittungText2, 233805);
BRAX_OFFSET(LigaDaten, QuittungEuro, 233866);
BRAX_OFFSET(LigaDaten, QuittungCent, 233870);
BRAX_OFFSET(LigaDaten, QuittungDatum, 233880);
BRAX_OFFSET(LigaDaten, AnschriftArten, 233888);
BRAX_OFFSET(LigaDaten, PaarungenJeRunde, 234074);
BRAX_OFFSET(LigaDaten, ErsatzPktNichtWerten, 234075);
BRAX_OFFSET(LigaDaten, ErgebEingabeSaetze, 234076);
BRAX_OFFSET(LigaDaten, TeamsCheck, 234077);
BRAX_OFFSET(LigaDaten, LigaByte234080, 234080);
BRAX_OFFSET(LigaDaten, Inhaber, 234081);
BRAX_OFFSET(LigaDaten, PDFKopfIndividuell, 234107);
// 12 elements of 16 bytes run from 234108 to 234300, where PDFKopf2 starts.
BRAX_OFFSET(LigaDaten, PDFKopf, 234108);
BRAX_OFFSET(LigaDaten, PDFKopf2, 234300);
// PDFKopf2 ends at 234401; seven filler bytes put the first double on the eight-byte boundary
// 234408.
BRAX_OFFSET(LigaDaten, QuotErfolg, 234408);
BRAX_OFFSET(LigaDaten, QuotSieg, 234416);
BRAX_OFFSET(LigaDaten, QuotPos, 234424);
BRAX_OFFSET(LigaDaten, IstLive, 234432);
BRAX_OFFSET(LigaDaten, LiveStaffelId, 234436);
// 234440 + 10104 = 244544, which is kLigaGroesse.
BRAX_OFFSET(LigaDaten, reserviert234440, 234440);

#undef BRAX_OFFSET

}  // namespace brax::layout
