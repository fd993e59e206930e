/*
 * Reads a help page's files within their size limits, remembers which could not be shown, and
 * builds the text of the page and of its error message. beginPage() comes first for each page,
 * then load() and addProblem() fill the list that helpProblemsMessage() takes.
 */
#include "core/app/helppage.h"

#include "core/refdata/regularfile.h"

#include <QDir>
#include <QStringDecoder>

#include <algorithm>

namespace karteno {

qint64 helpResourceLimit(HelpResource kind)
{
    return kind == HelpResource::picture ? helpPictureLimit : helpPageLimit;
}

void HelpPageLoader::beginPage()
{
    problems_.clear();
}

std::optional<QByteArray> HelpPageLoader::load(HelpResource kind, const QUrl &url)
{
    if (!url.isLocalFile())
        return std::nullopt;
    RegularFile file(url.toLocalFile(), helpResourceLimit(kind));
    std::optional<QByteArray> bytes = file.readAll();
    // A missing file returns nothing and leaves no problem; any other refusal is noted.
    if (!bytes && file.problem()->kind != OpenProblem::Kind::Missing)
        addProblem(url, file.problem()->reason);
    return bytes;
}

void HelpPageLoader::addProblem(const QUrl &url, const QString &reason)
{
    const QString path = QDir::toNativeSeparators(url.toLocalFile());
    // Files are compared by native path, and the first reason given for a path is kept.
    const bool named = std::any_of(problems_.begin(), problems_.end(),
                                   [&](const HelpProblem &problem) { return problem.path == path; });
    if (!named)
        problems_.push_back({path, reason});
}

QString decodeHelpPage(QByteArrayView bytes)
{
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    // The decoder is invalid when the page names an encoding that Qt does not know; UTF-8 is used
    // then.
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringConverter::Utf8);
    return decoder.decode(bytes);
}

QString helpProblemsMessage(const QString &pagePath, const std::vector<HelpProblem> &problems)
{
    QString message = QStringLiteral("ヘルプのページ %1 の次のファイルは表示できません。")
                          .arg(QDir::toNativeSeparators(pagePath));
    for (const HelpProblem &problem : problems)
        message += QStringLiteral("\n%1：%2").arg(problem.path, problem.reason);
    return message;
}

} // namespace karteno
