/*
 * A table model over the overview rows that uebersichtZeilen builds for one half and sort order.
 * setzen chooses half, order and editor mode and rebuilds the rows; neuLaden rebuilds them after
 * league changes. Shown text comes from the prepared rows, while edit values are read straight
 * from the league's fixture entry for the row's slot. Calendar rows carry slot 0, cannot be
 * selected and get their own colours and italic font. In editor mode setData routes each cell
 * change to one league edit function while schreibt_ is set.
 */
#include "results/ui/UebersichtModell.h"

#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "results/UebersichtAktionen.h"
#include "ui/Fensterhilfen.h"

#include <QBrush>
#include <QColor>
#include <QDate>
#include <QFont>
#include <QLocale>

namespace brax {

namespace {

// This does no bounds check, so half and nummer must be valid indexes into Paarungen. Callers pass
// the model's half and the slot of a non-calendar row.
const PaarungEintrag& paarung(const Sitzung& sitzung, int half, int nummer)
{
    return sitzung.liga().Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(nummer)];
}

// Columns not listed here, such as Spalten itself, give an empty string.
QString text(const UebersichtZeile& z, int spalte)
{
    switch (spalte) {
    case UebersichtModell::Nummer: return qt(z.spiel);
    case UebersichtModell::Wochentag: return qt(z.wochentag);
    case UebersichtModell::Datum: return qt(z.datum);
    case UebersichtModell::Zeit: return qt(z.zeit);
    case UebersichtModell::Heim: return qt(z.heim);
    case UebersichtModell::Gast: return qt(z.gast);
    case UebersichtModell::Ergebnis: return qt(z.ergebnis);
    default: return {};
    }
}

}  // namespace

UebersichtModell::UebersichtModell(Sitzung& sitzung, QObject* eltern)
    : QAbstractTableModel(eltern)
    , sitzung_(sitzung)
{
}

void UebersichtModell::setzen(int half, Sortierung sortierung, bool editor)
{
    half_ = half;
    sortierung_ = sortierung;
    editor_ = editor;
    neuLaden();
}

void UebersichtModell::neuLaden()
{
    // A full reset makes attached views drop their current index and selection. A caller that
    // wants to keep a row must look it up again, for example with zeileVon.
    beginResetModel();
    zeilen_ = uebersichtZeilen(sitzung_, half_, sortierung_);
    endResetModel();
}

int UebersichtModell::nummer(int zeile) const
{
    // A row out of range gives 0, the same as a calendar row, so flags treats it as enabled only.
    return zeile >= 0 && zeile < static_cast<int>(zeilen_.size()) ? zeilen_[static_cast<std::size_t>(zeile)].nummer : 0;
}

int UebersichtModell::zeileVon(int nummer) const
{
    // A linear scan in which the first matching row wins.
    for (std::size_t i = 0; i < zeilen_.size(); ++i)
        if (zeilen_[i].nummer == nummer)
            return static_cast<int>(i);
    return -1;
}

int UebersichtModell::rowCount(const QModelIndex& eltern) const
{
    // The table is flat: only the invisible root has children.
    return eltern.isValid() ? 0 : static_cast<int>(zeilen_.size());
}

int UebersichtModell::columnCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : Spalten;
}

QVariant UebersichtModell::anzeige(const UebersichtZeile& z, int spalte) const
{
    // The editor shows the date as its picker does.
    if (editor_ && !z.kalender() && spalte == Datum) {
        // The date is parsed again from the league entry. If it cannot be read, the row's prepared
        // text is shown instead.
        if (const auto d = brax::Datum::lesen(paarung(sitzung_, half_, z.nummer).Datum.text()))
            return QLocale(QLocale::German).toString(qDatum(*d), QStringLiteral("dddd, dd.MM.yy"));
    }
    return text(z, spalte);
}

QVariant UebersichtModell::bearbeitung(int nummer, int spalte) const
{
    // Edit values are the league's raw fields, not the formatted row text. Teams come as their int
    // for the combo box's findData, and an unreadable date becomes an invalid QDate.
    const PaarungEintrag& p = paarung(sitzung_, half_, nummer);
    switch (spalte) {
    case Nummer: return qt(p.SpielNr.text());
    case Datum: {
        const auto d = brax::Datum::lesen(p.Datum.text());
        return d ? qDatum(*d) : QDate();
    }
    case Zeit: return qt(p.Zeit.text());
    case Heim: return static_cast<int>(p.Heim);
    case Gast: return static_cast<int>(p.Gast);
    default: return {};
    }
}

