// The events table of "Pomiary" as a Qt item model over the core's window
// model: it keeps no rows, and asks for the cells of a row only when a view
// shows it, so the table's cost does not grow with its rows.
#pragma once

#include "model/window_model.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

namespace kulomir {

class TEventTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit TEventTableModel(const MainWindowModel& model, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Brings the rows to the core's: a new run resets them, new rows are
    // inserted at the end. Returns whether rows were added.
    bool Sync();
    // The headings and the rows' cells in the language the model speaks now.
    void LanguageChanged();
    // The headings as the view shows them: the core's, each wrapped to its
    // column's width (the lines joined by spaces are the core's headings).
    void SetHeadings(const QStringList& headings);

  private:
    void ReadHeadings();
    const MainWindowModel& model_;
    QStringList headings_;
    int rows_ = 0;
    long long run_ = -1;
    // The cells of the rows asked for last: a view asks for the columns of
    // one row in turn.
    mutable std::size_t cachedRow_ = static_cast<std::size_t>(-1);
    mutable std::vector<QString> cached_;
};

} // namespace kulomir
