#include "widgets/common/desktopopener.h"

#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QUrl>

namespace karteno {
namespace {

// The opener's process. One that still runs when its owner goes (the program
// ends) is left running: it may be the browser that shows the page.
class OpenerProcess : public QProcess {
public:
    explicit OpenerProcess(QObject *parent) : QProcess(parent) {}
    ~OpenerProcess() override
    {
        if (state() != QProcess::NotRunning)
            setProcessState(QProcess::NotRunning); // not killed, as QProcess would
    }

    OpenerProcess(const OpenerProcess &) = delete;
    OpenerProcess &operator=(const OpenerProcess &) = delete;
};

} // namespace

void openOnDesktop(QObject *owner, const QUrl &url, const std::function<void()> &failed)
{
    const DesktopOpener &opener = desktopOpener();
    auto *process = new OpenerProcess(owner); // owned by `owner`, deleted when it ends
    process->setProgram(opener.program);
    process->setArguments(opener.arguments + QStringList{url.toString(QUrl::FullyEncoded)});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());

    // Decided once: by the first of its failure to start, its end and the
    // end of the grace period.
    auto *grace = new QTimer(process);
    grace->setSingleShot(true);
    const auto decide = [process, grace, failed](bool opened) {
        if (!grace->isActive())
            return;
        grace->stop();
        if (!opened)
            failed();
    };
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, decide](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) {
                             decide(false);
                             process->deleteLater();
                         }
                     });
    QObject::connect(process, &QProcess::finished, process,
                     [process, decide](int exitCode, QProcess::ExitStatus status) {
                         decide(status == QProcess::NormalExit && exitCode == 0);
                         process->deleteLater();
                     });
    grace->start(opener.graceMilliseconds);
    process->start();
}

} // namespace karteno
