/*
 * Keeps the windows by name, making each from its registered factory when first asked for. A
 * window may first wait in the prepared map, built but not loaded; get moves it to the loaded list
 * and runs its load. Destruction is posted with deleteLater and carried out by the event loop or
 * flushDeletes.
 */
#include "ui/forms.h"

#include <QCoreApplication>
#include <QEvent>
#include <utility>

#include "ui/prepared_pictures.h"

namespace ui {

FormRegistry& forms() {
    static FormRegistry r;
    return r;
}

// Registering a name again replaces its factory; windows already made stay as they are.
void FormRegistry::add(const QString& name, Factory factory) {
    factories_.insert(name, std::move(factory));
}

void FormRegistry::clearRegistrations() {
    unloadAll();
    factories_.clear();
}

Form* FormRegistry::find(const QString& name) const {
    for (Form* f : loaded_)
        if (f->name() == name) return f;
    return nullptr;
}

Form& FormRegistry::get(const QString& name) {
    if (Form* f = find(name)) return *f;
    // Its pictures decode while its controls are made.
    preparePicturesAtOpen(name);
    // A guard object, so the pictures are let go on every way out, including the throw for an
    // unknown name.
    struct LetGo {
        const QString& name;
        ~LetGo() { letGoPicturesAtOpen(name); }
    } letGo{name};
    // take also removes the entry, so a window is never both prepared and loaded.
    Form* f = prepared_.take(name);
    if (!f) {
        auto it = factories_.find(name);
        if (it == factories_.end())
            throw std::logic_error(("no window " + name + " in this program").toStdString());
        f = (*it)();
        f->setObjectName(name);
    }
    // Known before its load runs, so the load may refer to its own window by name.
    loaded_.append(f);
    f->Load();
    return *f;
}

Form* FormRegistry::prepare(const QString& name) {
    if (find(name)) return nullptr;
    if (Form* f = prepared_.value(name)) return f;
    auto it = factories_.find(name);
    if (it == factories_.end()) return nullptr;
    Form* f = (*it)();
    f->setObjectName(name);
    f->build();
    (void)f->window()->winId();
    prepared_.insert(name, f);
    return f;
}

Form& FormRegistry::show(const QString& name) {
    Form& f = get(name);
    f.Show();
    return f;
}

bool FormRegistry::unload(const QString& name) {
    Form* f = find(name);
    // A window that is not loaded counts as unloaded, hence true.
    return f ? f->Unload(CloseReason::Code) : true;
}

QStringList FormRegistry::loaded() const {
    QStringList out;
    for (Form* f : loaded_) out << f->name();
    return out;
}

void FormRegistry::forget(Form* f) {
    loaded_.removeAll(f);
}

void FormRegistry::unloadAll() {
    // Taken down without asking: the end of a run or of a test.
    const QList<Form*> all = loaded_;
    // Emptied before the windows go, so find no longer returns them; the loop walks the copy.
    loaded_.clear();
    for (Form* f : std::exchange(prepared_, {})) f->deleteLater();
    for (Form* f : all) {
        f->unloaded_ = true;
        if (f->window()) f->window()->hide();
        f->deleteLater();
    }
    flushDeletes();
}

void FormRegistry::flushDeletes() {
    // The null receiver covers pending deletes of every object in this thread, not just windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace ui
