#pragma once
// "Ends the program": one call, so that every way of ending goes the same road and the tests
// can see it. Ending runs no unload handling of the windows.

#include <QString>
#include <memory>

class QApplication;

namespace ui {

// The look every window of our programs expects: Fusion style, fonts with Arial's metrics, no
// quitting when the last visible window closes (a window may be hidden while another opens).
void prepareApplication(QApplication& app, const QString& name);

class App {
  public:
    virtual ~App() = default;
    virtual void end(int code = 0);
    bool ended() const { return ended_; }
    int endCount() const { return endCount_; }
    int exitCode() const { return code_; }
    void reset() {
        ended_ = false;
        endCount_ = 0;
        code_ = 0;
    }

  protected:
    bool ended_ = false;
    int endCount_ = 0;
    int code_ = 0;
};

// Records the end but leaves the windows and the event loop alone.
class FakeApp : public App {
  public:
    void end(int code = 0) override {
        ended_ = true;
        ++endCount_;
        code_ = code;
    }
};

App& app();
void setApp(std::shared_ptr<App> a);

}  // namespace ui
