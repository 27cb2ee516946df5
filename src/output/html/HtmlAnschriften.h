#pragma once

namespace brax {

struct HtmlKontext;
struct LigaDaten;

// Which parts of a contact a published page may show, by PersHTML
// (0 everything, 1 name only, 2 + email, 3 + email and phones, 4 + email and address).
struct PersFreigabe {
    bool anschrift;
    bool telefon;
    bool email;
};
PersFreigabe persFreigabe(int persHtml);

// Team/Anschriften<k>.htm for every contact kind k with a caption.
void htmlAnschriften(HtmlKontext& k);
// The first kind with a caption, whose page the site links; 0 when none has one.
int ersteAnschriftenArt(const LigaDaten& liga);

}  // namespace brax
