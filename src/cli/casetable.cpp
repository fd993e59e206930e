#include "cli/casetable.h"

#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace karteno::cli {

std::optional<CsvTable> parseCsv(const QByteArray &bytes, QString &error)
{
    if (bytes.contains('\0')) {
        error = u"it holds NUL bytes: no text file"_s;
        return std::nullopt;
    }
    // The decoder drops a byte-order mark at the start.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        error = u"it is no UTF-8 text"_s;
        return std::nullopt;
    }
    std::vector<QStringList> lines;
    QStringList fields;
    QString field;
    bool quoted = false;    // inside a quoted field
    bool wasQuoted = false; // the field had quotes: only a comma or a line end may follow
    bool lineStarted = false;
    int lineNumber = 1;
    const auto endField = [&] {
        fields.append(wasQuoted ? field : field.trimmed());
        field.clear();
        wasQuoted = false;
    };
    const auto endLine = [&] {
        if (lineStarted) {
            endField();
            lines.push_back(fields);
        }
        fields.clear();
        lineStarted = false;
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < n && text[i + 1] == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                if (c == u'\n')
                    ++lineNumber;
                field += c;
            }
            continue;
        }
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            endLine();
            ++lineNumber;
        } else if (c == u',') {
            lineStarted = true;
            endField();
        } else if (wasQuoted && c != u' ' && c != u'\t') {
            error = u"line %1: text after a closing quote"_s.arg(lineNumber);
            return std::nullopt;
        } else if (c == u'"' && field.trimmed().isEmpty() && !wasQuoted) {
            lineStarted = true;
            quoted = true;
            wasQuoted = true;
            field.clear();
        } else {
            lineStarted = true;
            if (!wasQuoted)
                field += c;
        }
    }
    if (quoted) {
        error = u"a quoted field is not closed"_s;
        return std::nullopt;
    }
    endLine();
    if (lines.empty()) {
        error = u"it has no header row"_s;
        return std::nullopt;
    }
    CsvTable table;
    table.header = lines.front();
    table.rows.assign(lines.begin() + 1, lines.end());
    return table;
}

QString csvField(const QString &text)
{
    const bool plain = !text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
                       !text.contains(u'\r') && text.trimmed().size() == text.size();
    if (plain)
        return text;
    return u'"' + QString(text).replace(u"\""_s, u"\"\""_s) + u'"';
}

} // namespace karteno::cli
