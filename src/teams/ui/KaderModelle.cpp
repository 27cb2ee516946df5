/*
 * Qt list models for the team pick list and for one team's roster, plus a delegate that keeps line
 * colours on selected rows. TeamListeModell keeps only the row count and reads the league on each
 * data call, so neuLaden must run after the number of teams changes. KaderModell copies its lines
 * in teamSetzen and shows them until the next call. Both refills sit between beginResetModel and
 * endResetModel, so attached views drop their old rows.
 */
#include "teams/ui/KaderModelle.h"

#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "teams/Kader.h"
#include "teams/KaderAnzeige.h"
#include "ui/Fensterhilfen.h"

#include <QBrush>
#include <QColor>

namespace brax {

namespace {

QColor farbe(std::uint32_t rgb)
{
    // fromRgb takes red, green and blue from the low three bytes and ignores the top byte.
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

}  // namespace

TeamListeModell::TeamListeModell(const Sitzung& sitzung, QObject* eltern)
    : QAbstractListModel(eltern)
    , sitzung_(sitzung)
{
}

void TeamListeModell::neuLaden()
{
    beginResetModel();
    anzahl_ = anzahlTeams(sitzung_.liga());
    endResetModel();
}

int TeamListeModell::rowCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : anzahl_;
}

QVariant TeamListeModell::data(const QModelIndex& index, int rolle) const
{
    if (!index.isValid() || index.row() >= anzahl_)
        return {};
    const LigaDaten& liga = sitzung_.liga();
    const TeamEintrag& t = liga.Teams[index.row() + 1];
    switch (rolle) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return qt(teamListenName(t, liga.Nummerierung));
    // An invalid variant leaves the view's default text colour.
    case Qt::ForegroundRole: return t.Zurueckgezogen != 0 || t.Gestrichen != 0 ? QVariant(QBrush(Qt::red)) : QVariant();
    default: return {};
    }
}

KaderModell::KaderModell(const Sitzung& sitzung, QObject* eltern)
    : QAbstractListModel(eltern)
    , sitzung_(sitzung)
{
}

void KaderModell::teamSetzen(int team)
{
    beginResetModel();
    team_ = team;
    zeilen_.clear();
    // A team outside 1..kTeams leaves the model empty; empty roster places get no line.
    if (team >= 1 && team <= kTeams)
        for (int platz = 1; platz <= kKaderPlaetze; ++platz)
            if (sitzung_.liga().Teams[team].Kader[platz].SpielerId != 0)
                zeilen_.push_back(kaderZeile(sitzung_, team, platz));
    endResetModel();
}

int KaderModell::rowCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : static_cast<int>(zeilen_.size());
}

QVariant KaderModell::data(const QModelIndex& index, int rolle) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const KaderZeile& zeile = zeilen_[static_cast<std::size_t>(index.row())];
    switch (rolle) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return qt(zeile.text);
    case Qt::ForegroundRole: return QBrush(farbe(kaderFarbeRGB(zeile.farbe)));
    default: return {};
    }
}

void FarbzeilenDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // A selected line keeps its own foreground brush, or the normal text brush when it has none,
    // on the fixed kKaderAuswahlRGB highlight.
    const QVariant vorne = index.data(Qt::ForegroundRole);
    option->palette.setBrush(
        QPalette::HighlightedText, vorne.isValid() ? vorne.value<QBrush>() : option->palette.brush(QPalette::Text));
    option->palette.setColor(QPalette::Highlight, farbe(kKaderAuswahlRGB));
}

}  // namespace brax
