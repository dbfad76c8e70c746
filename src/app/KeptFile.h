#pragma once

#include <QByteArray>
#include <QString>

namespace mrkuz {

// A small file the game keeps for the player (the settings, the results),
// replaced whole and only once the new one is safely on the disk.
//
// The new bytes go into a scratch file beside the old one
// ("<name>.mrkuz-scratch-<pid>-XXXXXX"); every write, the flush to the disk
// and the size written are checked, and only then does the scratch file take
// the old one's name, in one step. On any failure the old file stays as it
// was and the scratch file goes. A path that is not a regular file (a
// folder, a FIFO, a device, or a link to one) is never replaced; a link to a
// regular file replaces the file it points to, so the link stays.
//
// Gives why the file could not be written ("No space left on device"), or
// an empty text when it was.
[[nodiscard]] QString replaceKeptFile(const QString& file, const QByteArray& bytes);

// Removes what saves killed half-way left beside `file`: the game's own
// scratch files whose process has gone. Files the game did not name are
// never touched.
void removeStaleScratchFiles(const QString& file);

// Holds an exclusive lock on the folder of a kept file while a copy of the
// game reads the file, changes it and writes it back, so that two copies
// saving at once take turns. Waits at most about a second for the other copy;
// a folder that cannot be locked at all is simply not locked.
class KeptFileLock {
public:
    explicit KeptFileLock(const QString& file);
    ~KeptFileLock();
    KeptFileLock(const KeptFileLock&) = delete;
    KeptFileLock& operator=(const KeptFileLock&) = delete;

private:
    int fd_ = -1;
};

} // namespace mrkuz
