#pragma once
// The test fixture: a fresh temporary application folder (also the current directory), fake
// platform services, scripted message boxes, a recorded program end, manual timers, the
// shared state reset and every window of the main program registered.

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "platform/fakes.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "ui/forms.h"

namespace testing {

class Fixture {
  public:
    Fixture();
    ~Fixture();
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    QString root() const { return dir_.path(); }
    QString path(const QString& relative) const { return root() + "/" + relative; }
    void writeFile(const QString& relative, const QByteArray& bytes) const;
    void removeFile(const QString& relative) const;
    bool exists(const QString& relative) const;

    // The pictures of the application shell (content generator).
    void makeShellContent() const;

    platform::FakeServices fakes;
    std::shared_ptr<ui::FakeDialogs> dialogs = std::make_shared<ui::FakeDialogs>();
    std::shared_ptr<ui::FakeApp> app = std::make_shared<ui::FakeApp>();

  private:
    QTemporaryDir dir_;
    QString oldCwd_;
};

// Runs deferred deletes, so unloaded windows are gone.
void settle();

}  // namespace testing
