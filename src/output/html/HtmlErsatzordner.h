#pragma once

#include "core/LaufAbgebrochen.h"
#include "output/html/HtmlLauf.h"

#include <functional>

namespace brax {

class Sitzung;

// A site run that replaces the league's site folder only as a whole: the
// pages are written into a copy of the folder beside it, which takes the
// folder's place when the run has ended. A run that throws (a cancel) leaves
// the folder as it was, removes the copy and passes the exception on. The
// page to show names the site folder.
HtmlLauf htmlImErsatzordner(Sitzung& sitzung, const std::function<HtmlLauf(Sitzung&)>& lauf);

}  // namespace brax
