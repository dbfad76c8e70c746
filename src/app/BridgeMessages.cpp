#include "BridgeMessages.h"

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <cstdio>
#include <cstring>

namespace mrkuz {

namespace {

QtMessageHandler passOn = nullptr;
std::atomic<bool> said{false};

// The bridge's warnings: those of its logging category, and those it writes
// with no category at all (its key events' failures, "QSpiApplication::
// keyEventError").
bool fromTheBridge(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtWarningMsg && type != QtCriticalMsg)
        return false; // debug and info output someone asked for
    const char* category = context.category != nullptr ? context.category : "";
    if (std::strncmp(category, "qt.accessibility.atspi", 22) == 0)
        return true;
    return (*category == '\0' || std::strcmp(category, "default") == 0) &&
           message.startsWith(QLatin1String("QSpiApplication::"));
}

void filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (fromTheBridge(type, context, message) && said.exchange(true))
        return;
    if (passOn != nullptr)
        passOn(type, context, message);
    else
        std::fprintf(stderr, "%s\n",
                     qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

} // namespace

void sayBridgeErrorsOnce() {
    passOn = qInstallMessageHandler(filter);
}

} // namespace mrkuz
