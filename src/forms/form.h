#pragma once

// The window model every window of the program follows:
// - a form exists once for the whole run;
// - its widgets are built from its design on first use (showing or hiding
//   it, or reading or setting anything on it), which runs its load procedure;
// - hiding keeps it loaded; closing runs its unload procedure and discards
//   the widgets, and the next use builds them afresh;
// - closing a form that is not loaded, is still running its load procedure,
//   or is already closing does nothing;
// - the close box of the title bar closes it like a close from code;
// - the form object outlives its widgets, so that a procedure goes on running
//   after its own window has been closed; widgets are deleted later, never
//   under a running handler.
//
// A window shown modally is declared to the window system as transient for
// the windows it blocks while it is shown, so that window managers and
// compositors keep it above them (see keep_above_blocked). The declaration
// is a hint only: it never loads, closes or deletes another window, and it
// lapses by itself when that window goes.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <utility>

class QEventLoop;
class QWindow;

namespace examdeck::forms {

class program;

class form : public QObject {
    Q_OBJECT

  public:
    // A window given above is a secondary window, kept above that one.
    form(program& owner, QString name, const form* above = nullptr);
    ~form() override;

    const QString& name() const { return name_; }

    // These only ask; they never load the form.
    bool is_loaded() const { return state_ != state::unloaded; }
    bool is_loading() const { return state_ == state::loading; }
    // The top-level widget if the form is loaded, else null.
    QWidget* loaded_window() const { return widget_; }

    // First use: loads the form when it is not loaded.
    QWidget* window();
    void load() { window(); }
    void show();
    void hide();
    // Shows the form as a modal window and returns when it is hidden or
    // closed. It is kept above the windows it blocks (keep_above_blocked):
    // the one it was given, else the program's window active at that
    // moment, and every other window of the program on the screen.
    void show_modal();
    // Unloads the form: runs its unload procedure and discards the widgets.
    void close();

    // Discards the widgets without running the unload procedure (the
    // program is ending).
    void abandon();

  protected:
    // Builds the widgets from the design, hidden, and returns the top-level
    // widget.
    virtual QWidget* build() = 0;
    // Forgets the pointers to the widgets of a discarded window.
    virtual void forget_widgets() {}
    virtual void load_procedure() {}
    virtual void unload_procedure() {}
    // The user closed the window from its title bar.
    virtual void close_box_procedure() { close(); }

    bool eventFilter(QObject* watched, QEvent* event) override;

    program& owner() const { return owner_; }

    // Connects an event of one of this form's controls to its procedure.
    // The procedure runs only when the user could have caused the event:
    // the control is on this form's current window, that window is on the
    // screen and no modal window of the program blocks it. A click that
    // Qt delivers late (the animated click of a mnemonic, 100 ms after the
    // key), a key that reaches a window just hidden, or a signal of a
    // window already discarded runs nothing.
    template <typename Control, typename Signal, typename Procedure>
    void on(Control* control, Signal signal, Procedure procedure)
    {
        QPointer<QWidget> from = control;
        QObject::connect(control, signal, this, [this, from, procedure = std::move(procedure)] {
            if (takes_input_from(from))
                procedure();
        });
    }

    // Whether an event of control may run a procedure of this form now.
    bool takes_input_from(const QWidget* control) const;

  private:
    void discard_widget();
    void declare_transient(QWidget* parent);
    // The loaded window this one is kept above, or null; never loads it.
    QWidget* kept_above() const { return above_ ? above_->loaded_window() : nullptr; }

    enum class state { unloaded, loading, loaded, unloading };

    program& owner_;
    QString name_;
    const form* above_;
    state state_ = state::unloaded;
    QPointer<QWidget> widget_;
    QEventLoop* modal_loop_ = nullptr;
    // The window the modal showing blocks, which gets the keyboard back.
    QPointer<QWidget> modal_blocked_;
};

// While it lives, the modal loop of window runs: every other window of the
// program takes no input, also in the loop's last round after window has
// been hidden or closed.
class modal_showing {
  public:
    explicit modal_showing(QWidget* window);
    ~modal_showing();
    modal_showing(const modal_showing&) = delete;
    modal_showing& operator=(const modal_showing&) = delete;
};

// Whether a modal window of the program other than window is open, or its
// loop still running: window then takes no input.
bool blocked_by_modal(const QWidget* window);

// Declares window transient for parent to the window system (a hint that
// keeps it above parent), or withdraws the declaration when parent is null.
// Neither window owns the other. Give it before window is shown.
void set_transient_for(QWidget* window, QWidget* parent);

// Declares window, about to be shown modally, to the window system as kept
// above every window of the program that it blocks: blocked, the window the
// user worked in, and any other window of the program on the screen (the
// viewers, which belong to no window). Give it before window is shown.
// - When blocked is the only one, window is transient for blocked, as a
//   dialog of that window: the desktop keeps it above and near blocked, and
//   GNOME attaches it to blocked.
// - When there are more, on X11, window is transient for the program's
//   whole window group (ICCCM and EWMH): WM_TRANSIENT_FOR names the root
//   window, and the group is the WM_HINTS window group that the toolkit
//   gives every window of the program (its client leader). Window managers
//   keep such a dialog above every window of its group, whichever of them
//   the user raises.
// - Natively on Wayland a toplevel's parent is one surface, and xdg-shell
//   has no group: window is transient for blocked alone.
void keep_above_blocked(QWidget* window, QWidget* blocked);

// What stands for the program's whole window group as a transient parent
// (on X11 the root window), or null where the window system has none. The
// window model knows no window system: the program hands it the lookup at
// start-up (desktop/window_group.h). Until then, and with null, there is no
// group, and a modal window is transient for the window it blocks alone.
using window_group_lookup = QWindow* (*)();
void set_window_group_lookup(window_group_lookup lookup);

// Hands the keyboard from a modal window about to be hidden to the window
// it blocked, before the window is hidden: a window manager gives the
// keyboard back by itself to the window a dialog is transient for, but not
// always when the dialog is transient for the whole window group (muffin
// leaves no window with the keyboard for a moment, and keys typed then are
// lost). Only while from has the keyboard, to is on the screen and the
// window system has a way (set_keyboard_handover; on X11 the program moves
// the input focus between its own windows, as the ICCCM lets a program that
// has the focus do).
void hand_keyboard_back(QWidget* from, QWidget* to);
using keyboard_handover = void (*)(QWidget* from, QWidget* to);
void set_keyboard_handover(keyboard_handover handover);

// A form whose controls are reached through ui(); using them loads the
// form. build() hands the controls it made to ui_.
template <typename Controls> class designed_form : public form {
  public:
    using controls = Controls;
    using form::form;

    Controls& ui()
    {
        load();
        return *ui_;
    }

  protected:
    std::unique_ptr<Controls> ui_;

  private:
    void forget_widgets() override { ui_.reset(); }
};

} // namespace examdeck::forms
