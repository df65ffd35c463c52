#pragma once

// Keeps the forms of a run and ends the program when no form is loaded any
// more, hidden ones included. The check runs after the current event has
// been handled, never in the middle of a procedure.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace examdeck::forms {

class form;

class program : public QObject {
    Q_OBJECT

  public:
    program();
    ~program() override;

    const std::vector<form*>& forms() const { return forms_; }
    bool any_loaded() const;
    bool has_ended() const { return ended_; }

    // Ends the program at once: every window disappears and no unload
    // procedure runs.
    void end_now();

    // Called by a form after it has been closed.
    void form_closed();

    // Runs the program's event loop, where it waits for the user, until the
    // program ends; returns the application's exit status.
    int run();
    // For a driver that runs the program's events in a loop of its own: the
    // depth of event loops at which the program waits for the user.
    void set_rest_level(int level) { rest_level_ = level; }

    // Takes the widgets of a discarded window and deletes them once control
    // is back in the loop where the program waits for the user. Never inside
    // another loop that runs under a handler: dragging selected text out of
    // a text box runs the toolkit's own loop inside the text box's mouse
    // handler, and a window closed then must outlive that handler.
    void bury(QWidget* window);

  signals:
    void ended();

  private:
    friend class form;
    void add(form* f) { forms_.push_back(f); }
    void remove(form* f);
    void check_end();

    void dig();

    std::vector<form*> forms_;
    bool check_pending_ = false;
    bool ended_ = false;
    std::vector<QPointer<QWidget>> buried_;
    bool dig_pending_ = false;
    // The depth of event loops at which the program waits for the user:
    // that of its own loop once run() has started it, else the caller's
    // (tests handle events without starting a loop).
    int rest_level_ = 0;
};

} // namespace examdeck::forms
