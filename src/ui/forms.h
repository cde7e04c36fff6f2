#pragma once
// The form registry: every window of the program by its name, made on demand.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

#include "ui/form.h"

namespace ui {

class FormRegistry {
  public:
    using Factory = std::function<Form*()>;

    void add(const QString& name, Factory factory);
    template <class T>
    void add(const QString& name) {
        add(name, [] { return new T(); });
    }
    // A window class that holds its own window name.
    template <class T>
    void add() {
        add<T>(QString::fromLatin1(T::kName));
    }
    // The window exists in this program (built and registered).
    bool has(const QString& name) const { return factories_.contains(name); }
    QStringList names() const { return factories_.keys(); }
    void clearRegistrations();

    // The loaded window, loading it hidden when needed (its Form_Load runs).
    Form& get(const QString& name);
    template <class T>
    T& get(const QString& name) {
        return dynamic_cast<T&>(get(name));
    }
    Form* find(const QString& name) const;
    template <class T>
    T* find(const QString& name) const {
        return dynamic_cast<T*>(find(name));
    }
    bool isLoaded(const QString& name) const { return find(name) != nullptr; }

    // Builds a window's controls ahead of its first load, while the program has time to spare:
    // the load then only runs its Form_Load. Nothing of it is loaded or shown, and its native
    // window is made. Null when the window is loaded already or not in this program.
    Form* prepare(const QString& name);

    Form& show(const QString& name);
    bool unload(const QString& name);
    QStringList loaded() const;  // in the order of loading
    // Unload every window (tests, end of run) and destroy them now.
    void unloadAll();
    // Destroy the windows unloaded so far (tests; the event loop does it in the program).
    static void flushDeletes();

  private:
    friend class Form;
    void forget(Form* f);
    QMap<QString, Factory> factories_;
    QList<Form*> loaded_;
    QMap<QString, Form*> prepared_;
};

FormRegistry& forms();

}  // namespace ui
