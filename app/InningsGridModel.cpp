/*
 * Keeps its own copy of the innings table's rows and shows it as a three-column grid: the row
 * number, then the two point fields. Each row signal from the table is applied as a single insert,
 * remove or change notification when the copy and the table agree in size. Otherwise the whole
 * model is reset from the table. Edits go the other way: the text is parsed, an unchanged value is
 * dropped, and anything else is handed to the editor, all run through the guard so no exception
 * reaches Qt.
 */
#include "InningsGridModel.h"

#include "AppError.h"
#include "IntConv.h"

#include <QDebug>
#include <optional>

namespace {
constexpr int ColReprise = 0;
constexpr int ColCount = 3;

// Column 1 gives Pts1 and every other column gives Pts2, so callers must rule out column 0
// (ColReprise) before asking.
int fieldOf(int column)
{
    return column == 1 ? InningsTable::Pts1 : InningsTable::Pts2;
}
} // namespace

InningsGridModel::InningsGridModel(const InningsTable &table, Editor editor, Guard guard, QObject *parent)
    : QAbstractTableModel(parent), m_table(table), m_editor(std::move(editor)), m_guard(std::move(guard)),
      m_rows(table.rows())
{
    // A full reset is the fallback whenever a signal's index or the sizes do not match the copy,
    // so the views are never told about a row the copy lacks.
    const auto resync = [this] {
        beginResetModel();
        m_rows = m_table.rows();
        endResetModel();
    };
    connect(&m_table, &InningsTable::rowsReset, this, resync);
    connect(&m_table, &InningsTable::rowInserted, this, [this, resync](int index) {
        const auto &rows = m_table.rows();
        // An insert is only applied when the table is exactly one row longer than the copy and the
        // index fits. For example, with 5 copied rows and 6 in the table, index 5 appends; index
        // 6, or a table of 7 rows, resets instead.
        if (index < 0 || index > int(m_rows.size()) || std::size_t(index) >= rows.size()
            || rows.size() != m_rows.size() + 1) {
            resync();
            return;
        }
        beginInsertRows({}, index, index);
        m_rows.insert(m_rows.begin() + index, rows[std::size_t(index)]);
        endInsertRows();
    });
    connect(&m_table, &InningsTable::rowRemoved, this, [this, resync](int index) {
        // A removal needs the table to be exactly one row shorter than the copy, with the index
        // inside the copy.
        if (index < 0 || index >= int(m_rows.size()) || m_table.rows().size() + 1 != m_rows.size()) {
            resync();
            return;
        }
        beginRemoveRows({}, index, index);
        m_rows.erase(m_rows.begin() + index);
        endRemoveRows();
    });
    connect(&m_table, &InningsTable::rowChanged, this, [this, resync](int index) {
        const auto &rows = m_table.rows();
        if (index < 0 || index >= int(m_rows.size()) || rows.size() != m_rows.size()) {
            resync();
            return;
        }
        m_rows[std::size_t(index)] = rows[std::size_t(index)];
        // Only columns 1 and 2 are signalled, because column 0 depends on the row's position
        // alone.
        emit dataChanged(this->index(index, 1), this->index(index, ColCount - 1));
    });
}

int InningsGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int InningsGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColCount;
}

QVariant InningsGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || std::size_t(index.row()) >= m_rows.size() || index.column() >= ColCount)
        return {};
    // The alignment is given for every valid cell, including the Reprise column.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    if (index.column() == ColReprise)
        return QString::number(index.row() + 1);
    // Text for both roles: the editor is then a line edit, where an empty text means null.
    const std::optional<qint32> &v = m_rows[std::size_t(index.row())].pts[fieldOf(index.column())];
    return v ? QString::number(*v) : QString();
}

QVariant InningsGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        switch (section) {
        case 0: return tr("Reprise");
        case 1: return tr("Pts1");
        case 2: return tr("Pts2");
        default: return {};
        }
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags InningsGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() != ColReprise)
        f |= Qt::ItemIsEditable;
    return f;
}

bool InningsGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.column() == ColReprise
        || index.column() >= ColCount || std::size_t(index.row()) >= m_rows.size())
        return false;
    const int row = index.row();
    const int field = fieldOf(index.column());
    // Trimming lets " 12 " parse as 12, and a cell of blanks clears the field.
    const QString text = value.toString().trimmed();

    bool applied = false;
    // applied stays false when strToInt or the editor's refusal throws, so setData returns false
    // and the view keeps the old value.
    const auto apply = [&] {
        std::optional<qint32> newValue;
        if (!text.isEmpty())
            newValue = strToInt(text); // throws the conversion message; nothing changed yet
        const auto &rows = m_table.rows();
        // Closing an editor without a change posts nothing, so no needless backup.
        if (std::size_t(row) < rows.size() && rows[std::size_t(row)].pts[field] == newValue) {
            applied = true;
            return;
        }
        // With no editor, a real change is not applied, and setData returns false.
        if (!m_editor)
            return;
        if (const std::optional<QString> refused = m_editor(row, field, newValue))
            throw AppError(*refused);
        applied = true;
    };

    if (m_guard) {
        m_guard(apply);
    } else {
        // No guard given: still never let an exception into Qt's event loop.
        try {
            apply();
        } catch (const AppError &e) {
            qWarning().noquote() << e.message();
        }
    }
    return applied;
}
