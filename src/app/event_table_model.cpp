// The events table's item model: the rows of the core's record, cell by cell.
#include "app/event_table_model.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace kulomir {

namespace {

// A heading in two lines, broken at the space nearest its middle, so that a
// column is as wide as its numbers and not as its words.
QString TwoLines(QString heading) {
    const qsizetype middle = heading.size() / 2;
    qsizetype best = -1;
    for (qsizetype i = 0; i < heading.size(); ++i)
        if (heading[i] == QLatin1Char(' ') && (best < 0 || std::abs(i - middle) < std::abs(best - middle)))
            best = i;
    if (best >= 0)
        heading[best] = QLatin1Char('\n');
    return heading;
}

} // namespace

TEventTableModel::TEventTableModel(const MainWindowModel& model, QObject* parent)
    : QAbstractTableModel(parent), model_(model) {
    ReadHeadings();
}

void TEventTableModel::ReadHeadings() {
    headings_.clear();
    for (const std::string& heading : EventTableHeadings(model_.Texts()))
        headings_ << TwoLines(QString::fromStdString(heading));
}

void TEventTableModel::LanguageChanged() {
    // Headings and cells again, in the model's new words and numbers.
    beginResetModel();
    ReadHeadings();
    cachedRow_ = static_cast<std::size_t>(-1);
    endResetModel();
}

void TEventTableModel::SetHeadings(const QStringList& headings) {
    if (headings.size() != headings_.size() || headings == headings_)
        return;
    headings_ = headings;
    emit headerDataChanged(Qt::Horizontal, 0, static_cast<int>(headings_.size()) - 1);
}

int TEventTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int TEventTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

QVariant TEventTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_)
        return {};
    if (role == Qt::TextAlignmentRole)
        // The event's name to the left, numbers to the right.
        return QVariant::fromValue(static_cast<std::size_t>(index.column()) == kEventNameColumn
                                       ? Qt::AlignLeft | Qt::AlignVCenter
                                       : Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    if (row != cachedRow_) {
        cached_.clear();
        for (const std::string& cell : model_.EventCells(row))
            cached_.push_back(QString::fromStdString(cell));
        cachedRow_ = row;
    }
    const auto column = static_cast<std::size_t>(index.column());
    return column < cached_.size() ? cached_[column] : QVariant();
}

QVariant TEventTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= headings_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return headings_[section];
}

bool TEventTableModel::Sync() {
    const long long run = model_.Record().Resets();
    const int rows = static_cast<int>(std::min<std::size_t>(model_.EventCount(), INT_MAX));
    if (run != run_) {
        beginResetModel();
        run_ = run;
        rows_ = rows;
        cachedRow_ = static_cast<std::size_t>(-1);
        endResetModel();
        return rows > 0;
    }
    if (rows == rows_)
        return false;
    beginInsertRows({}, rows_, rows - 1);
    rows_ = rows;
    endInsertRows();
    return true;
}

} // namespace kulomir
