#include "core/refdata/fieldrule.h"

#include <algorithm>
#include <limits>

namespace karteno {
namespace {

bool isBlank(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 32;
}

// The quoted field that starts at `i` (its opening quote), "" read as one
// quote; `i` moves past the closing quote, or to the end of the line.
QString quotedField(const QString &line, qsizetype &i)
{
    const qsizetype n = line.size();
    qsizetype end = ++i;
    while (end < n && !(line[end] == u'"' && (end + 1 == n || line[end + 1] != u'"')))
        end += line[end] == u'"' ? 2 : 1;
    QString field;
    field.reserve(end - i);
    while (i < end) {
        field += line[i];
        i += line[i] == u'"' ? 2 : 1;
    }
    i = std::min(end + 1, n);
    return field;
}

} // namespace

QStringList splitFields(const QString &line)
{
    return splitFields(line, std::numeric_limits<qsizetype>::max());
}

QStringList splitFields(const QString &line, qsizetype maxFields)
{
    QStringList fields;
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n && isBlank(line[i]))
        ++i;
    while (i < n && fields.size() < maxFields) {
        if (line[i] == u'"') {
            fields.append(quotedField(line, i));
        } else {
            const qsizetype start = i;
            while (i < n && !isBlank(line[i]) && line[i] != u',')
                ++i;
            fields.append(line.mid(start, i - start)); // the line itself when it is one field
        }
        while (i < n && isBlank(line[i]))
            ++i;
        if (i < n && line[i] == u',') {
            if (i + 1 == n && fields.size() < maxFields)
                fields.append(QString());
            ++i;
            while (i < n && isBlank(line[i]))
                ++i;
        }
    }
    return fields;
}

QString quoteField(const QString &text)
{
    bool needsQuotes = false;
    for (const QChar c : text) {
        if (c == u',' || c == u'"' || c.unicode() <= 32) {
            needsQuotes = true;
            break;
        }
    }
    if (!needsQuotes)
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace karteno
