/*
 * Collects rows of text under a header and lays them out as plain or Markdown lines. The header's
 * length fixes the number of columns in both forms: shorter rows are filled with empty cells, and
 * cells beyond the header are not printed. Rows are measured and joined when a form is asked for,
 * so the table itself stays unchanged.
 */
#include "tools/calibrate/texttable.h"

#include <algorithm>

namespace calibrate {

namespace {

QString cell(const QStringList& row, qsizetype i) { return i < row.size() ? row[i] : QString(); }

}  // namespace

// Works in two passes, since no line can be padded before every row has been measured.
QStringList TextTable::plain() const {
    std::vector<qsizetype> width(static_cast<std::size_t>(header_.size()), 0);
    auto measure = [&width](const QStringList& row) {
        for (std::size_t i = 0; i < width.size(); ++i) width[i] = std::max(width[i], cell(row, static_cast<qsizetype>(i)).size());
    };
    measure(header_);
    for (const QStringList& r : rows_) measure(r);
    auto line = [&width](const QStringList& row) {
        QStringList padded;
        for (std::size_t i = 0; i < width.size(); ++i) padded << cell(row, static_cast<qsizetype>(i)).rightJustified(width[i]);
        return padded.join(QStringLiteral("  "));
    };
    QStringList out{line(header_)};
    for (const QStringList& r : rows_) out << line(r);
    return out;
}

QStringList TextTable::markdown() const {
    auto line = [this](const QStringList& row) {
        QStringList cells;
        for (qsizetype i = 0; i < header_.size(); ++i) cells << cell(row, i);
        return QStringLiteral("| ") + cells.join(QStringLiteral(" | ")) + QStringLiteral(" |");
    };
    QStringList rule;
    // The colon after the dashes right-aligns the column in Markdown, as plain() does with
    // padding.
    for (qsizetype i = 0; i < header_.size(); ++i) rule << QStringLiteral("---:");
    QStringList out{line(header_), QStringLiteral("|") + rule.join(QLatin1Char('|')) + QStringLiteral("|")};
    for (const QStringList& r : rows_) out << line(r);
    return out;
}

}  // namespace calibrate
