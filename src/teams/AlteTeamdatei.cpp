/*
 * Converts one team record and its player records from an older fixed-offset byte layout into
 * TeamEintrag and SpielerEintrag. Every field is read at a hard-coded offset: text copies a
 * length-prefixed string whose capacity is the gap to the next offset, clipped to the new field
 * size, and byteAn reads single bytes. teamUebernehmen reads the 1492-byte team part;
 * spielerUebernehmen reads player k from the 88-byte blocks after it.
 */
#include "teams/AlteTeamdatei.h"

#include "core/LigaDaten.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace brax::alte_teamdatei {

namespace {

constexpr std::size_t kTeamTeil = 1492;
constexpr std::size_t kSpielerGroesse = 88;

Byte byteAn(std::string_view d, std::size_t off)
{
    // There is no bounds check: callers must pass data long enough for every offset read.
    return static_cast<Byte>(d[off]);
}

// A string of the old layout at off; the old field ends where the next one
// starts, so its capacity is the gap less the length byte, never more than
// the new field holds.
template <std::size_t N>
void text(std::string_view d, std::size_t off, std::size_t naechster, PStr<N>& ziel)
{
    // Example: Name at 0 with the next field at 21 holds at most 20 characters, fewer if N is
    // smaller; a larger length byte is clipped.
    const std::size_t kapazitaet = std::min(N, naechster - off - 1);
    const std::size_t laenge = std::min<std::size_t>(byteAn(d, off), kapazitaet);
    ziel.setzenRoh(d.substr(off + 1, laenge));
}

// The twelve text fields of a contact in record order.
template <class F>
void jedesFeld(Anschrift& a, F f)
{
    f(a.Name);
    f(a.Vorname);
    f(a.Strasse);
    f(a.PlzOrt);
    f(a.Telefon);
    f(a.Mobil);
    f(a.Fax);
    f(a.Email);
    f(a.Dienst);
    f(a.BLZ);
    f(a.KontoNr);
    f(a.Bank);
}

// Contacts 1 and 3 hold all twelve fields: their starts and the end.
constexpr std::array<std::size_t, 13> kKontakt1 = {511, 537, 563, 589, 615, 631, 647, 663, 714, 730, 743, 756, 782};
constexpr std::array<std::size_t, 13> kKontakt3 = {782, 808, 834, 860, 886, 902, 918, 934, 985, 1001, 1014, 1027, 1053};

void kontakt(std::string_view d, const std::array<std::size_t, 13>& starts, Anschrift& a)
{
    std::size_t i = 0;
    jedesFeld(a, [&](auto& feld) {
        text(d, starts[i], starts[i + 1], feld);
        ++i;
    });
}

void kontakt2(std::string_view d, Anschrift& a)
{
    text(d, 1053, 1084, a.Name);
    text(d, 1084, 1110, a.Strasse);
    text(d, 1110, 1136, a.PlzOrt);
    text(d, 1136, 1152, a.Telefon);
}

void kader(std::string_view d, TeamEintrag& team)
{
    for (std::size_t k = 1; k <= static_cast<std::size_t>(kKaderPlaetze); ++k) {
        // Each old squad slot is 9 bytes from offset 58: player id, substitute byte, then a 7-byte
        // position string. The unqualified kKaderPlaetze is this namespace's old slot count.
        const std::size_t off = 58 + (k - 1) * 9;
        KaderPlatz& p = team.Kader[k];
        p.SpielerId = byteAn(d, off);
        p.Ersatz = byteAn(d, off + 1);
        text(d, off + 2, off + 9, p.Position);
    }
    // Slots the old layout lacks, up to the new count, are cleared.
    for (std::size_t k = kKaderPlaetze + 1; k <= static_cast<std::size_t>(brax::kKaderPlaetze); ++k) {
        team.Kader[k].SpielerId = 0;
        team.Kader[k].Ersatz = 0;
        team.Kader[k].Position.leeren();
    }
}

// The old lists have 30 elements of 2 bytes each; the rest of a new list is empty.
void statListen(std::string_view d, TeamEintrag& team)
{
    for (std::size_t liste = 1; liste <= 3; ++liste) {
        // List 1 starts at 328, list 2 at 388, list 3 at 448; their active flags are the single
        // bytes 508 to 510.
        const std::size_t off = 328 + (liste - 1) * 60;
        for (std::size_t e = 1; e <= 40; ++e) {
            StatListenEintrag& el = team.StatListen[liste][e];
            // Elements past the old count are zeroed, since each new list has 40.
            const bool imAlten = e <= static_cast<std::size_t>(kKaderPlaetze);
            el.SpielerId = imAlten ? byteAn(d, off + (e - 1) * 2) : 0;
            el.Angehakt = imAlten ? byteAn(d, off + (e - 1) * 2 + 1) : 0;
        }
        team.StatListeAktiv[liste] = byteAn(d, 508 + liste - 1);
    }
}

std::string_view spielerBlock(std::string_view d, int k)
{
    // Player 1 starts at 1492, player 2 at 1580.
    return d.substr(kTeamTeil + static_cast<std::size_t>(k - 1) * kSpielerGroesse, kSpielerGroesse);
}

}  // namespace

void teamUebernehmen(std::string_view d, TeamEintrag& team)
{
    // All contacts are cleared first because contact 2 fills only name, street, place and phone;
    // its other fields must not keep earlier values.
    for (Anschrift& a : team.Anschriften)
        jedesFeld(a, [](auto& feld) { feld.leeren(); });
    text(d, 0, 21, team.Name);
    text(d, 21, 57, team.NameLang);
    team.TeamNr = byteAn(d, 57);
    kader(d, team);
    statListen(d, team);
    kontakt(d, kKontakt1, team.Anschriften[1]);
    kontakt2(d, team.Anschriften[2]);
    kontakt(d, kKontakt3, team.Anschriften[3]);
    text(d, 1152, 1158, team.Zeit);
    team.Spieltag = byteAn(d, 1158);
    team.Zurueckgezogen = byteAn(d, 1439);
    text(d, 1440, 1451, team.IndividNr);
    text(d, 1451, kTeamTeil, team.Internet);
}

void spielerUebernehmen(std::string_view d, int k, SpielerEintrag& s)
{
    const std::string_view b = spielerBlock(d, k);
    // The entry is reset first, so fields the old block lacks end up default.
    s = {};
    text(b, 0, 11, s.GebDatum);
    text(b, 11, 37, s.Nachname);
    text(b, 37, 63, s.Vorname);
    text(b, 63, 79, s.SpielerNr);
    s.Jugend = byteAn(b, 79);
    s.Sperrvermerk = byteAn(b, 80);
    s.Reserve = byteAn(b, 81);
    s.SES = byteAn(b, 82);
    s.Weiblich = byteAn(b, 83);
    s.Gesperrt = byteAn(b, 84);
    // VereinsWechsel is copied raw from offset 86, so its in-memory layout has to match the old
    // bytes.
    std::memcpy(&s.VereinsWechsel, b.data() + 86, sizeof s.VereinsWechsel);
}

}  // namespace brax::alte_teamdatei
