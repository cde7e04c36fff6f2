#include <QtTest>

#include "core/history.h"
#include "support/fixture.h"
#include "ui/forms.h"

namespace {

// Stands in for a navigable window: appends its code in its load and has a back button.
class Navigable : public ui::Form {
  public:
    explicit Navigable(const QString& code) : ui::Form("Form" + code), code_(code) {}

  protected:
    void setup() override {
        auto& b = add<ui::CommandButton>("Back", 0, 0, 1500, 400);
        // The button hands itself over so that going back can disable it. The reference stays
        // valid because the handler is stored in that very button.
        b.Click = [this, &b] { core::history::back(*this, code_, b); };
    }
    // A window reopened by going back enters itself again. From 2, 46, 5 the list must be down to
    // 2 when Form46 loads, so that it ends as 2, 46.
    void Form_Load() override { core::history::append(code_); }

  private:
    QString code_;
};

}  // namespace

class History : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        f_ = std::make_unique<testing::Fixture>();
        f_->makeShellContent();
        for (const char* c : {"5", "8", "46"}) {
            const QString code = c;
            // The factory keeps its own copy of the code, since it runs after this loop is over.
            ui::forms().add("Form" + code, [code] { return new Navigable(code); });
        }
    }
    void cleanup() { f_.reset(); }

    void backTableHasTheFortySixWindows() {
        QCOMPARE(core::history::codes().size(), 46);
        // removeDuplicates works on a copy and returns how many entries it dropped, so 0 means no
        // code occurs twice.
        QCOMPARE(QStringList(core::history::codes()).removeDuplicates(), 0);
        QCOMPARE(core::history::windowFor("46"), QString("Form46"));
        QCOMPARE(core::history::windowFor("128"), QString("Form128"));
        // A code outside the table gives an empty name, not an error.
        QCOMPARE(core::history::windowFor("10"), QString());
        QCOMPARE(core::history::windowFor(""), QString());
    }

    void cases_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("currentUnloaded");
        QTest::addColumn<bool>("buttonEnabled");
        QTest::newRow("start: nothing to go back to")
            << QStringList{"2"} << "2" << QStringList{"2"} << "Form2" << false << false;
        QTest::newRow("main menu twice")
            << QStringList{"2", "2"} << "2" << QStringList{"2"} << "Form2" << false << false;
        QTest::newRow("chapter from test menu")
            << QStringList{"2", "46", "5"} << "5" << QStringList{"2", "46"} << "Form46" << true
            << true;
        // Here the 2 below the dropped 5 stays, and Form2 adds another on loading, hence 2, 2. In
        // the row above, 46 ends up in the list just once.
        QTest::newRow("chapter from main menu")
            << QStringList{"2", "5"} << "5" << QStringList{"2", "2"} << "Form2" << true << true;
        QTest::newRow("long history")
            << QStringList{"2", "2", "8", "46", "5"} << "5" << QStringList{"2", "2", "8", "46"}
            << "Form46" << true << true;
    }
    void cases() {
        QFETCH(QStringList, before);
        QFETCH(QString, current);
        QFETCH(QStringList, after);
        QFETCH(QString, shown);
        QFETCH(bool, currentUnloaded);
        QFETCH(bool, buttonEnabled);

        // Build the history by hand, with the current window loaded on top of it.
        for (const QString& c : before.mid(0, before.size() - 1)) core::history::append(c);
        // Showing the window adds the last code of the list, which is why the loop stops one
        // short.
        ui::Form& self = ui::forms().show("Form" + current);
        QCOMPARE(core::history::entries(), before);

        ui::CommandButton* button = current == "2" ? &self.control<ui::CommandButton>("Command19")
                                                   : &self.control<ui::CommandButton>("Back");
        button->click();
        QCOMPARE(core::history::entries(), after);
        QVERIFY(ui::forms().isLoaded(shown));
        QCOMPARE(!ui::forms().isLoaded("Form" + current), currentUnloaded);
        // An unloaded window takes its button with it, so the pointer may be used only if the
        // window stayed.
        if (!currentUnloaded) QCOMPARE(button->isEnabled(), buttonEnabled);
    }

    void windowReachedThroughANonNavigableWindow() {
        // The search opens a chapter over the main menu and appends nothing itself.
        ui::forms().show("Form2");
        ui::forms().show("Form8");
        // With Form2 gone, only its code in the list leads back to it.
        ui::forms().unload("Form2");
        QCOMPARE(core::history::entries(), (QStringList{"2", "8"}));
        ui::forms().get("Form8").control<ui::CommandButton>("Back").click();
        QVERIFY(ui::forms().isLoaded("Form2"));
        QVERIFY(!ui::forms().isLoaded("Form8"));
        QCOMPARE(core::history::entries(), (QStringList{"2", "2"}));
    }

    void historySurvivesHidingTheBackground() {
        ui::forms().show("Form114");
        ui::forms().show("Form2");
        ui::forms().get("Form114").Click();
        QVERIFY(!ui::forms().get("Form114").isVisible());
        QCOMPARE(core::history::entries(), QStringList{"2"});
    }

  private:
    std::unique_ptr<testing::Fixture> f_;
};

QTEST_MAIN(History)
#include "test_history.moc"
