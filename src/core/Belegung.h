#pragma once

namespace brax {

struct LigaDaten;
struct TeamEintrag;

// Rosters and line-ups hold a player id in one byte, so only records 1..255
// can ever stand in a team; the player table counts as full beyond.
constexpr int kHoechsteSpielerId = 255;

// The lowest free player record (no surname) that a roster can point at; 0 when none.
int freierSpieler(const LigaDaten& liga);

// The lowest empty roster place of a team; 0 when the roster is full.
int freierKaderPlatz(const TeamEintrag& team);

}  // namespace brax
