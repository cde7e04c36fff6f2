#pragma once
// Small windows that stand in, in these tests only, for the results store and the results
// viewer: the store records what it would write when it is unloaded.

#include <QStringList>

#include "ui/forms.h"

namespace testing {

struct StoreRecord {
    QStringList all;      // lines that reached List1
    QStringList perUser;  // lines that reached List2
    int unloads = 0;
};
inline StoreRecord& storeRecord() {
    static StoreRecord r;
    return r;
}

class StoreStandIn : public ui::Form {
  public:
    StoreStandIn() : ui::Form("Form113") {}

  protected:
    void setup() override {
        add<ui::ListBox>("List1", 0, 0, 1000, 1000);
        add<ui::ListBox>("List2", 0, 1000, 1000, 1000);
    }
    void Form_Unload() override {
        storeRecord().all << control<ui::ListBox>("List1").items();
        storeRecord().perUser << control<ui::ListBox>("List2").items();
        ++storeRecord().unloads;
    }
};

class EmptyStandIn : public ui::Form {
  public:
    explicit EmptyStandIn(const QString& name) : ui::Form(name) {}

  protected:
    void setup() override {
        add<ui::TextBox>("Text21", 0, 0, 1000, 300);
        add<ui::TextBox>("Text1", 0, 300, 1000, 300);
    }
};

inline void registerStandIns(const QStringList& names = {"Form10"}) {
    storeRecord() = StoreRecord();
    ui::forms().add<StoreStandIn>("Form113");
    for (const QString& n : names) ui::forms().add(n, [n] { return new EmptyStandIn(n); });
}

}  // namespace testing
