#pragma once

namespace brax {

// The part of the league an edit touched.
enum class Ligateil {
    Alles,  // the whole league, or parts of several sections
    Grunddaten,  // base data, scoring and output options, the league manager's address
    Spielsystem,  // the league's game system choice
    Kalender,  // holidays and other dates
    Teams,  // team slots, rosters, contacts, notes
    Spieler,  // player records
    Paarungen,  // fixtures, line-ups and results, the schedule
};

// What an edit changed, so that a screen can tell whether it must refill.
// A number 0 means "not one in particular".
struct Aenderung {
    Ligateil teil = Ligateil::Alles;
    int team = 0;  // 1..16
    int spieler = 0;  // player record 1..350
    int half = 0;  // with nummer: one fixture; alone: one half
    int nummer = 0;

    static Aenderung alles() { return {}; }
    static Aenderung von(Ligateil t) { return {t}; }
    static Aenderung fuerTeam(int team) { return {Ligateil::Teams, team}; }
    static Aenderung fuerSpieler(int team, int spieler) { return {Ligateil::Spieler, team, spieler}; }
    static Aenderung fuerPaarung(int half, int nummer) { return {Ligateil::Paarungen, 0, 0, half, nummer}; }

    bool operator==(const Aenderung&) const = default;

    // Widens this change to cover another one as well.
    void erweitern(const Aenderung& andere)
    {
        if (andere.teil != teil) {
            *this = alles();
            return;
        }
        if (andere.team != team)
            team = 0;
        if (andere.spieler != spieler)
            spieler = 0;
        if (andere.half != half) {
            half = 0;
            nummer = 0;
        } else if (andere.nummer != nummer) {
            nummer = 0;
        }
    }
};

}  // namespace brax
