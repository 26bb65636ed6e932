#pragma once
// A small table of text cells printed either as plain text, every column
// right-aligned to its widest cell, or as a Markdown table.

#include <QString>
#include <QStringList>
#include <vector>

namespace calibrate {

class TextTable {
public:
    explicit TextTable(QStringList header) : header_(std::move(header)) {}
    void addRow(QStringList cells) { rows_.push_back(std::move(cells)); }
    // Lines without a line end.
    QStringList plain() const;
    QStringList markdown() const;

private:
    QStringList header_;
    std::vector<QStringList> rows_;
};

}  // namespace calibrate
