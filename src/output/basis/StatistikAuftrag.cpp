#include "output/basis/StatistikAuftrag.h"

namespace brax {

namespace {

// Rows in threes: whole season, Hinrunde, Rückrunde.
Halbserie dritteZeile(int zeile)
{
    return halbserie((zeile - 1) % 3);
}

}  // namespace

StatistikAuftrag statistikAuftrag(Statistikart art, int zeile)
{
    StatistikAuftrag a;
    a.art = art;
    a.zeile = zeile;
    switch (art) {
    case Statistikart::Tabelle:
        // Rows 1..9: the three halves, each for all, home and away matches; 10 and 11 the four-team tables.
        if (zeile <= 9) {
            a.halbserie = halbserie((zeile - 1) / 3);
            a.ort = spielort((zeile - 1) % 3);
        } else {
            a.tabelle = zeile == 10 ? Tabellenform::BesteVier : Tabellenform::LetzteVier;
        }
        break;
    case Statistikart::Spielplan:
        a.halbserie = zeile % 3 == 1 ? Halbserie::Hinrunde : Halbserie::Rueckrunde;
        a.plan = zeile <= 2   ? Planform::Plan
                 : zeile <= 5 ? Planform::Rahmenplan
                 : zeile <= 8 ? Planform::NachVereinen
                              : Planform::ProTeam;
        break;
    case Statistikart::Einzel:
        a.halbserie = dritteZeile(zeile);
        a.einzel = zeile >= 7   ? EinzelVariante::Quotient
                   : zeile >= 4 ? EinzelVariante::OhnePaarkreuz
                                : EinzelVariante::Paarkreuz;
        break;
    case Statistikart::Doppel:
        a.halbserie = dritteZeile(zeile);
        a.nachDoppelnummer = zeile >= 4;
        break;
    case Statistikart::Bilanzen:
        // Rows 2..4: the player balances of the season and its halves.
        if (zeile >= 2 && zeile <= 4)
            a.halbserie = halbserie(zeile - 2);
        break;
    case Statistikart::Kreuz:
        a.kreuz = zeile == 4 ? Kreuzform::Haelften : zeile == 2 ? Kreuzform::Zusammen : Kreuzform::HeimAuswaerts;
        break;
    default: break;
    }
    return a;
}

}  // namespace brax
