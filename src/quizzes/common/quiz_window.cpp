/*
 * Gives the test windows their shared parts: background, evaluation and result panels, grade
 * faces, saving, and the question before quitting. Controls are created under fixed or passed-in
 * names and found again by the same names, so a window must be built before it is evaluated. Two
 * paths lead to a stored result: showEvaluation displays it and saveResult stores it as a separate
 * step, while gradePictureTest does both in one go. Both paths take their numbers from session(),
 * not from the labels they fill.
 */
#include "quizzes/common/quiz_window.h"

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "core/picture_view.h"
#include "core/results_store.h"
#include "core/window_ids.h"
#include "quizzes/common/pictures.h"
#include "quizzes/common/quiz_session.h"
#include "quizzes/common/run_state.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "ui/form.h"
#include "ui/rich_text_box.h"
#include "ui/twips.h"

namespace windows = core::windows;

namespace quizzes {

namespace {

// A template because forms and picture boxes both offer LoadPicture. A missing background file or
// folder is reported and then ends the application.
template <class Target>
void loadBackgroundInto(Target& target) {
    try {
        target.LoadPicture(common::appPath("soubory/pozadi_test.jpg"));
    } catch (const common::RuntimeError& e) {
        if (e.number() == common::ErrFileNotFound || e.number() == common::ErrPathNotFound) {
            core::fileNotFoundBox();
            ui::app().end();
        }
    }
}

}  // namespace

void loadTestBackground(ui::Form& w) {
    loadBackgroundInto(w);
}

void loadTestBackground(ui::PictureBox& panel) {
    loadBackgroundInto(panel);
}

// Starts hidden; showEvaluation reveals it. Call this before addEvaluationLabel, which looks up
// Frame21 as the parent of its label.
ui::Frame& addEvaluationPanel(ui::Form& w, int height) {
    auto& eval = w.add<ui::Frame>("Frame21", 600, 0, 9495, height);
    eval.setFrameShape(QFrame::StyledPanel);
    eval.setBackColor(ui::rgb(245, 250, 235));
    eval.setFont("Arial", 11, true);
    eval.setCaption(QStringLiteral("Vyhodnocení Tvého testu:"));
    eval.setVisible(false);
    return eval;
}

ui::Label& addEvaluationLabel(ui::Form& w, const QString& name, const QString& caption, int left,
                              int top, int width) {
    auto& x = w.addIn<ui::Label>(&w.control<ui::Frame>("Frame21"), name, left, top, width, 300);
    x.setCaption(caption);
    x.setFont("Arial", 10);
    return x;
}

// This and the accessors below look their control up by name on every call, so a window derived
// from EvaluatedTest has to add its controls under exactly these names and types.
ui::ProgressBar& EvaluatedTest::progressBar() {
    return control<ui::ProgressBar>("ProgressBar2");
}
ui::PictureBox& EvaluatedTest::photoBox() {
    return control<ui::PictureBox>("Picture1");
}
ui::Frame& EvaluatedTest::evaluationPanel() {
    return control<ui::Frame>("Frame21");
}
ui::Label& EvaluatedTest::rightCountLabel() {
    return control<ui::Label>("Label6");
}
ui::Label& EvaluatedTest::wrongCountLabel() {
    return control<ui::Label>("Label8");
}
ui::Label& EvaluatedTest::percentLabel() {
    return control<ui::Label>("Label13");
}
ui::Label& EvaluatedTest::timeLabel() {
    return control<ui::Label>("Label12");
}
ui::Label& EvaluatedTest::gradeLabel() {
    return control<ui::Label>("Label15");
}
ui::Frame& EvaluatedTest::missedPanel() {
    return control<ui::Frame>("Frame22");
}
// Image1 to Image5 hold the faces of grades 1 to 5, so the grade itself completes the name.
ui::Image& EvaluatedTest::faceOfGrade(int grade) {
    return control<ui::Image>(QStringLiteral("Image%1").arg(grade));
}
const ui::TextBox& EvaluatedTest::pupilNameBox() const {
    return control<ui::TextBox>("Text21");
}

void showEvaluation(EvaluatedTest& w, int n) {
    w.progressBar().setValue(100);
    w.photoBox().setVisible(false);
    auto& eval = w.evaluationPanel();
    eval.setVisible(true);
    eval.raise();
    // Has to come before the result is taken, as the elapsed text is computed from the run's end
    // time.
    markEnd();
    const QuizSession s = session();
    const SessionResult result = s.result(n, true);
    w.rightCountLabel().setCaption(QString::number(s.rightCount(n)));
    w.wrongCountLabel().setCaption(QString::number(s.wrongCount(n)));
    w.percentLabel().setCaption(result.percent);
    w.timeLabel().setCaption(result.elapsed);
    // The panel of missed questions is only hidden here, when there are none; filling it is left
    // to the window.
    if (s.wrongCount(n) == 0) w.missedPanel().setVisible(false);
    w.gradeLabel().setCaption(result.grade);
    // Reveals one face and hides no other, so the faces are expected to be hidden beforehand.
    w.faceOfGrade(s.grade(n)).setVisible(true);
}

// Recomputes the result from the session and reads the name as it is typed at this moment. The
// empty postName makes saveResult post under testName.
SavedResult evaluatedResult(const EvaluatedTest& w, int n, const QString& testName) {
    const SessionResult result = session().result(n, true);
    return {.percent = result.percent,
            .grade = result.grade,
            .name = w.pupilNameBox().Text(),
            .elapsed = result.elapsed,
            .testName = testName,
            .postName = QString()};
}

// Returns false when the line could not be stored; then no window opens and nothing is offered for
// posting. The test menu, if wanted, opens before the results viewer.
bool saveResult(const SavedResult& r) {
    if (!core::storeResult(resultLineNow(r.percent, r.grade, r.name, r.elapsed, r.testName)))
        return false;
    if (r.testMenu) core::open(windows::TestMenu);
    core::open(windows::ResultsViewer);
    offerOnlinePost(r.scheme, r.name, r.percent, r.grade, r.elapsed,
                    r.postName.isEmpty() ? r.testName : r.postName);
    return true;
}

// Returns true when the pupil agrees to quit. The menu opens only after a yes, so a refusal leaves
// everything as it was.
bool askQuit(const QString& title, bool toMenu) {
    if (ui::MsgBox(QStringLiteral("Opravdu chceš ukončit test?"), ui::vbYesNo, title) != ui::vbYes)
        return false;
    if (toMenu) core::open(windows::TestMenu);
    return true;
}

// Returns whether the window may close. Only a close by the user is questioned; other reasons pass
// at once and do not open the menu.
bool queryUnloadTest(ui::CloseReason reason, bool toMenu) {
    if (reason != ui::CloseReason::User) return true;
    return askQuit(QStringLiteral("Dotaz..."), toMenu);
}

QString pictureTestIntro(const QString& topic) {
    return topic + "  " + QString(22, '_') + "  " +
           QStringLiteral(
               "Po stisknutí tlačítka \"Start\" se zobrazí výběr pojmů, které musíš co "
               "nejrychleji a správně přiřadit na políčka s otazníky \"?\".") +
           " " + QString(24, '_') + "  " +
           QStringLiteral(
               "Jakmile máš úkol hotov, stiskni tlačítko vyhodnotit. Výsledek ulož "
               "tlačítkem \"Uložit výsledek\". Nový test zopakuj tlačítkem \"Smazat a "
               "zopakovat\". Hodně štěstí!");
}

void showTestPicture(const QString& window, const QString& path, const QString& caption) {
    // Noted before the window is fetched, since afterwards it would count as loaded in either
    // case.
    const bool wasOpen = ui::forms().isLoaded(window);
    try {
        if (!common::fileExists(path)) common::raiseMissing(path);
        ui::Form& w = ui::forms().get(window);
        auto& view = dynamic_cast<core::PictureView&>(w);
        view.setWindowPicture(path);
        w.setCaption(caption);
        view.strip().setVisible(false);
        w.Show();
    } catch (const common::RuntimeError& e) {
        if (e.number() == common::ErrFileNotFound) core::fileNotFoundBox();
        // A window loaded just for this picture is dropped again on failure, while one that was
        // already open stays.
        if (!wasOpen) ui::forms().unload(window);
    }
}

namespace {
QString gradeMessageText(int grade) {
    switch (grade) {
        case 1:
            return QStringLiteral("Výborně!");
        case 2:
            return QStringLiteral("Chvalitebně");
        case 3:
            return QStringLiteral("Dobře");
        case 4:
            return QStringLiteral("Dostatečně");
        default:
            return QStringLiteral("Nedostatečně");
    }
}
}  // namespace

// Builds a hidden panel of captions, values and a locked name box, under the names given in
// labels. gradePictureTest later finds the controls by those same names.
ui::PictureBox& addResultPanel(ui::Form& w, QWidget* parent, const QString& name,
                               const PictureResultLabels& labels, int left, int top, int height,
                               int width) {
    auto& panel = w.addIn<ui::PictureBox>(parent, name, left, top, width, height);
    panel.setBackColor(ui::rgb(255, 255, 230));
    panel.setFrameShape(QFrame::Box);
    // The lambda's own width is that of one caption and hides the panel's width, which is used for
    // the name box further down.
    auto caption = [&](int i, const QString& text, int l, int t, int width) {
        auto& c = w.addIn<ui::Label>(&panel, QString::fromUtf8(labels.captions[size_t(i)]), l, t,
                                     width, 255);
        c.setCaption(text);
        c.setFont("Arial", 8, true);
        c.setBackStyle(false);
    };
    // The values end at 1860 + 720 = 2580, just left of the percent sign at 2610, and are
    // right-aligned so that the digits line up.
    auto value = [&](const char* label, const QColor& colour, int t) {
        auto& v = w.addIn<ui::Label>(&panel, QString::fromUtf8(label), 1860, t, 720, 255);
        v.setFont("Arial", 9, true);
        v.setForeColor(colour);
        v.setAlignment(ui::vbRightJustify);
        v.setBackStyle(false);
    };
    caption(0, QStringLiteral("Správné odpovědi:"), 60, 90, 1800);
    value(labels.right, ui::rgb(0, 140, 0), 90);
    caption(1, QStringLiteral("Celková úspěšnost je:"), 60, 390, 1800);
    value(labels.percent, ui::rgb(0, 0, 255), 390);
    caption(2, QStringLiteral("%"), 2610, 390, 300);
    caption(3, QStringLiteral("Celkový čas je:"), 60, 690, 1800);
    value(labels.time, ui::rgb(255, 0, 0), 690);
    caption(4, QStringLiteral("Jméno:"), 60, 1020, 780);
    // Leaves 120 twips free at the right: a panel 3000 wide gets a box of 2040 that ends at 2880.
    auto& box =
        w.addIn<ui::TextBox>(&panel, QString::fromUtf8(labels.nameBox), 840, 990, width - 960, 300);
    box.setFont("Arial", 8);
    box.setLocked(true);
    panel.setVisible(false);
    panel.raise();
    return panel;
}

void addGradeFaces(ui::Form& w, QWidget* parent, const PictureResultLabels& labels, int left,
                   int top) {
    // All five faces lie on the same spot and start hidden, so evaluation only has to reveal one.
    for (int g = 1; g <= 5; ++g) {
        auto& img = w.addIn<ui::Image>(parent, QString::fromUtf8(labels.faces[size_t(g - 1)]), left,
                                       top, 600, 825);
        img.setPicture(gradeFace(g, img.size()));
        img.setAccessibleName(gradeFaceName(g));
        img.setVisible(false);
    }
    // Centred under the faces, but whole inside the parent: the longest word needs the width.
    const int room = ui::toTwips(parent->width());
    const int width = qMin(1800, room);
    // The 300 is half a face's width. With room 5000 and width 1800, a face at left 200 asks for
    // -400 and gets 0; one at 4400 asks for 3800 and gets 3200.
    const int wordLeft = qBound(0, left + 300 - width / 2, room - width);
    auto& word = w.addIn<ui::Label>(parent, QString::fromUtf8(labels.grade), wordLeft, top + 870,
                                    width, 300);
    word.setFont("Arial", 10, true);
    word.setForeColor(ui::rgb(255, 0, 0));
    word.setAlignment(ui::vbCenter);
    word.setBackStyle(false);
    // The red word stands on the test's picture, which may itself be red, brown or blue.
    word.setHalo(QColor(255, 255, 235));
}

// Expects the run's end time to be set already and the controls from addResultPanel and
// addGradeFaces to exist. It fills the panel's labels but does not make the panel visible.
void gradePictureTest(ui::Form& w, const PictureResultLabels& labels, int n,
                      const QString& testName) {
    const QuizSession s = session();
    const SessionResult result = s.result(n, false);
    w.control<ui::Label>(QString::fromUtf8(labels.right))
        .setCaption(QString::number(s.rightCount(n)));
    w.control<ui::Label>(QString::fromUtf8(labels.percent)).setCaption(result.percent);
    const int grade = s.grade(n);
    // The message comes before the face and the grade word, so these appear once it has been
    // dismissed.
    ui::MsgBox(QStringLiteral("Známka z Tvého testu je:\r\n") + gradeMessageText(grade),
               ui::vbInformation, QStringLiteral("Výsledek"));
    // Grades run from 1 to 5 but the array of names from 0, so grade 1 takes faces[0].
    w.control<ui::Image>(QString::fromUtf8(labels.faces[size_t(grade - 1)])).setVisible(true);
    w.control<ui::Label>(QString::fromUtf8(labels.grade)).setCaption(result.grade);

    const QString name = w.control<ui::TextBox>(QString::fromUtf8(labels.nameBox)).Text();
    // A line that could not be written has been reported; the results it is not among are
    // not shown, nor is it offered for posting.
    if (!core::storeResult(
            resultLineNow(result.percent, result.grade, name, result.elapsed, testName)))
        return;
    core::open(windows::ResultsViewer);
    offerOnlinePost(QStringLiteral("http"), name, result.percent, result.grade, result.elapsed,
                    testName);
}

}  // namespace quizzes
