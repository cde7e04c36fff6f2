// Developer tool: plays the pupils' tests and the test menu on the content tree of the
// current folder (build/app) and saves a picture of each step in a folder, e.g.
// `flavinka_quiz_pictures /tmp/shots`: a fill-in test from its welcome through a question and
// its feedback to the evaluation, a choice test from a question through its theory part to
// the evaluation, a choice test with long captions, one with fixed places and one with
// letters, and the test menu with a test button under the mouse. Each picture is taken only
// when the window shows what it is meant to show; a step that does not exits 1, naming it.

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QMessageBox>
#include <cstdio>

#include "apps/program.h"
#include "core/state.h"
#include "quizzes/choice/choice_window.h"
#include "quizzes/common/run_state.h"
#include "quizzes/fillin/fillin_window.h"
#include "ui/choice_controls.h"
#include "ui/dialogs.h"
#include "ui/forms.h"
#include "ui/timer.h"

namespace {

QString folder;
int failures = 0;

// Saves the window when `shows` holds, else says which step failed.
void shot(ui::Form& w, const char* file, bool shows, const char* what) {
    if (!shows) {
        std::fprintf(stderr, "%s: %s does not show\n", file, what);
        ++failures;
        return;
    }
    QCoreApplication::processEvents();
    if (!w.window()->grab().save(folder + "/" + file)) {
        std::fprintf(stderr, "%s: cannot be saved\n", file);
        ++failures;
    }
}

// Opens a test as the test menu does: the window loads, gets the name, is shown.
template <class W>
W& open(const char* form, const QString& name) {
    core::state().jmeno = name;
    auto& w = ui::forms().get<W>(QString::fromLatin1(form));
    w.template control<ui::TextBox>("Text21").setText(name);
    w.Show();
    return w;
}

// START with the order picker having drawn `variant` (of 7) last.
template <class W>
void start(W& w, const char* picker, int variant) {
    const double r = (variant - 0.5) / 7;
    quizzes::setRandomSource([r] { return r; });
    if (picker) w.timer(QString::fromUtf8(picker)).tick();
    w.template control<ui::CommandButton>("Command1").click();
}

bool shown(ui::Form& w, const char* control) {
    return w.control<ui::ControlBase>(QString::fromLatin1(control)).widget()->isVisible();
}

void fillIn() {
    auto& w = open<quizzes::FillInWindow>("Form49", QStringLiteral("Jan Novák"));
    shot(w, "fillin_welcome.png", shown(w, "Command1") && !shown(w, "Picture1"),
         "the welcome with START");
    start(w, w.test().timer, 3);
    auto type = [&](int k, const QString& text) {
        w.control<ui::TextBox>(QString("Text%1").arg(k)).setText(text);
        w.control<ui::CommandButton>(QString("Command%1").arg(k + 1)).click();
    };
    type(1, QStringLiteral("hluchavka"));
    w.control<ui::TextBox>("Text2").setText(QStringLiteral("šalvěj"));
    shot(w, "fillin_question.png",
         shown(w, "Picture1") && w.control<ui::PictureBox>("Picture1").hasPicture() &&
             shown(w, "Text2"),
         "question 2 with its photo");
    for (int k = 2; k <= 20; ++k) type(k, k % 4 ? quizzes::run().odpoved[k] : "x");
    shot(w, "fillin_evaluation.png", shown(w, "Frame21"), "the evaluation");
    ui::forms().unloadAll();
}

void choose(quizzes::ChoiceWindow& w, int k, int o) {
    if (o) w.control<ui::OptionButton>(QStringLiteral("Option%1").arg(o)).setValue(true);
    w.control<ui::CommandButton>(QStringLiteral("Command%1").arg(k + 1)).click();
}

void choice() {
    auto& w = open<quizzes::ChoiceWindow>("Form108", QStringLiteral("Jan Novák"));
    start(w, w.test().picker, 2);
    shot(w, "choice_question.png",
         shown(w, "Picture1") && w.control<ui::PictureBox>("Picture1").hasPicture() &&
             shown(w, "Frame1"),
         "question 1 with its picture and options");
    for (int k = 1; k <= 15; ++k) choose(w, k, k % 4 ? 1 : 2);
    w.timer("Timer3").tick();
    shot(w, "choice_theory.png", shown(w, "Frame1") && !shown(w, "Frame21"),
         "a theory question");
    for (int k = 16; k <= 20; ++k) choose(w, k, k % 2 ? 1 : 3);
    shot(w, "choice_evaluation.png", shown(w, "Frame21"), "the evaluation");
    ui::forms().unloadAll();
}

// Answers question k right or wrong and lets the cover go.
void answer(quizzes::ChoiceWindow& w, int k, bool right) {
    const int r = w.test().questions[size_t(k - 1)].right;
    choose(w, k, right ? r : (r == 1 ? 2 : 1));
    if (k < quizzes::questionCount(w.test())) w.timer(QString::fromUtf8(w.test().cover)).tick();
}

void choiceVariants() {
    auto& w = open<quizzes::ChoiceWindow>("Form95", QStringLiteral("x"));
    start(w, w.test().picker, 1);
    for (int k = 1; k <= 7; ++k) answer(w, k, k % 2);
    shot(w, "choice_long_caption.png", shown(w, "Frame1"), "question 8");
    for (int k = 8; k <= 10; ++k) answer(w, k, false);
    shot(w, "choice_fixed_missed.png", shown(w, "Frame21"), "the evaluation");
    ui::forms().unloadAll();
    auto& l = open<quizzes::ChoiceWindow>("Form65", QStringLiteral("x"));
    start(l, l.test().picker, 1);
    shot(l, "choice_letters.png", shown(l, "Frame1") && shown(l, "Picture1"),
         "question 1 with its letters");
    ui::forms().unloadAll();
}

void menuHover() {
    auto& m = ui::forms().show("Form46");
    QWidget* button = m.control<ui::CommandButton>("Command10").widget();
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(button, &e);
    shot(m, "form46_hover.png",
         m.control<ui::Label>("Label1").Caption() == QStringLiteral("Hvězdnicovité...") &&
             m.control<ui::PictureBox>("Picture2").hasPicture(),
         "the preview of the button under the mouse");
    ui::forms().unloadAll();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    apps::prepareApplication(app);
    apps::registerChlorovka();
    // Every message is answered with its first button; the fill-in test's feedback is saved
    // once as the program's message box shows it.
    auto dialogs = std::make_shared<ui::FakeDialogs>();
    dialogs->whileShown = [](const ui::Message& m) {
        if (QFileInfo::exists(folder + "/fillin_feedback.png")) return;
        QMessageBox box(
            m.icon() == ui::vbCritical ? QMessageBox::Critical : QMessageBox::Information,
            m.title, m.text);
        box.show();
        box.grab().save(folder + "/fillin_feedback.png");
    };
    ui::setDialogs(dialogs);
    fillIn();
    choice();
    choiceVariants();
    menuHover();
    if (!QFileInfo::exists(folder + "/fillin_feedback.png")) {
        std::fprintf(stderr, "fillin_feedback.png: no feedback was shown\n");
        ++failures;
    }
    return failures ? 1 : 0;
}
