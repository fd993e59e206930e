#pragma once

// The help page and what it names, read for the help window (its browser
// asks for each file by its URL): every file through the guarded reader
// (regularfile.h), so that a FIFO, a device, a socket, a folder or a file
// larger than its kind's limit is refused at once, and nothing waits for a
// writer or reads without end. A page, a page it links to and a style sheet
// may hold helpPageLimit bytes, a picture helpPictureLimit.

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

namespace karteno {

// The page under the start directory.
inline const QString helpPagePath = QStringLiteral("help/help.htm");

enum class HelpResource { page, styleSheet, picture };

// The most that a file of the kind may hold.
qint64 helpResourceLimit(HelpResource kind);

// A file that a page names and that cannot be shown, and why.
struct HelpProblem {
    QString path; // native separators
    QString reason; // "FIFO (名前付きパイプ) は通常のファイルではありません。", the limit, …
    bool operator==(const HelpProblem &) const = default;
};

// Reads the files of the page being shown and gathers their problems, for
// the one error box that the page gets.
class HelpPageLoader {
public:
    // A page begins to be shown: the problems of the one before are forgotten.
    void beginPage();

    // The bytes of what the URL names (its fragment aside), when it is a
    // local file that can be read within the kind's limit. Nothing
    // otherwise: a file that is not there, or an address that is no local
    // file (a web page, a picture on the web), as missing without a word; a
    // file that is refused (not a regular file, too large, no access) with
    // its problem, each file once for the page.
    std::optional<QByteArray> load(HelpResource kind, const QUrl &url);

    // A problem found after reading (a picture too large to draw), once per file.
    void addProblem(const QUrl &url, const QString &reason);

    const std::vector<HelpProblem> &problems() const { return problems_; }

private:
    std::vector<HelpProblem> problems_;
};

// The text of a page's bytes as a browser reads them: in the encoding of its
// byte-order mark or its <meta charset>, else UTF-8.
QString decodeHelpPage(QByteArrayView bytes);

// The one error box of a page whose files could not all be shown:
//   ヘルプのページ <page> の次のファイルは表示できません。
//   <path>：<reason>
// a line for each file.
QString helpProblemsMessage(const QString &pagePath, const std::vector<HelpProblem> &problems);

} // namespace karteno
