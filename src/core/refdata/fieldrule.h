#pragma once

#include <QString>
#include <QStringList>

namespace karteno {

// Splits a reference-file line (or a comma line of a project file) into
// fields: "," separates, and so does any blank (codes 1 to 32); blanks at the
// start and after a field are skipped; a field that begins with a double
// quote runs to its closing quote, with "" standing for one quote; a ","
// that ends the line adds one more empty field.
QStringList splitFields(QStringView line);

// A text written so that splitFields reads it back whole: as it is when it
// holds no comma, double quote, blank or control character, otherwise in
// double quotes with inner quotes doubled.
QString quoteField(const QString &text);

} // namespace karteno
