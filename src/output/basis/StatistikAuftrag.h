#pragma once

#include "core/Auswahl.h"
#include "output/basis/Katalog.h"
#include "stats/Ranglisten.h"

namespace brax {

// A table row: the table, or the best or the last four teams among themselves.
enum class Tabellenform { Tabelle, BesteVier, LetzteVier };
// The forms of a schedule.
enum class Planform { Plan, Rahmenplan, NachVereinen, ProTeam };
// The cross tables: home and away apart, both in one cell, the two halves.
enum class Kreuzform { HeimAuswaerts, Zusammen, Haelften };
// How many lines a ranking shows: all, or the first ten (press reports).
enum class Umfang { Alle, Top10 };

// One statistic as its catalogue row describes it, decoded once for every
// output kind: the text view, Word and PDF read the same fields.
struct StatistikAuftrag {
    Statistikart art = Statistikart::Tabelle;
    int zeile = 1;  // the catalogue row 1..12
    Halbserie halbserie = Halbserie::Saison;
    Spielort ort = Spielort::Alle;
    Tabellenform tabelle = Tabellenform::Tabelle;
    Planform plan = Planform::Plan;
    EinzelVariante einzel = EinzelVariante::Paarkreuz;
    bool nachDoppelnummer = false;  // doubles: one ranking per doubles number
    Kreuzform kreuz = Kreuzform::HeimAuswaerts;
};

StatistikAuftrag statistikAuftrag(Statistikart art, int zeile);

}  // namespace brax
