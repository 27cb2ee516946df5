#pragma once

#include "cli/Befehle.h"

#include <iosfwd>

namespace brax {

// The commands that read a league through the engine.
int befehlTabelle(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);
int befehlStatus(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);
int befehlFeiertage(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);
int befehlSpielplan(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);
int befehlEinzel(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);
int befehlDoppel(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);
int befehlTeamcheck(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);
int befehlTeam(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);
int befehlSpieler(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);
int befehlSpielerliste(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);
int befehlStatListen(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);
// The address labels and fee receipts as Word documents.
int befehlEtiketten(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);
int befehlQuittungen(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);
// A team's contacts and the league's address kinds.
int befehlKontakt(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);
int befehlText(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);
int befehlHtml(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);
int befehlFramework(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);
// Base data and options of a league, and its calendar.
int befehlOptionen(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);
int befehlKalender(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);
// One fixture as JSON, and its result entered through the match save.
int befehlSpiel(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);
// The fixture list of a half: generation, one new fixture, deleting, sorting, numbering, import.
int befehlSpielplanListe(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);
int befehlPaarungNeu(const Aufruf& aufruf, int half, std::ostream& aus, std::ostream& fehlerAus);

}  // namespace brax
