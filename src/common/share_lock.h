#pragma once
// A lock that holds among copies of the program on several computers of a school's file share
// as well as on one disk. The lock is a folder: of many computers making the same new file at
// once, a share may let several succeed, while a new folder it makes for one only. Who holds it
// is written in a file beside it (`<lock>.owner`), which a waiter reads and closes at once and
// which is never deleted, only written again ("free" once the lock goes): a file other
// computers have read cannot be deleted on a share until the server has taken it back from each
// of them, which takes seconds. A request the share answers with "busy" is tried again. A holder
// that is gone is recognised without trusting the clocks of other computers: on this computer
// by its process, elsewhere by the age of the lock on the file server's own clock, or by having
// seen it unchanged for as long as a lock may live. Taking over a lock that was left is done
// under a second lock, so two waiters never both remove it.

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <memory>

namespace common {

class ShareLock {
  public:
    ~ShareLock();
    ShareLock(const ShareLock&) = delete;
    ShareLock& operator=(const ShareLock&) = delete;
    const QString& path() const { return path_; }
    // Removes the lock now, if it is still this one's; true when it is gone. A lock that the
    // share kept (the server away) is recognised as left by this copy and taken over by its next
    // take at once.
    bool release();

  private:
    friend class ShareLockTaker;
    ShareLock(QString path, QByteArray content, int staleMs);
    QString path_;
    QByteArray content_;
    int staleMs_;
    QElapsedTimer since_;
    bool held_ = true;
};

struct ShareLockWait {
    // A holder that has not changed for this long is gone (a live one holds it for a second).
    int staleMs = 30000;
    // A lock that names no holder, seen so for this long, was left by a copy that died while it
    // made it; a live copy writes its name at once.
    int namelessMs = 2000;
    // How long one holder is waited for before the wait fails; each new holder starts it anew,
    // since a class saving at the bell hands the lock on thirty times.
    int holderWaitMs = 31000;
    // Called before each pause of the wait, from the first one on.
    std::function<void()> whileWaiting;
};

// Runs `request`, a system call that gives 0 or -1 with errno, again while the file share
// answers that the file is open elsewhere or fails for a moment (EBUSY, EIO, ESTALE...), for up
// to five seconds. True when it gave 0 at last; errno tells why not.
bool retryOnShare(const std::function<int()>& request);

// Writes a small file whole and closes it at once (a lock's owner, a journal); errno tells why
// not. A pipe or a link in its place is never written through.
bool writeSmallFile(const QString& path, const QByteArray& content);

// The lines that name this process as the holder of work left on a disk: the process, the
// program, the computer, a token, the computer's boot.
QByteArray holderRecord();
// The holder named in the file `record` is gone: on this computer (the same boot) by its
// process, elsewhere when the file is `idleMs` old by the file server's own clock. A file that
// names nobody counts as left.
bool holderLeft(const QString& record, qint64 idleMs);

// Takes the lock at `path` (its folder must be there). Null when another holder kept it for
// the whole wait, or when no lock can be made there (a read-only or missing folder: at once).
std::unique_ptr<ShareLock> takeShareLock(const QString& path, const ShareLockWait& wait);

}  // namespace common
