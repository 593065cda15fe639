#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// One page of an info point's text.
struct mdlInfoPointsText {
    int Id = 0;    // the point's IdInfo: the record of the table
    int SubId = 0; // page number from 0
    QString Header;
    QString BodyText;

    friend bool operator==(const mdlInfoPointsText&, const mdlInfoPointsText&) = default;
};

// The records of a CSV text: fields separated by commas, quoted fields may hold commas, line breaks and
// doubled quotes.
QList<QStringList> ParseCsv(const QString& text);

// The pages of a table of info-point texts: record 0 is the header; record i is the point with IdInfo
// i, field 1 its title and field 2 its body, split into pages at "<break>" with empty pieces dropped (a
// body with nothing in it is one empty page). Records with fewer than three fields are skipped.
QList<mdlInfoPointsText> InfoPointTextsFromCsv(const QString& text);

// The text asset of one device: the pages of all its info points, imported from its CSV table.
class mdlVentilatorInfoPoints : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(VentilatorInfoPoints)
    Q_PROPERTY(QString csvSource MEMBER csvSource)
    Q_PROPERTY(QString name MEMBER Name)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY imported)

public:
    using QObject::QObject;

    QString csvSource; // content address of the table
    QString Name;
    QList<mdlInfoPointsText> infoPointText;

    int pageCount() const { return static_cast<int>(infoPointText.size()); }
    // Rebuilds the pages from the table's text; without a source the pages stay.
    void Import(const QString& csvText);

Q_SIGNALS:
    void imported();
};

} // namespace pneumora
