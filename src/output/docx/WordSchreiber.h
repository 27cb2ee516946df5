#pragma once

#include "output/basis/StatistikAuftrag.h"

// The document writers. Each appends to the document of its context; the
// heading and the document itself are the caller's (see DocxAuswahl.h).

#include "core/Datum.h"
#include "output/docx/DocxStart.h"

#include <optional>
#include <string>

namespace brax {

struct Anschrift;

// League table of a part of the season (0 whole, 1 Hinrunde, 2 Rückrunde)
// and a venue (0 all, 1 home, 2 away). `kompakt` is the short form of the
// reports; with a date limit only fixtures up to that day count.
void wordTabelle(
    WordKontext& k, Halbserie teil, Spielort ort, bool kompakt, std::optional<Datum> grenze = std::nullopt);

// The table of the matches among the best (or last) four teams.
void wordVierer(WordKontext& k, bool beste);

// Schedule of the Hinrunde or the Rückrunde.
void wordSpielplan(WordKontext& k, Halbserie half, Planform form);

// A schedule table of the given fixtures (half, number) in that order; ends
// with the walkover note when any of them was a walkover.
void wordPlanTabelle(WordKontext& k, const std::vector<std::pair<int, int>>& paarungen, bool rahmenplan);

// Singles ranking of a part of the season, all lines or the first ten.
void wordEinzel(WordKontext& k, Halbserie teil, EinzelVariante variante, Umfang umfang = Umfang::Alle);
// Doubles ranking, over all doubles or one block per doubles number.
void wordDoppel(WordKontext& k, Halbserie teil, bool getrennt, Umfang umfang = Umfang::Alle);

// Cross tables: home and away apart, added up, or by halves.
void wordKreuz(WordKontext& k, Kreuzform form);
void wordKreuzHR(WordKontext& k);

// Address directory: row 1 every contact kind, row k + 2 contact kind k.
void wordAnschriften(WordKontext& k, int zeile);
// Name, street, town and the numbers of one contact, one a line ("Tel. : " ...);
// empty for an empty contact.
std::string wordAnschriftText(const Anschrift& a);

// The player lists of Sonstiges rows 1..8 and the average age, as fixed-pitch lines.
void wordListe(WordKontext& k, int zeile);
void wordAltersschnitt(WordKontext& k);

// Month (1..12) and week (its Monday) reports; `details` adds the games of
// every played fixture.
void wordMonatsbericht(WordKontext& k, unsigned monat, bool details);
void wordWochenbericht(WordKontext& k, Datum montag, bool details);
// The season report of a part of the season.
void wordSaisonbericht(WordKontext& k, Halbserie teil);

// Player balances per team: 2 whole season, 3 Hinrunde, 4 Rückrunde, 5 birth dates.
void wordBilanzen(WordKontext& k, int art);
// Line-ups: 0 roster, 1 Hinrunde, 2 Rückrunde.
void wordAufstellungen(WordKontext& k, int liste);

// The rescheduling-fee letter for fixture (half, nummer): seite 1 home team,
// 2 away team; adressat 0 team captain, 1 head of department.
void wordGebuehrenbrief(WordKontext& k, int half, int nummer, int seite, int adressat);

}  // namespace brax
