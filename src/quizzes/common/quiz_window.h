#pragma once
// What the graded test windows do alike when they open and when they close: the background
// with its missing-content stop, the save through the results store, the quit question.

#include <QString>
#include <array>

#include "core/window_roles.h"
#include "ui/forms.h"

namespace ui {
class Form;
class Frame;
class Image;
class Label;
class PictureBox;
class ProgressBar;
class TextBox;
enum class CloseReason;
}  // namespace ui

namespace quizzes {

// A fill-in or choice test window as its shared evaluation sees it: the controls the window
// made for the evaluation, each under its role.
class EvaluatedTest : public ui::Form, public core::TestWindowRole {
  public:
    using ui::Form::Form;

    ui::ProgressBar& progressBar();
    ui::PictureBox& photoBox();  // the question's photo
    ui::Frame& evaluationPanel();
    ui::Label& rightCountLabel();
    ui::Label& wrongCountLabel();
    ui::Label& percentLabel();
    ui::Label& timeLabel();
    ui::Label& gradeLabel();            // the grade word
    ui::Frame& missedPanel();           // the list of the missed answers
    ui::Image& faceOfGrade(int grade);  // 1 to 5
    const ui::TextBox& pupilNameBox() const;
};

// soubory/pozadi_test.jpg as the window's background, or a panel's; a missing one ends the
// program.
void loadTestBackground(ui::Form& w);
void loadTestBackground(ui::PictureBox& panel);

// The evaluation panel Frame21, hidden until the evaluation, and one of its labels.
ui::Frame& addEvaluationPanel(ui::Form& w, int height);
ui::Label& addEvaluationLabel(ui::Form& w, const QString& name, const QString& caption, int left,
                              int top, int width);

// The evaluation of n questions from the run's session: the question picture gives way to the
// panel, whose counts, percentage, elapsed time, grade word and face it fills; the missed list
// goes when every answer was right. The caller writes the missed lines.
void showEvaluation(EvaluatedTest& w, int n);

struct SavedResult {
    QString percent;  // "85", as the evaluation shows it
    QString grade;
    QString name;
    QString elapsed;
    QString testName;
    QString postName;  // druh of the on-line post
    QString scheme = QStringLiteral("http");
    bool testMenu = true;  // the test menu shows again; off, what lies beneath comes back
};
// The session's result of n questions with the pupil's name, for the save.
SavedResult evaluatedResult(const EvaluatedTest& w, int n, const QString& testName);
// Writes the result line through the results store, shows the test menu (unless told not to)
// and the results viewer, and offers the on-line post from 75 %; the caller then unloads
// itself. False when the line could not be written (the pupil has been told): then nothing
// else happens, and the caller stays with its result, so that the save can be tried again.
bool saveResult(const SavedResult& r);

// "Opravdu chceš ukončit test?" under `title`; on Yes shows the test menu when `toMenu` and
// returns true.
bool askQuit(const QString& title, bool toMenu = true);
// The close box asks; every other unload passes.
bool queryUnloadTest(ui::CloseReason reason, bool toMenu = true);

// The instructions of the picture tests: the test's own first paragraph, then the two that
// every picture test shows.
QString pictureTestIntro(const QString& topic);

// Shows the picture file in the picture window `window` (Form22, Form28) under `caption`, its
// text strip hidden. A missing file says so and leaves the window as it was; any other failure
// passes quietly. The test goes on either way.
void showTestPicture(const QString& window, const QString& path, const QString& caption);

// The labels of a picture test's result panel.
struct PictureResultLabels {
    const char* right;
    const char* percent;
    const char* time;
    const char* grade;                 // the grade word
    std::array<const char*, 5> faces;  // grades 1 to 5
    // "Správné odpovědi:", "Celková úspěšnost je:", "%", "Celkový čas je:", "Jméno:"
    std::array<const char*, 5> captions = {"Label46", "Label43", "Label41", "Label44", "Label38"};
    const char* nameBox = "Text21";  // locked, the pupil's name
};
// The result panel `name` of a picture test, hidden until the evaluation and in front of what
// it covers: the right count, the percentage, the elapsed time and the locked name box,
// each under its caption.
ui::PictureBox& addResultPanel(ui::Form& w, QWidget* parent, const QString& name,
                               const PictureResultLabels& labels, int left, int top, int height,
                               int width = 3000);
// The five grade faces on one spot, hidden, with the grade word below them.
void addGradeFaces(ui::Form& w, QWidget* parent, const PictureResultLabels& labels, int left,
                   int top);
// The end of a picture test's evaluation, from the session's marks of n fields: the count and
// the percentage, the grade message, face and word, the result line through the results store,
// the results viewer, and from 75 % the on-line post. The clock is stopped and the time label
// filled already.
void gradePictureTest(ui::Form& w, const PictureResultLabels& labels, int n,
                      const QString& testName);

// Registers a window of class W for each row of a test table, under the row's window name.
template <class W, class Rows>
void registerTestWindows(ui::FormRegistry& registry, const Rows& rows) {
    for (const auto& t : rows) {
        const auto* row = &t;
        registry.add(QString::fromUtf8(t.form), [row] { return new W(*row); });
    }
}

}  // namespace quizzes
