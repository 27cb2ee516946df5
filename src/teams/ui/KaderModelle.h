#pragma once

#include <QAbstractListModel>
#include <QStyledItemDelegate>

#include "teams/KaderAnzeige.h"

#include <vector>

namespace brax {

class Sitzung;

// The used team slots in slot order: the pick-list label, red while the team
// is withdrawn or struck. Row r is team slot r + 1.
class TeamListeModell : public QAbstractListModel {
    Q_OBJECT
public:
    explicit TeamListeModell(const Sitzung& sitzung, QObject* eltern);

    void neuLaden();
    int rowCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;

private:
    const Sitzung& sitzung_;
    int anzahl_ = 0;
};

// The used roster places of one team, each line with its markers and colour.
// Row r is roster place r + 1. The lines are made once per refill: a line
// looks for the player's notes file, which is no work for every paint.
class KaderModell : public QAbstractListModel {
    Q_OBJECT
public:
    explicit KaderModell(const Sitzung& sitzung, QObject* eltern);

    void teamSetzen(int team);
    int team() const { return team_; }
    int rowCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;

private:
    const Sitzung& sitzung_;
    int team_ = 0;
    std::vector<KaderZeile> zeilen_;
};

// Selected lines keep their colour on a light grey background.
class FarbzeilenDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace brax
