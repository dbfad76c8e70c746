/*
 * Runs queued pieces one per timeout of a zero-interval timer. Until start() is called, later()
 * only queues. The timer stops once the queue is empty, and wake() restarts it.
 */
#include "IdleWork.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <deque>

namespace mrkuz::ui::idle {

namespace {

std::deque<std::function<void()>>& pieces() {
    static std::deque<std::function<void()>> queue;
    return queue;
}

bool started = false;
QPointer<QTimer> runner;

void runOne() {
    if (pieces().empty()) {
        runner->stop();
        return;
    }
    // Taken off the queue first, so a piece may call later() or re-enter the event loop without
    // running twice.
    auto piece = std::move(pieces().front());
    pieces().pop_front();
    piece();
    // The piece may have destroyed the application, and the timer with it.
    if (pieces().empty() && runner)
        runner->stop();
}

void wake() {
    if (!started || pieces().empty() || QCoreApplication::instance() == nullptr)
        return;
    if (!runner) {
        runner = new QTimer(QCoreApplication::instance());
        runner->setInterval(0);
        QObject::connect(runner, &QTimer::timeout, runner, &runOne);
    }
    if (!runner->isActive())
        runner->start();
}

} // namespace

void later(std::function<void()> piece) {
    pieces().push_back(std::move(piece));
    wake();
}

void start() {
    started = true;
    wake();
}

bool pending() {
    return !pieces().empty();
}

} // namespace mrkuz::ui::idle
