/*
 * Keeps a tally of finished games as one JSON file, with a table for each time limit. Adding a
 * game reads the whole file, changes one table and writes everything back, all under one lock.
 * Reading is all or nothing: a single malformed table makes the file count as unreadable.
 * winJson() and jsonText() write what winOf() and tableOf() read, so a change to either pair needs
 * the same change in the other. The report and the ordering work on tables already in memory and
 * touch no file.
 */
#include "Results.h"

#include "KeptFile.h"
#include "TimeLimits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <limits>

namespace mrkuz {

namespace {
// A results file is a few kilobytes; anything much larger is no file of the
// game's and is not read at all.
constexpr qint64 kMostResultsBytes = 256 * 1024;
// Written at the root and demanded by readResults(). With another number here, files already kept
// count as unreadable, and the next addResult() replaces them.
constexpr int kFormat = 1;

// Used for writing and reading alike. It holds neither milliseconds nor a time zone, so a win read
// back can differ from the Win that was written and is taken as local time.
const QString kDateFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

QJsonObject winJson(const Win& win) {
    return {{QStringLiteral("left"), win.secondsLeft},
            {QStringLiteral("date"), win.when.toString(kDateFormat)}};
}

// JSON numbers arrive as doubles. The range is tested before int(n), so the conversion cannot
// overflow; 300 passes, while 12.5 becomes 12, no longer matches and is refused.
std::optional<int> count(const QJsonValue& value) {
    if (!value.isDouble())
        return std::nullopt;
    const double n = value.toDouble();
    if (n < 0 || n > 1e9 || n != double(int(n)))
        return std::nullopt;
    return int(n);
}

std::optional<Win> winOf(const QJsonValue& value) {
    // toObject() gives an empty object for any other kind of value, so the lookups can run before
    // isObject() is tested below.
    const QJsonObject o = value.toObject();
    const auto left = count(o.value(QStringLiteral("left")));
    const QDateTime when =
        QDateTime::fromString(o.value(QStringLiteral("date")).toString(), kDateFormat);
    if (!value.isObject() || !left || !when.isValid())
        return std::nullopt;
    return Win{*left, when};
}

std::optional<ResultsTable> tableOf(const QJsonValue& value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    ResultsTable table;
    // Pointers to members let one body read all four counts. A missing one comes as an undefined
    // value, which count() refuses, so a table needs all four.
    for (auto [name, member] : {std::pair{"won", &ResultsTable::won},
                                {"bomb", &ResultsTable::bomb},
                                {"late", &ResultsTable::late},
                                {"unfinished", &ResultsTable::unfinished}}) {
        const auto n = count(o.value(QLatin1String(name)));
        if (!n)
            return std::nullopt;
        table.*member = *n;
    }
    // jsonText() leaves "best" out until a game is won, so its absence is fine. One that is there
    // but malformed, null included, fails the table.
    if (const QJsonValue best = o.value(QStringLiteral("best")); !best.isUndefined()) {
        table.best = winOf(best);
        if (!table.best)
            return std::nullopt;
    }
    const QJsonValue wins = o.value(QStringLiteral("lastWins"));
    if (!wins.isArray())
        return std::nullopt;
    // Entries past kLastWins are still checked but not kept. As the newest come first, a list of
    // 12 loses its two oldest.
    for (const QJsonValue& w : wins.toArray()) {
        const auto win = winOf(w);
        if (!win)
            return std::nullopt;
        if (table.lastWins.size() < kLastWins)
            table.lastWins.append(*win);
    }
    return table;
}

QByteArray jsonText(const Results& results) {
    QJsonObject tables;
    for (const auto& [key, table] : results) {
        QJsonObject o{{QStringLiteral("won"), table.won},
                      {QStringLiteral("bomb"), table.bomb},
                      {QStringLiteral("late"), table.late},
                      {QStringLiteral("unfinished"), table.unfinished}};
        if (table.best)
            o.insert(QStringLiteral("best"), winJson(*table.best));
        QJsonArray wins;
        for (const Win& win : table.lastWins)
            wins.append(winJson(win));
        o.insert(QStringLiteral("lastWins"), wins);
        tables.insert(key, o);
    }
    const QJsonObject root{{QStringLiteral("format"), kFormat}, {QStringLiteral("tables"), tables}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QString written(const QString& file, const Results& results) {
    if (file.isEmpty())
        return QStringLiteral("there is no home folder to keep them in");
    return replaceKeptFile(file, jsonText(results));
}

// How long a table's time limit is, for their order: "none" last.
int limitOrder(const QString& key) {
    bool ok = false;
    const int seconds = key.toInt(&ok);
    // A key that is no number gets the largest int and so sorts behind the real limits; "300"
    // gives 300.
    return ok ? seconds : std::numeric_limits<int>::max();
}
} // namespace

// The number stays plain decimal text because limitOrder() parses it back and resultsReport()
// prints it as the seconds.
QString resultsTableKey(std::optional<int> limitSeconds) {
    return limitSeconds ? QString::number(*limitSeconds) : QStringLiteral("none");
}

QString resultsTableOfLimit(int limit) {
    return resultsTableKey(limit == kNoTimeLimit ? std::nullopt : std::optional(limit));
}

QString resultsFile(const QString& settingsFile) {
    if (settingsFile.isEmpty())
        return {};
    return QFileInfo(settingsFile).absolutePath() + QStringLiteral("/results.json");
}

bool addTo(ResultsTable& table, const GameResult& game) {
    // Only a win goes on past the switch. The other endings raise their own count and leave the
    // best time and the last wins alone.
    switch (game.ending) {
    case Ending::Won:
        break;
    case Ending::Bomb:
        ++table.bomb;
        return false;
    case Ending::Late:
        ++table.late;
        return false;
    case Ending::Unfinished:
        ++table.unfinished;
        return false;
    }
    ++table.won;
    const Win win{game.secondsLeft, game.when};
    table.lastWins.prepend(win);
    while (table.lastWins.size() > kLastWins)
        table.lastWins.removeLast();
    // The comparison is strict, so a tie keeps the earlier win: against a best of 42, another 42
    // is no record and 43 is. The first win is one even with 0 seconds left.
    const bool record = !table.best || win.secondsLeft > table.best->secondsLeft;
    if (record)
        table.best = win;
    return record;
}

ReadResults readResults(const QString& file) {
    ReadResults read;
    const QFileInfo info(file);
    if (file.isEmpty() || !info.exists())
        return read;
    if (!info.isFile()) {
        read.problem = QStringLiteral("not a file");
        return read;
    }
    if (info.size() > kMostResultsBytes) {
        read.problem = QStringLiteral("larger than any results file");
        return read;
    }
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        read.problem = f.errorString();
        return read;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(f.readAll(), &error);
    // After a failed parse this is an empty object, so the lookups are harmless and one condition
    // can judge the whole file.
    const QJsonObject root = document.object();
    const QJsonValue tables = root.value(QStringLiteral("tables"));
    if (error.error != QJsonParseError::NoError || !document.isObject() || !tables.isObject() ||
        root.value(QStringLiteral("format")).toInt() != kFormat) {
        read.problem = QStringLiteral("not a results file");
        return read;
    }
    const QJsonObject all = tables.toObject();
    for (auto it = all.begin(); it != all.end(); ++it) {
        const auto table = tableOf(it.value());
        if (!table) {
            // Tables already taken in go too, so a caller that sees a problem never holds half of
            // the results.
            read.results.clear();
            read.problem = QStringLiteral("not a results file");
            return read;
        }
        read.results.emplace(it.key(), *table);
    }
    return read;
}

AddedResult addResult(const GameResult& game, const QString& file) {
    AddedResult added;
    if (file.isEmpty()) {
        added.problem = QStringLiteral("there is no home folder to keep them in");
        return added;
    }
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(folder)) {
        added.problem = QStringLiteral("the folder %1 cannot be made").arg(folder);
        return added;
    }
    // What another copy of the game added since stays: this game is added to
    // the file as it is now.
    const KeptFileLock lock(file);
    removeStaleScratchFiles(file);
    // The lock is held from this read until the function returns; let go in between, a game added
    // by another copy would be overwritten. After a failed read the results are empty, and this
    // game begins a new set.
    ReadResults now = readResults(file);
    added.readProblem = now.problem;
    // operator[] makes an empty table for the first game with this limit. The record is decided
    // before the write, so it can be true even when the file could not be written.
    added.record = addTo(now.results[game.table], game);
    added.problem = written(file, now.results);
    return added;
}

QString clearResults(const QString& file) {
    if (file.isEmpty() || !QFileInfo::exists(file))
        return {};
    // The old content is not read, so a damaged file can be emptied as well. The file stays,
    // holding no tables.
    const KeptFileLock lock(file);
    removeStaleScratchFiles(file);
    return written(file, {});
}

QList<QString> tablesInOrder(const Results& results, const QString& first) {
    QList<QString> keys;
    for (const auto& entry : results)
        keys.append(entry.first);
    // The map orders its keys as text, which puts "1200" before "300", hence the sort by number.
    // With "300" as `first`, the keys 120, 300, 600 and none come out as 300, 120, 600, none.
    std::stable_sort(keys.begin(), keys.end(), [&](const QString& a, const QString& b) {
        if ((a == first) != (b == first))
            return a == first;
        return limitOrder(a) < limitOrder(b);
    });
    return keys;
}

QString resultsReport(const Results& results, const QString& first) {
    if (results.empty())
        return QStringLiteral("No results yet.\n");
    const auto shownWin = [](const Win& win) {
        return QStringLiteral("%1 s left, %2")
            .arg(win.secondsLeft)
            .arg(win.when.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    };
    QString text;
    // The keys come from these same results, so at() below finds each of them.
    for (const QString& key : tablesInOrder(results, first)) {
        const ResultsTable& table = results.at(key);
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += key == resultsTableKey(std::nullopt)
                    ? QStringLiteral("Results, no time limit:\n")
                    : QStringLiteral("Results, %1 seconds:\n").arg(key);
        text += QStringLiteral("  Best time:   %1\n")
                    .arg(table.best ? shownWin(*table.best) : QStringLiteral("none yet"));
        text += QStringLiteral("  Won:         %1\n").arg(table.won);
        text += QStringLiteral("  The bomb:    %1\n").arg(table.bomb);
        text += QStringLiteral("  Late:        %1\n").arg(table.late);
        text += QStringLiteral("  Unfinished:  %1\n").arg(table.unfinished);
        if (!table.lastWins.isEmpty()) {
            text += QStringLiteral("  Last wins:\n");
            for (const Win& win : table.lastWins)
                text += QStringLiteral("    %1\n").arg(shownWin(win));
        }
    }
    return text;
}

} // namespace mrkuz
