// SPDX-License-Identifier: MIT
#include "processsetup.h"

#include "picturestore.h"
#include "workerthreads.h"

#include <QAccessible>
#include <QSemaphore>
#include <QThreadPool>
#include <cstdio>
#include <cstdlib>
#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#include <pthread.h>
#endif
#if defined(Q_OS_LINUX)
#include <QFile>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace brelloq {

namespace {

// Qt's message handler is one process-wide function without user data, so the handler it
// replaces has to be kept where that function can reach it.
QtMessageHandler &handlerBefore()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

// A fatal error that Qt reports (no display to connect to, no platform plugin that can start)
// ends the program with its message and a failure status, as any other start failure does,
// rather than abort it with a core dump.
void endOnFatalMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (const QtMessageHandler before = handlerBefore())
        before(type, context, message);
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "brelloq-database: The program cannot start: %s\n",
                     qPrintable(message));
        std::fflush(stderr);
        // Qt's state is not to be trusted after a fatal error, so nothing of it is torn down.
        std::_Exit(EXIT_FAILURE);
    }
}

// Qt's drawing and image code hands pieces of work to the global thread pool and waits for
// them. In Qt 6.4 a piece given to a thread that the system refused to create is lost, and the
// wait never ends; so is the pool's own wait when the program exits. The pool therefore gets its
// threads now, before anything else takes the address space, keeps them for good and never
// makes another. The program asks little of it: one thread does.
constexpr int qtHelperThreads = 1;

constexpr size_t defaultThreadStackBytes = 2 * 1024 * 1024;

// No smaller than the largest decoder's working memory.
constexpr int mmapThresholdBytes = int(PictureStore::decoderWorkingBytes);

// How long the pool's threads may take to report in. A refused thread never does; a started
// one takes well under a millisecond.
constexpr int helperStartTimeoutMs = 30000;

// Qt starts threads of its own (the X event reader, the D-Bus connection for assistive tools)
// with the system's default stack, 8 MB where the stack limit is left as it is, and waits for
// them to report. They need a fraction of that; with a small default they take little address
// space and start wherever anything else could.
void useSmallThreadStacks()
{
#if defined(__GLIBC__)
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return;
    if (pthread_attr_setstacksize(&attributes, defaultThreadStackBytes) == 0)
        pthread_setattr_default_np(&attributes);
    pthread_attr_destroy(&attributes);
#endif
}

// Whether the system gives the process another thread of the given stack size (0: the
// default). The stack of the trial thread, once it has ended, is kept by the C library for the
// next thread of its size.
bool threadsCanStart(int count, uint stackBytes)
{
    auto release = std::make_shared<QSemaphore>();
    WorkerThreads trial(
        count, [release] { release->acquire(); }, stackBytes);
    const int started = trial.started();
    release->release(started);
    return started == count;
}

bool startQtHelperThreads()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    pool->setStackSize(WorkerThreads::defaultStackBytes);
    pool->setExpiryTimeout(-1);
    pool->setMaxThreadCount(qtHelperThreads);

    // The pool does not tell whether its threads started, but a thread of our own does. Ours
    // are joined before the pool makes its own, whose stacks then take the room ours had.
    if (!threadsCanStart(qtHelperThreads, WorkerThreads::defaultStackBytes))
        return false;

    // Each task holds its thread until all have reported, so that each gets one of its own.
    auto running = std::make_shared<QSemaphore>();
    auto release = std::make_shared<QSemaphore>();
    for (int n = 0; n < qtHelperThreads; ++n) {
        pool->start([running, release] {
            running->release();
            release->acquire();
        });
    }
    const bool allStarted = running->tryAcquire(qtHelperThreads, helperStartTimeoutMs);
    release->release(qtHelperThreads);
    return allStarted;
}

QString threadsRefused()
{
    return QStringLiteral("The system refuses the program the threads it needs: there is not "
                          "enough memory, or too many threads are running.");
}

} // namespace

QString prepareProcess()
{
    if (!handlerBefore())
        handlerBefore() = qInstallMessageHandler(endOnFatalMessage);
#if defined(__GLIBC__)
    // Every thread that allocates would otherwise get an arena of its own, reserving 64 MB of
    // address space each: nine tenths of the program's address space, for a few allocations a
    // picture. With one arena the program starts under a limit of some 170 MB.
    mallopt(M_ARENA_MAX, 1);
    // The decoders' working buffers, a megabyte or so each, would otherwise be mapped afresh
    // for each picture and handed back after it, every page of them a fault again: taken from
    // the heap and left there, they are reused from one picture to the next, and the heap is
    // trimmed once the largest are done. Left to itself, the C library sets these limits from
    // whichever large block the program happens to free first.
    mallopt(M_MMAP_THRESHOLD, mmapThresholdBytes);
    mallopt(M_TRIM_THRESHOLD, 2 * mmapThresholdBytes);
#endif
    useSmallThreadStacks();
    if (!startQtHelperThreads())
        return threadsRefused();
    return {};
}

QString startQtServiceThreads()
{
    if (!threadsCanStart(1, 0))
        return threadsRefused();
    // Asking whether assistive tools are active sets up Qt's bridge to them, and with it the
    // thread of its D-Bus connection, which then takes the trial thread's stack.
    QAccessible::isActive();
    return {};
}

std::optional<qint64> addressSpaceLeft()
{
#if defined(Q_OS_LINUX)
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    // The first field is the size of every mapping, which is what the limit counts, in pages.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    const qint64 pages = statm.readAll().split(' ').value(0).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return qint64(limit.rlim_cur) - pages * sysconf(_SC_PAGESIZE);
#else
    return std::nullopt;
#endif
}

} // namespace brelloq
