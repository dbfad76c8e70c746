#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <map>
#include <optional>

namespace mrkuz {

// What the player's games came to, kept beside the settings. Each time limit
// the game can be played with has a table of its own, so that a longer game
// never beats the best time of a shorter one.

// One won game: the seconds left on the clock as Mr Kuz walked out, and when.
struct Win {
    int secondsLeft = 0;
    QDateTime when;

    bool operator==(const Win&) const = default;
};

struct ResultsTable {
    std::optional<Win> best; // the most seconds left; the earlier of two equal
    QList<Win> lastWins;     // the newest first, kLastWins at most
    int won = 0;
    int bomb = 0;
    int late = 0;
    int unfinished = 0; // left by START or by quitting before an ending

    bool operator==(const ResultsTable&) const = default;
};

inline constexpr int kLastWins = 10;

// The tables by their time limit's key (resultsTableKey()).
using Results = std::map<QString, ResultsTable>;

// How a game ended.
enum class Ending { Won, Bomb, Late, Unfinished };

// One game's result, to be added to the table of its time limit.
struct GameResult {
    QString table;
    Ending ending = Ending::Unfinished;
    int secondsLeft = 0; // of a win
    QDateTime when = QDateTime::currentDateTime();
};

// The key of the table of a game with `limitSeconds` on the clock: "300";
// "none" for a game without a time limit.
QString resultsTableKey(std::optional<int> limitSeconds);
// The same for a time limit as the game chooses it (kTimeLimits: kNoTimeLimit
// for none).
QString resultsTableOfLimit(int limit);

// The results file: results.json in the folder of the settings file
// (settingsFile()); empty when the settings have none.
QString resultsFile(const QString& settingsFile);

// Adds one game to a table; true when the game is a new record: a win with
// more time left than the table's best, or the table's first win.
bool addTo(ResultsTable& table, const GameResult& game);

struct ReadResults {
    Results results;
    // Why the file could not be read ("not a results file"); empty for a
    // file read whole or one that is not there (no results yet).
    QString problem;
};
// Reads the results; a damaged, unreadable or oversized file gives none.
ReadResults readResults(const QString& file);

struct AddedResult {
    bool record = false; // see addTo()
    QString problem;     // why the file could not be written; empty when it was
    QString readProblem; // why the file held could not be read (it is replaced)
};
// Adds `game` to what the file holds now, under the kept files' lock, so
// that two copies of the game playing at once each add their own games.
AddedResult addResult(const GameResult& game, const QString& file);

// Empties every table. Gives why the file could not be written, or an empty
// text.
[[nodiscard]] QString clearResults(const QString& file);

// The keys of the tables held, `first` first (when it is held), then the
// others from the shortest time limit to none.
QList<QString> tablesInOrder(const Results& results, const QString& first);

// The results as `mrkuz --results` prints them, in English: each table,
// `first` first, then the others in the order of their keys.
QString resultsReport(const Results& results, const QString& first);

} // namespace mrkuz
