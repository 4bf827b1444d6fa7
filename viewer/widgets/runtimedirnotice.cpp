// SPDX-License-Identifier: MIT
#include "runtimedirnotice.h"

#include <QMessageLogContext>

namespace brelloq {

namespace {

// Qt's message handler is one process-wide function without user data, so the handler it
// replaces has to be kept where that function can reach it.
QtMessageHandler &handlerBefore()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void passOnAllButTheNotice(QtMsgType type, const QMessageLogContext &context,
                           const QString &message)
{
    if (isRuntimeDirFallbackNotice(type, message))
        return;
    if (const QtMessageHandler before = handlerBefore())
        before(type, context, message);
}

} // namespace

bool isRuntimeDirFallbackNotice(QtMsgType type, const QString &message)
{
    return type == QtWarningMsg && message.startsWith(QLatin1String(
                                       "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '"));
}

void dropRuntimeDirFallbackNotice()
{
    if (!handlerBefore())
        handlerBefore() = qInstallMessageHandler(passOnAllButTheNotice);
}

} // namespace brelloq
