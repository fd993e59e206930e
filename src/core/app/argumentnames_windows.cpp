/*
 * Splits the UTF-16 command line again with CommandLineToArgvW, takes the arguments that hold an
 * unpaired surrogate, and builds each message with those units escaped.
 */
#include "core/app/argumentnames.h"

#include <windows.h>

#include <shellapi.h>

namespace karteno {
namespace {

// The text, each unpaired surrogate as \uXXXX.
QString shownUnits(const QString &text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A proper pair is copied whole and its second unit skipped; otherwise the low half would
        // be taken for an unpaired one on the next turn.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            shown += text.sliced(i, 2);
            ++i;
        } else if (text[i].isSurrogate()) {
            shown += QStringLiteral("\\u") +
                     QString::number(text[i].unicode(), 16).rightJustified(4, u'0').toUpper();
        } else {
            shown += text[i];
        }
    }
    return shown;
}

} // namespace

std::vector<InvalidNameArgument> invalidNameArguments(int, char **)
{
    std::vector<InvalidNameArgument> invalid;
    int count = 0;
    LPWSTR *arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments)
        return invalid;
    for (int k = 1; k < count; ++k) {
        const QString text = QString::fromWCharArray(arguments[k]);
        // Invalid UTF-16 is a surrogate without its partner.
        if (!text.isValidUtf16())
            invalid.push_back(
                {text, QStringLiteral(
                           "引数 %1 には対になっていないサロゲートがあるため、ファイル名として使えません。")
                           .arg(shownUnits(text))});
    }
    // The array and its strings are one block, freed once; the QStrings hold their own copies.
    LocalFree(arguments);
    return invalid;
}

} // namespace karteno
