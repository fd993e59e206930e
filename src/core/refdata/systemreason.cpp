#include "core/refdata/systemreason.h"

#include "core/refdata/knownreasons.h"

#include <QIODevice>

#include <cerrno>
#include <cstring>

namespace karteno {
namespace {

// The errors that opening, reading, writing and renaming files give.
constexpr KnownReason<int> knownErrors[] = {
    {ENOENT, u"ファイルまたはフォルダがありません。"},
    {ENOTDIR, u"パスの途中にフォルダでないものがあります。"},
    {EACCES, u"アクセスが許可されていません。"},
    {EPERM, u"この操作は許可されていません。"},
    {EROFS, u"読み取り専用のファイルシステムです。"},
    {ENOSPC, u"ディスクに空きがありません。"},
    {EFBIG, u"ファイルの大きさが上限を超えました。"},
    {ENAMETOOLONG, u"ファイル名が長すぎます。"},
    {EISDIR, u"フォルダです。"},
    {EEXIST, u"同じ名前のファイルがすでにあります。"},
    {EIO, u"入出力エラーが起きました。"},
    {EMFILE, u"開いているファイルが多すぎます。"},
    {ENFILE, u"開いているファイルが多すぎます。"},
    {EBUSY, u"ファイルまたはデバイスが使用中です。"},
    {EPIPE, u"読み手のいないパイプに書き込みました。"},
    {EXDEV, u"別のファイルシステムへは移せません。"},
    {ENXIO, u"デバイスがありません。"},
    {ENODEV, u"デバイスがありません。"},
    {ENOMEM, u"メモリが足りません。"},
    {EAGAIN, u"一時的に使用できません。"},
    {EINVAL, u"引数が正しくありません。"},
    {EINTR, u"割り込みで中断されました。"},
    {EBADF, u"ファイル記述子が正しくありません。"},
#ifdef EDQUOT
    {EDQUOT, u"ディスクの使用量が上限を超えました。"},
#endif
#ifdef ELOOP
    {ELOOP, u"シンボリックリンクが多すぎるか、循環しています。"},
#endif
#ifdef ETXTBSY
    {ETXTBSY, u"ファイルが使用中です。"},
#endif
#ifdef ESTALE
    {ESTALE, u"ファイルのハンドルが古くなっています。"},
#endif
#ifdef EOVERFLOW
    {EOVERFLOW, u"ファイルが大きすぎます。"},
#endif
};

} // namespace

QString systemReason(int error)
{
    return reasonFromTable(error, knownErrors,
                           [](int code) { return QString::fromLocal8Bit(std::strerror(code)); });
}

QString failedCallReason(const QIODevice &device, int error, const QString &fallback)
{
    if (error != 0)
        return systemReason(error);
    const QString text = device.errorString();
    const bool saysNothing = text.isEmpty() || text == QStringLiteral("Unknown error");
    return saysNothing && !fallback.isEmpty() ? fallback : text;
}

} // namespace karteno
