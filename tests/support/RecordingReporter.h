#pragma once

#include "ErrorBox.h"

#include <QStringList>
#include <algorithm>
#include <functional>

namespace mrkuz::test {

// Stands in for the error box: records each message; while "its box is
// open" it can run more events (as the box's own event loop would deliver
// them), and it notes how many of its boxes were open at once.
class RecordingReporter final : public ui::ErrorReporter {
public:
    QStringList messages;
    std::function<void()> whileOpen;
    int open = 0;
    int mostOpenAtOnce = 0;

    void report(const QString& message) override {
        messages << message;
        mostOpenAtOnce = std::max(mostOpenAtOnce, ++open);
        if (whileOpen)
            whileOpen();
        --open;
    }
};

} // namespace mrkuz::test