QVariant UebersichtModell::data(const QModelIndex& index, int rolle) const
{
    // An index outside the row list gives an empty QVariant.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const UebersichtZeile& z = zeilen_[static_cast<std::size_t>(index.row())];
    switch (rolle) {
    case Qt::DisplayRole:
    // Accessible text is the same as the display text.
    case Qt::AccessibleTextRole: return anzeige(z, index.column());
    // Calendar rows have no edit value; flags never makes them editable anyway.
    case Qt::EditRole: return z.kalender() ? QVariant() : bearbeitung(z.nummer, index.column());
    case NummerRolle: return z.nummer;
    case Qt::ForegroundRole:
        // Calendar rows get dark green text on a light green background, rows with zurueck set get
        // red text, and all others use the view's defaults.
        if (z.kalender())
            return QVariant(QBrush(QColor(0x2e, 0x6b, 0x3a)));
        return z.zurueck ? QVariant(QBrush(Qt::red)) : QVariant();
    case Qt::BackgroundRole: return z.kalender() ? QVariant(QBrush(QColor(0xee, 0xf6, 0xe8))) : QVariant();
    case Qt::FontRole: {
        // Only calendar rows and the result column change the font: calendar rows are italic and
        // the result cells of fixtures are bold.
        if (!z.kalender() && index.column() != Ergebnis)
            return {};
        QFont schrift;
        schrift.setItalic(z.kalender());
        schrift.setBold(!z.kalender());
        return QVariant(schrift);
    }
    default: return {};
    }
}

QVariant UebersichtModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (richtung != Qt::Horizontal || (rolle != Qt::DisplayRole && rolle != Qt::ToolTipRole))
        return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
    // The titles follow the order of the Spalte enum.
    static const char* const titel[Spalten] = {"Spiel", "Tag", "Datum", "Zeit", "Heimverein", "Gastverein", "Ergebnis"};
    // Only the four sortable columns get a tooltip, each naming its shortcut.
    if (rolle == Qt::ToolTipRole) {
        switch (abschnitt) {
        case Nummer: return QStringLiteral("Nach Spielnummer sortieren (Strg+1)");
        case Datum: return QStringLiteral("Nach Datum sortieren (Strg+2)");
        case Heim: return QStringLiteral("Nach Heimverein sortieren (Strg+3)");
        case Gast: return QStringLiteral("Nach Gastverein sortieren (Strg+4)");
        default: return {};
        }
    }
    return abschnitt >= 0 && abschnitt < Spalten ? QString::fromUtf8(titel[abschnitt]) : QString();
}

Qt::ItemFlags UebersichtModell::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Calendar rows are shown, never picked.
    if (nummer(index.row()) == 0)
        return Qt::ItemIsEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int spalte = index.column();
    // The number is editable only when the league's SpielNummern is 1. Weekday and result are
    // never editable.
    const bool editierbar = spalte == Datum || spalte == Zeit || spalte == Heim || spalte == Gast
                            || (spalte == Nummer && sitzung_.liga().SpielNummern == 1);
    // Outside editor mode a fixture cell can be selected but not edited.
    if (editor_ && editierbar)
        f |= Qt::ItemIsEditable;
    return f;
}

bool UebersichtModell::setData(const QModelIndex& index, const QVariant& wert, int rolle)
{
    // Other roles, non-editable cells and values equal to the current edit value are refused.
    // Closing an unchanged editor therefore returns false and makes no league edit.
    if (rolle != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || wert == data(index, Qt::EditRole))
        return false;
    const int n = nummer(index.row());
    // The flag covers only the write and is cleared again whatever schreiben returns.
    schreibt_ = true;
    const bool geaendert = schreiben(n, index.column(), wert);
    schreibt_ = false;
    return geaendert;
}

bool UebersichtModell::schreiben(int n, int spalte, const QVariant& wert)
{
    switch (spalte) {
    // Number and time always count as changed. An invalid date is refused before any league call.
    // For teams, PaarungTeamAendern's result decides.
    case Nummer: SpielNrAendern(sitzung_, half_, n, utf8(wert.toString())); return true;
    case Datum:
        if (!wert.toDate().isValid())
            return false;
        PaarungDatumAendern(sitzung_, half_, n, datum(wert.toDate()));
        return true;
    case Zeit: PaarungZeitAendern(sitzung_, half_, n, utf8(wert.toString())); return true;
    case Heim:
    case Gast: return PaarungTeamAendern(sitzung_, half_, n, spalte == Heim, wert.toInt());
    default: return false;
    }
}

}  // namespace brax
