#include "core/refdata/systemreason.h"

#include "core/refdata/knownreasons.h"

#include <windows.h>

namespace karteno {
namespace {

// The codes that opening, reading, writing and renaming files give.
constexpr KnownReason<DWORD> knownCodes[] = {
    {ERROR_FILE_NOT_FOUND, u"ファイルが見つかりません。"},
    {ERROR_PATH_NOT_FOUND, u"パスが見つかりません。"},
    {ERROR_ACCESS_DENIED, u"アクセスが拒否されました。"},
    {ERROR_SHARING_VIOLATION, u"ほかのプログラムがファイルを使用中です。"},
    {ERROR_LOCK_VIOLATION, u"ほかのプログラムがファイルの一部をロックしています。"},
    {ERROR_DISK_FULL, u"ディスクに空きがありません。"},
    {ERROR_HANDLE_DISK_FULL, u"ディスクに空きがありません。"},
    {ERROR_FILENAME_EXCED_RANGE, u"ファイル名が長すぎます。"},
    {ERROR_INVALID_NAME, u"ファイル名が正しくありません。"},
    {ERROR_BAD_PATHNAME, u"パスが正しくありません。"},
    {ERROR_DIRECTORY, u"フォルダ名が正しくありません。"},
    {ERROR_WRITE_PROTECT, u"書き込みが禁止されています。"},
    {ERROR_FILE_EXISTS, u"同じ名前のファイルがすでにあります。"},
    {ERROR_ALREADY_EXISTS, u"同じ名前のファイルがすでにあります。"},
    {ERROR_BAD_NETPATH, u"ネットワークのパスが見つかりません。"},
    {ERROR_NOT_READY, u"デバイスの準備ができていません。"},
    {ERROR_NOT_ENOUGH_MEMORY, u"メモリが足りません。"},
    {ERROR_OUTOFMEMORY, u"メモリが足りません。"},
    {ERROR_INVALID_HANDLE, u"ハンドルが正しくありません。"},
    {ERROR_BROKEN_PIPE, u"パイプが閉じられました。"},
    {ERROR_NO_DATA, u"パイプを閉じています。"},
    {ERROR_FILE_TOO_LARGE, u"ファイルの大きさが上限を超えました。"},
    {ERROR_CANT_ACCESS_FILE, u"ファイルにアクセスできません。"},
    {ERROR_INVALID_PARAMETER, u"引数が正しくありません。"},
};

} // namespace

QString windowsReason(unsigned long code)
{
    return reasonFromTable(code, knownCodes,
                           [](DWORD unknown) { return qt_error_string(static_cast<int>(unknown)); });
}

} // namespace karteno
