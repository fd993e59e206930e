#pragma once

// Files that are not regular files, and runs in a child process, for the
// tests of the writers and the readers: a FIFO with a reader, a private
// device node, a socket, each kind of file that is not a regular one, and a
// child with a size or memory limit.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <functional>
#include <string>

namespace karteno::testing {

// The kinds of file that are not regular files, for the tests of the
// readers: each is put where a file is looked for.
enum class NotRegular {
    Fifo,   // a FIFO without a writer: opening it to read would wait
    Device, // a symbolic link to /dev/zero, which reads without end
    Socket, // a UNIX socket
    Folder,
};

inline const char *kindName(NotRegular kind)
{
    switch (kind) {
    case NotRegular::Fifo: return "Fifo";
    case NotRegular::Device: return "LinkToDevZero";
    case NotRegular::Socket: return "Socket";
    case NotRegular::Folder: return "Folder";
    }
    return "?";
}

// The reason that the readers give for the kind.
inline QString notRegularReason(NotRegular kind)
{
    switch (kind) {
    case NotRegular::Fifo: return QStringLiteral("FIFO (名前付きパイプ) は通常のファイルではありません。");
    case NotRegular::Device: return QStringLiteral("デバイスは通常のファイルではありません。");
    case NotRegular::Socket: return QStringLiteral("ソケットは通常のファイルではありません。");
    case NotRegular::Folder: return QStringLiteral("フォルダは通常のファイルではありません。");
    }
    return {};
}

inline const NotRegular everyNotRegular[] = {NotRegular::Fifo, NotRegular::Device, NotRegular::Socket,
                                             NotRegular::Folder};
// The kinds that only POSIX systems have: the tests of them stand in
// *_posix_test.cpp files.
inline const NotRegular posixOnlyNotRegular[] = {NotRegular::Fifo, NotRegular::Device, NotRegular::Socket};

// ASAN_OPTIONS for a child that may read without end: the given ones with a
// limit of 1 GB on its resident memory.
inline QString guardedAsanOptions(const QString &options)
{
    return options + (options.isEmpty() ? QString() : QStringLiteral(":")) +
           QStringLiteral("hard_rss_limit_mb=1000");
}

} // namespace karteno::testing

// The files and runs of the tests that every system runs: on Windows a
// folder is the only kind that can be made, nothing is limited, and a
// child's body runs in this process. The FIFOs, device nodes, sockets and
// size limits below are POSIX's: the tests that make them are built there
// alone.
#ifdef Q_OS_WIN
namespace karteno::testing {

using rlim_t = unsigned long long;

struct ChildRun {
    bool exited = false;
    int exitCode = -1;
    int signal = 0;
    std::string output;
};

// Windows has no fork: the body runs here, as the child would run it.
inline ChildRun runInChild(const std::function<std::string()> &body)
{
    ChildRun run{true, 0, 0, {}};
    try {
        run.output = body();
    } catch (const std::exception &error) {
        run.output = std::string("exception: ") + error.what();
    }
    return run;
}
inline void limitDataSize(rlim_t) {}
inline void limitRunningTime(unsigned) {}
inline void limitDataSizeOfChild(QProcess &, rlim_t) {}

// Of the kinds only a folder can be put at a path.
inline bool makeNotRegular(const QString &path, NotRegular kind)
{
    return kind == NotRegular::Folder && QDir().mkdir(path);
}

} // namespace karteno::testing

