#include "cli/casetable.h"

#include <QBuffer>
#include <QIODevice>
#include <QStringDecoder>

#include <limits>

using namespace Qt::StringLiterals;

namespace karteno::cli {
namespace {

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// A field's text: UTF-8, in which a byte-order mark is a character like any
// other (the file's own mark is dropped before the first row). Nothing when
// the bytes are no UTF-8.
std::optional<QString> fieldText(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

void CsvReader::BlankFollower::take(uchar byte)
{
    if (notBlank_)
        return;
    if (pending_ == 0) {
        if (byte < 0x80)
            notBlank_ = !QChar::isSpace(char32_t(byte));
        else if (byte >= 0xC2 && byte <= 0xDF)
            start(byte & 0x1F, 1, 0x80);
        else if (byte >= 0xE0 && byte <= 0xEF)
            start(byte & 0x0F, 2, 0x800);
        else if (byte >= 0xF0 && byte <= 0xF4)
            start(byte & 0x07, 3, 0x10000);
        else
            notBlank_ = true;
        return;
    }
    if ((byte & 0xC0) != 0x80) {
        notBlank_ = true;
        return;
    }
    code_ = code_ << 6 | (byte & 0x3F);
    if (--pending_ > 0)
        return;
    const bool valid = code_ >= least_ && code_ <= 0x10FFFF && (code_ < 0xD800 || code_ > 0xDFFF);
    notBlank_ = !valid || !QChar::isSpace(code_);
}

void CsvReader::BlankFollower::start(char32_t bits, int more, char32_t least)
{
    code_ = bits;
    pending_ = more;
    least_ = least;
}

CsvReader::CsvReader(QIODevice &device, qsizetype rowLimit, qsizetype pieceSize)
    : device_(device), rowLimit_(rowLimit), pieceSize_(std::max<qsizetype>(pieceSize, 1))
{
}

std::optional<CsvRow> CsvReader::next()
{
    if (ended_)
        return std::nullopt;
    if (!started_) {
        started_ = true;
        if (!probe())
            return std::nullopt;
    }
    while (true) {
        if (position_ == piece_.size() && !fill())
            return finish();
        switch (take(piece_.at(position_++))) {
        case Step::More: break;
        case Step::RowDone: return takeRow();
        case Step::Fault: return std::nullopt;
        }
    }
}

bool CsvReader::fill()
{
    if (!error_.isEmpty())
        return false;
    piece_.resize(pieceSize_);
    const qint64 read = device_.read(piece_.data(), pieceSize_);
    piece_.truncate(std::max<qint64>(read, 0));
    position_ = 0;
    if (read < 0)
        error_ = u"読めません：%1"_s.arg(device_.errorString());
    return read > 0;
}

bool CsvReader::probe()
{
    QByteArray first;
    while (first.size() < csvProbeSize && fill())
        first += piece_;
    if (!error_.isEmpty()) {
        ended_ = true;
        return false;
    }
    piece_ = std::move(first);
    position_ = piece_.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (QByteArrayView(piece_).first(std::min(piece_.size(), csvProbeSize)).contains('\0')) {
        fault(u"NUL バイトがあり、テキストファイルではありません"_s);
        return false;
    }
    return true;
}

std::optional<CsvRow> CsvReader::finish()
{
    if (!error_.isEmpty()) {
        ended_ = true;
        return std::nullopt;
    }
    if (quoteInQuoted_) {
        quoteInQuoted_ = false;
        quoted_ = false;
    }
    if (quoted_) {
        fault(u"引用符で始まる項目が閉じていません"_s);
        return std::nullopt;
    }
    ended_ = true;
    if (rowBytes_ > 0 && !skipping_) {
        if (!endField())
            return std::nullopt;
        return takeRow();
    }
    if (!anyRow_)
        fault(u"見出しの行がありません"_s);
    return std::nullopt;
}

CsvReader::Step CsvReader::take(char c)
{
    if (c == '\0')
        return fault(u"%1 行目に NUL バイトがあり、テキストファイルではありません"_s.arg(line_));
    if (afterCr_) {
        afterCr_ = false;
        if (c == '\n')
            return Step::More; // the LF of a CR LF
    }
    const Step step = quoted_ ? takeQuoted(c) : takeUnquoted(c);
    if (step == Step::More && tooLongNow_) {
        tooLongNow_ = false;
        return Step::RowDone; // given at once; the rest of the row is skipped
    }
    return step;
}

CsvReader::Step CsvReader::takeQuoted(char c)
{
    if (quoteInQuoted_) {
        quoteInQuoted_ = false;
        if (c != '"') {
            quoted_ = false; // that quote closed the field
            return takeUnquoted(c);
        }
        countByte();
        append(c); // two quotes stand for one
        return Step::More;
    }
    countByte();
    if (c == '"') {
        quoteInQuoted_ = true;
        return Step::More;
    }
    if (c == '\n')
        ++line_;
    append(c);
    return Step::More;
}

CsvReader::Step CsvReader::takeUnquoted(char c)
{
    if (isLineEnd(c)) {
        afterCr_ = c == '\r';
        if (rowBytes_ == 0) {
            ++line_; // an empty line
            return Step::More;
        }
        const bool wasSkipped = skipping_;
        if (!endField())
            return Step::Fault;
        ++line_;
        if (!wasSkipped)
            return Step::RowDone;
        startRow(); // the end of a row already given as too long
        return Step::More;
    }
    countByte();
    if (c == ',')
        return endField() ? Step::More : Step::Fault;
    if (wasQuoted_ && c != ' ' && c != '\t')
        return fault(u"%1 行目：閉じた引用符の後に文字があります"_s.arg(line_));
    if (c == '"' && !wasQuoted_ && blanks_.blank()) {
        quoted_ = true;
        wasQuoted_ = true;
        field_.resize(0);
        return Step::More;
    }
    if (!wasQuoted_) {
        blanks_.take(static_cast<uchar>(c));
        append(c);
    }
    return Step::More;
}

void CsvReader::countByte()
{
    if (rowBytes_ == 0)
        row_.line = line_;
    if (++rowBytes_ > rowLimit_ && !skipping_) {
        skipping_ = true;
        tooLongNow_ = true;
        row_.fields = QStringList();
        field_ = QByteArray();
    }
}

void CsvReader::append(char c)
{
    if (!skipping_)
        field_ += c;
}

bool CsvReader::endField()
{
    if (!skipping_) {
        std::optional<QString> text = fieldText(field_);
        if (!text) {
            fault(u"%1 行目：UTF-8 のテキストではありません"_s.arg(line_));
            return false;
        }
        row_.fields.append(wasQuoted_ ? std::move(*text) : std::move(*text).trimmed());
    }
    field_.resize(0); // keeps its room for the next field
    wasQuoted_ = false;
    blanks_ = BlankFollower();
    return true;
}

std::optional<CsvRow> CsvReader::takeRow()
{
    anyRow_ = true;
    if (skipping_)
        return CsvRow{{}, row_.line, true};
    CsvRow row = std::move(row_);
    startRow();
    row_.fields.reserve(row.fields.size()); // rows tend to be alike
    return row;
}

void CsvReader::startRow()
{
    row_ = CsvRow();
    rowBytes_ = 0;
    skipping_ = false;
}

CsvReader::Step CsvReader::fault(const QString &reason)
{
    error_ = reason;
    ended_ = true;
    return Step::Fault;
}

std::optional<CsvTable> parseCsv(const QByteArray &bytes, QString &error)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CsvReader reader(buffer, std::numeric_limits<qsizetype>::max());
    std::optional<CsvTable> table;
    while (const std::optional<CsvRow> row = reader.next()) {
        if (!table)
            table = CsvTable{row->fields, {}};
        else
            table->rows.push_back(row->fields);
    }
    error = reader.error();
    if (!error.isEmpty())
        return std::nullopt;
    return table;
}

namespace {

// Whether a field is written as it is: no comma, double quote or line break
// in it, and no blank at either end (which a reader would trim), looked at in
// one pass.
bool isPlainField(const QString &text)
{
    for (const QChar character : text)
        if (character == u',' || character == u'"' || character == u'\n' || character == u'\r')
            return false;
    return text.isEmpty() || (!text.front().isSpace() && !text.back().isSpace());
}

} // namespace

QString csvField(const QString &text)
{
    if (isPlainField(text))
        return text;
    return u'"' + QString(text).replace(u"\""_s, u"\"\""_s) + u'"';
}

} // namespace karteno::cli
