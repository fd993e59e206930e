#pragma once

#include <QString>
#include <QStringList>

namespace karteno {

// Splits a reference-file line (or a comma line of a project file) into
// fields: "," separates, and so does any blank (codes 1 to 32); blanks at the
// start and after a field are skipped; a field that begins with a double
// quote runs to its closing quote, with "" standing for one quote; a ","
// that ends the line adds one more empty field.
QStringList splitFields(const QString &line);

// The first `maxFields` fields of splitFields, without looking at the rest of
// the line (a line of millions of fields costs only the fields used). A line
// that is one field as it stands is shared, not copied.
QStringList splitFields(const QString &line, qsizetype maxFields);

// A text written so that splitFields reads it back whole: as it is when it
// holds no comma, double quote, blank or control character, otherwise in
// double quotes with inner quotes doubled.
QString quoteField(const QString &text);

} // namespace karteno
