#pragma once

// The fuzzer's own reading of the quiz, written apart from the program's
// rules, so that a fault in the program's judging or scoring shows as a
// difference between the two. It judges every answer itself, from the bank
// record, the order in which the quiz window shows the choices and what is
// pressed or typed when NEXT is let go (however it was pressed: a click, a
// key, a mnemonic's delayed click), and checks the question shown, the
// score, the percentage and the result message against its own count.

#include "app/app.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <optional>

namespace examdeck::fuzz {

class oracle : public QObject {
  public:
    // Watches every NEXT button of the quiz window that comes up from now on.
    oracle();
    ~oracle() override;

    // A new run of the program: nothing known.
    void reset();
    // A modal window has come up: the answer window or the result box
    // judges the answer pending; the result message is checked. Empty when
    // it is as due, else what is wrong.
    QString on_modal(QWidget* modal);
    // The program at rest: the quiz window as due.
    QString at_rest(const app& a);
    // What went wrong in between (seen when NEXT was let go), once.
    QString take_fault();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void next_let_go(QWidget* quest);
    bool verdict(QWidget* quest) const;
    void judged();
    QString follow(QWidget* quest);
    QString reads_rows(QWidget* quest);

    bool active_ = false;    // a question of a quiz is on the quiz window
    bool quiz_over_ = false; // its result box has come
    int number_ = 0;         // the question number it shows
    int record_ = 0;         // the bank record it shows
    bool fill_ = false;
    // Row by row, whether the choice shown there is correct; -1 for none.
    std::array<int, 7> row_correct_{};
    int right_ = 0;
    int judged_ = 0;
    std::optional<bool> pending_;  // the verdict on NEXT let go
    bool pending_clicked_ = false; // and the NEXT click came of it
    QPointer<QObject> next_;       // the NEXT button of the quiz window now
    bool let_go_clicks_ = true;    // whether NEXT let go now clicks
    QString fault_;
};

} // namespace examdeck::fuzz
