#pragma once

// Building windows from designs given in twips.

#include "twips.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QRectF>
#include <QSize>
#include <QString>
#include <optional>
#include <unordered_map>
#include <vector>

class QAbstractButton;
class QWidget;

namespace examdeck::forms {

// Passes the keyboard focus on to another control whenever from receives
// it, so that the focus always rests on target.
void pass_focus(QWidget* from, QWidget* target);

// Moves the focus on to target from a control that is just receiving it
// (its focus-in event), and tells screen readers where it came to rest.
void move_focus_on(QWidget* target);

// Makes a screen reader present the control that has the keyboard focus
// afresh, with its name and description, as if the focus had just arrived
// there: readers do not present a control again when it keeps the focus and
// only its description changes. Does nothing unless the control has the
// focus in the active window.
void present_focus_again(QWidget* control);

// Sets the keyboard order of the controls, first to last.
void set_tab_order(const std::vector<QWidget*>& controls);

// Escape anywhere in the window presses its close button, as a user of a
// secondary window expects.
void close_on_escape(QWidget* window, QAbstractButton* close_button);

// Maps the fonts the designs name to installed ones with the same metrics.
// Call once, after the application object exists.
void map_design_fonts();

// A font of the designs: family and size in points.
QFont design_font(const char* family, double points, bool bold = false);
// The default font of a window whose design names none.
QFont default_window_font();

// Sets the inner (client) size of a window in twips.
void set_inner_size(QWidget* window, double width, double height, bool fixed);

// A hidden top-level window of a design: its caption, the default font,
// its inner size in twips, and either the ordinary sizable border or a fixed
// dialog border with only a close box.
enum class border { sizable, fixed_dialog };
QWidget* design_window(const QString& caption, double width, double height, border kind);

// Keeps every registered control at its design geometry, in proportion to
// the window's inner size, and its font in proportion too (by the smaller of
// the two ratios, so that text grows with a larger window and stays as
// legible as it can in a smaller one). With a fixed window it simply places
// them. Geometry that code changes at run time goes through set_height, in
// design units, so that a later resize scales it instead of restoring the
// design.
class twips_layout : public QObject {
  public:
    twips_layout(QWidget* window, QSizeF inner_design_size, bool proportional = true);

    // Names control and places it at (left, top, width, height) twips in
    // its parent.
    template <typename W>
    W* place(W* control, const QString& name, double left, double top, double width, double height)
    {
        control->setObjectName(name);
        add(control, QRectF(left, top, width, height));
        return control;
    }
    void set_height(QWidget* control, double height);
    // The control's height now, in twips of the window as it is sized now.
    double current_height(const QWidget* control) const;

    // The ratio by which the fonts of the controls are scaled now.
    double font_scale() const;

  private:
    struct placed {
        QRectF twips;
        // The font the control had at its design size, taken when the
        // window first leaves that size.
        std::optional<QFont> design_font;
    };
    void add(QWidget* control, const QRectF& twips);
    double scale_x() const;
    double scale_y() const;
    void apply(QWidget* control, placed& where) const;
    void apply_all();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget* window_;
    QSizeF design_;
    bool proportional_;
    std::unordered_map<QWidget*, placed> controls_;
};

} // namespace examdeck::forms
