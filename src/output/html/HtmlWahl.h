#pragma once

namespace brax {

// One check box of the HTML panel as HTMLAuswahl keeps it: the kind's set
// (the order of the kinds in HTMLAuswahl) and the catalogue row.
struct HtmlWahl {
    int satz;
    int zeile;
};

// The boxes the site run reads by name.
namespace html {

// Spielplan / Spielberichte
inline constexpr HtmlWahl kPlanHinrunde{1, 1};
inline constexpr HtmlWahl kPlanRueckrunde{1, 2};
inline constexpr HtmlWahl kSpielberichte{1, 4};
inline constexpr HtmlWahl kBerichtUebersicht{1, 8};
inline constexpr HtmlWahl kPlanNachTeams{1, 9};
// Team Statistiken
inline constexpr HtmlWahl kTeamAdressen{4, 2};
inline constexpr HtmlWahl kTeamBilanzen{4, 3};
inline constexpr HtmlWahl kTeamHalbserien{4, 4};
inline constexpr HtmlWahl kTeamBesonderes{4, 5};
inline constexpr HtmlWahl kTeamGegner{4, 6};
inline constexpr HtmlWahl kTeamUebersicht{4, 8};
inline constexpr HtmlWahl kTeamAnschriften{4, 9};
inline constexpr HtmlWahl kSpielerSeiten{4, 11};
// Kastentabelle
inline constexpr HtmlWahl kKreuz{6, 1};
inline constexpr HtmlWahl kKreuzHalbserien{6, 2};
inline constexpr HtmlWahl kKreuzZusammen{6, 3};
// HTML Frame: the navigation buttons, and what the whole site holds
inline constexpr HtmlWahl kFrameAllgemein{7, 1};
inline constexpr HtmlWahl kFrameTabelle{7, 2};
inline constexpr HtmlWahl kFrameSpielplan{7, 3};
inline constexpr HtmlWahl kFrameBilanzen{7, 4};
inline constexpr HtmlWahl kFrameEinzel{7, 5};
inline constexpr HtmlWahl kFrameDoppel{7, 6};
inline constexpr HtmlWahl kFrameBesteVier{7, 7};
inline constexpr HtmlWahl kFrameLetzteVier{7, 8};
inline constexpr HtmlWahl kFrameKreuz{7, 9};
inline constexpr HtmlWahl kFrameSonstiges{7, 10};

}  // namespace html

}  // namespace brax
