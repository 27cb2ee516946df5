#pragma once

// The overview pages of the frame: the weekly fixtures and the tables of
// every included league.

#include "core/Datum.h"
#include "output/framework/FrameworkSeiten.h"

#include <vector>

namespace brax {

// The start days of the weeks from `von` in steps of seven days while a start
// is not after `bis`; at most 40.
std::vector<Datum> frameworkWochen(Datum von, Datum bis);

// Week<n>.htm for each week: per league (by group when the overviews go per
// group) its fixtures of that week. False when a page could not be written.
bool frameworkWochenSeiten(const FrameworkInhalt& inhalt, const std::vector<Datum>& wochen);

// Tabellen.htm with every league's current table, and Tabellen<g>.htm per
// group in use when the overviews go per group. False on a write failure.
bool frameworkTabellenSeiten(const FrameworkInhalt& inhalt);

}  // namespace brax
