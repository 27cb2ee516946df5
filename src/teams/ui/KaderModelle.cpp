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
    anzahl_ = 0;
    if (team >= 1 && team <= kTeams)
        for (const KaderPlatz& k : sitzung_.liga().Teams[team].Kader)
            anzahl_ += k.SpielerId != 0 ? 1 : 0;
    endResetModel();
}

int KaderModell::rowCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : anzahl_;
}

QVariant KaderModell::data(const QModelIndex& index, int rolle) const
{
    if (!index.isValid() || index.row() >= anzahl_)
        return {};
    const KaderZeile zeile = kaderZeile(sitzung_, team_, index.row() + 1);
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
    const QVariant vorne = index.data(Qt::ForegroundRole);
    option->palette.setBrush(
        QPalette::HighlightedText, vorne.isValid() ? vorne.value<QBrush>() : option->palette.brush(QPalette::Text));
    option->palette.setColor(QPalette::Highlight, farbe(kKaderAuswahlRGB));
}

}  // namespace brax
