// The results windows as tables to assistive technology: rows and columns with headers, every cell named.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QDialog;
class QLabel;

namespace kazura {

class ResultsTable : public QObject {
    Q_OBJECT

public:
    // cells[row][column]: the labels one cell shows, read together. Made last by a results window, over its
    // labels as they are filled.
    ResultsTable(QDialog& window, const QString& name, const QString& description, QList<QLabel*> columnHeaders,
                 QList<QLabel*> rowHeaders, QList<QList<QList<QLabel*>>> cells);

    const QString name;
    const QString description;
    const QList<QLabel*> columnHeaders;
    const QList<QLabel*> rowHeaders;
    const QList<QList<QList<QLabel*>>> cells;

    // What a cell reads: its labels' texts, or "空欄" when they show nothing.
    QString CellText(const QList<QLabel*>& labels) const;
};

} // namespace kazura