#else
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace karteno::testing {

using rlim_t = ::rlim_t;

inline QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

// The type bits of what the path names, without following a last link;
// 0 when it does not exist.
inline mode_t fileType(const QString &path)
{
    struct stat status {};
    if (::lstat(nativePath(path).constData(), &status) != 0)
        return 0;
    return status.st_mode & S_IFMT;
}

// Reads a FIFO on a thread of its own. It opens the FIFO at once (without
// waiting for a writer) and takes what arrives until finish(), which is
// called after the writer is done: a writer that never came gives nothing,
// and nothing hangs.
class FifoReader {
public:
    explicit FifoReader(const QString &path)
        : fd_(::open(nativePath(path).constData(), O_RDONLY | O_NONBLOCK)), thread_([this] { run(); })
    {
    }
    FifoReader(const FifoReader &) = delete;
    FifoReader &operator=(const FifoReader &) = delete;
    ~FifoReader() { finish(); }

    bool isOpen() const { return fd_ >= 0; }

    QByteArray finish()
    {
        writerDone_ = true;
        if (thread_.joinable())
            thread_.join();
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
        return bytes_;
    }

private:
    void run()
    {
        if (fd_ < 0)
            return;
        bool heardWriter = false;
        while (true) {
            pollfd wait{fd_, POLLIN, 0};
            ::poll(&wait, 1, 20);
            char block[65536];
            const ssize_t n = ::read(fd_, block, sizeof block);
            if (n > 0) {
                bytes_.append(block, n);
                heardWriter = true;
                continue;
            }
            if (n == 0 && heardWriter)
                return; // the writer closed its end
            if (writerDone_)
                return;
            if (n == 0)
                ::usleep(5000); // no writer yet
        }
    }

    int fd_;
    QByteArray bytes_;
    std::atomic<bool> writerDone_{false};
    std::thread thread_;
};

inline bool makeFifo(const QString &path)
{
    return ::mkfifo(nativePath(path).constData(), 0644) == 0;
}

// A character device node of our own (1,3 is the null device, 1,7 the full
// one). False when this process may not make one, or the file system does
// not open device nodes (mounted nodev): the test is then skipped.
inline bool makeDeviceNode(const QString &path, unsigned major, unsigned minor)
{
    const QByteArray name = nativePath(path);
    if (::mknod(name.constData(), S_IFCHR | 0666, makedev(major, minor)) != 0)
        return false;
    const int fd = ::open(name.constData(), O_WRONLY);
    if (fd < 0) {
        ::unlink(name.constData());
        return false;
    }
    ::close(fd);
    return true;
}

// A listening UNIX socket at the path; its descriptor, or -1.
inline int makeSocket(const QString &path)
{
    const QByteArray name = nativePath(path);
    sockaddr_un address{};
    if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return -1;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    return fd;
}

struct ChildRun {
    bool exited = false; // ended by exit, not by a signal
    int exitCode = -1;
    int signal = 0;     // the signal that ended it
    std::string output; // what the body returned
};

// Runs the body in a forked child and returns what it returned. The child
// starts with SIGXFSZ at its default, as a program started from a shell.
inline ChildRun runInChild(const std::function<std::string()> &body)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::signal(SIGXFSZ, SIG_DFL);
        std::string output;
        try {
            output = body();
        } catch (const std::exception &error) {
            output = std::string("exception: ") + error.what();
        }
        for (std::size_t done = 0; done < output.size();) {
            const ssize_t n = ::write(channel[1], output.data() + done, output.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    ChildRun run;
    char block[4096];
    ssize_t n = 0;
    while ((n = ::read(channel[0], block, sizeof block)) > 0)
        run.output.append(block, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return run;
    run.exited = WIFEXITED(status);
    run.exitCode = run.exited ? WEXITSTATUS(status) : -1;
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return run;
}

// Puts one of the kind at the path (which must not exist); false when it
// cannot be made. The socket stays in the folder after its descriptor is
// closed.
inline bool makeNotRegular(const QString &path, NotRegular kind)
{
    const QByteArray name = nativePath(path);
    switch (kind) {
    case NotRegular::Fifo: return makeFifo(path);
    case NotRegular::Device: return ::symlink("/dev/zero", name.constData()) == 0;
    case NotRegular::Socket: {
        const int fd = makeSocket(path);
        if (fd >= 0)
            ::close(fd);
        return fd >= 0;
    }
    case NotRegular::Folder: return ::mkdir(name.constData(), 0755) == 0;
    }
    return false;
}

// A limit on the memory of the data of this process (setrlimit
// RLIMIT_DATA), so that a reader that reads without end fails soon instead
// of taking the machine's memory. Under the address sanitizer, which
// reserves memory of its own, nothing: there the run's ASAN_OPTIONS limit
// its resident memory (guardedAsanOptions).
inline void limitDataSize(rlim_t bytes)
{
#if !defined(__SANITIZE_ADDRESS__)
    const rlimit data{bytes, bytes};
    ::setrlimit(RLIMIT_DATA, &data);
#else
    (void)bytes;
#endif
}

// A limit on the memory of a child process's data, set in the child before
// it starts the program.
inline void limitDataSizeOfChild(QProcess &process, rlim_t bytes)
{
    process.setChildProcessModifier([bytes] { limitDataSize(bytes); });
}

// Ends this process by SIGALRM after the seconds, so that a reader that waits
// fails its test instead of hanging it.
inline void limitRunningTime(unsigned seconds)
{
    ::alarm(seconds);
}

// A limit on the size of the files this process writes.
inline bool limitFileSize(rlim_t bytes)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return false;
    limit.rlim_cur = bytes;
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

} // namespace karteno::testing
#endif
