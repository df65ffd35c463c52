#include "design.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace examdeck::forms {

namespace {

class focus_passer : public QObject {
  public:
    focus_passer(QWidget* from, QWidget* target) : QObject(from), target_(target) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && target_)
            move_focus_on(target_);
        return QObject::eventFilter(watched, event);
    }

  private:
    QPointer<QWidget> target_;
};

// A window of a design reaches assistive technology as a frame named by its
// caption, or as a dialog while it is modal; Qt would show a plain widget
// window as a bare panel without a title.
class design_window_accessible : public QAccessibleWidget {
  public:
    explicit design_window_accessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}

    QAccessible::Role role() const override
    {
        return widget()->windowModality() == Qt::NonModal ? QAccessible::Window
                                                          : QAccessible::Dialog;
    }
};

const char* const design_window_property = "examdeck_design_window";

QAccessibleInterface* design_window_factory(const QString& class_name, QObject* object)
{
    if (class_name != QLatin1String("QWidget") || !object || !object->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (!w->isWindow() || !w->property(design_window_property).toBool())
        return nullptr;
    return new design_window_accessible(w);
}

} // namespace

void pass_focus(QWidget* from, QWidget* target)
{
    from->installEventFilter(new focus_passer(from, target));
}

void move_focus_on(QWidget* target)
{
    target->setFocus();
    // Moved while the focus was still arriving at the control that passes
    // it on, the focus is announced to screen readers in the wrong order:
    // the passing control last. Once that is over, say where it really is.
    QTimer::singleShot(0, target, [target] { present_focus_again(target); });
}

void present_focus_again(QWidget* control)
{
    if (!QAccessible::isActive() || !control || !control->hasFocus() || !control->isActiveWindow())
        return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    if (!iface)
        return;
    // Readers present a focus event only for an object that is not the one
    // they already present, and of a burst of focus events only the last:
    // the control gets a new accessible object (a new identity for the
    // reader, the same control for the eye and the keyboard), and the focus
    // event that follows is a real arrival.
    QAccessibleEvent gone(iface, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    QAccessibleEvent created(control, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&created);
    QAccessibleEvent focus(control, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void set_tab_order(const std::vector<QWidget*>& controls)
{
    for (std::size_t i = 0; i + 1 < controls.size(); ++i)
        QWidget::setTabOrder(controls[i], controls[i + 1]);
}

namespace {

class escape_closer : public QObject {
  public:
    escape_closer(QWidget* window, QAbstractButton* button) : QObject(window), button_(button) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        // Key presses that no control of the window took reach the window.
        if (event->type() == QEvent::KeyPress && button_) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                button_->click();
                return true;
            }
        }
        return false;
    }

  private:
    QPointer<QAbstractButton> button_;
};

} // namespace

void close_on_escape(QWidget* window, QAbstractButton* close_button)
{
    window->installEventFilter(new escape_closer(window, close_button));
}

void map_design_fonts()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

QFont design_font(const char* family, double points, bool bold)
{
    // Resolving the mapped family here spares the font system a search for
    // a family that is not installed, once for every font of every window.
    QFont font(QFont::substitute(QString::fromLatin1(family)));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont default_window_font()
{
    return design_font("MS Sans Serif", 8.25);
}

void set_inner_size(QWidget* window, double width, double height, bool fixed)
{
    const QSize size(to_pixels(width), to_pixels(height));
    if (fixed)
        window->setFixedSize(size);
    else
        window->resize(size);
}

QWidget* design_window(const QString& caption, double width, double height, border kind)
{
    const Qt::WindowFlags flags = kind == border::sizable
                                      ? Qt::Window
                                      : Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    static const bool factory_installed = [] {
        QAccessible::installFactory(design_window_factory);
        return true;
    }();
    (void)factory_installed;
    auto* w = new QWidget(nullptr, flags);
    w->setProperty(design_window_property, true);
    w->setWindowTitle(caption);
    w->setFont(default_window_font());
    set_inner_size(w, width, height, kind == border::fixed_dialog);
    return w;
}

twips_layout::twips_layout(QWidget* window, QSizeF inner_design_size, bool proportional)
    : QObject(window), window_(window), design_(inner_design_size), proportional_(proportional)
{
    window->installEventFilter(this);
}

void twips_layout::add(QWidget* control, const QRectF& twips)
{
    placed& where = controls_[control] = placed{twips, std::nullopt};
    QObject::connect(control, &QObject::destroyed, this,
                     [this, control] { controls_.erase(control); });
    apply(control, where);
}

void twips_layout::set_height(QWidget* control, double height)
{
    const auto it = controls_.find(control);
    if (it == controls_.end())
        return;
    it->second.twips.setHeight(height / scale_y());
    apply(control, it->second);
}

double twips_layout::current_height(const QWidget* control) const
{
    const auto it = controls_.find(const_cast<QWidget*>(control));
    if (it == controls_.end())
        return 0;
    return it->second.twips.height() * scale_y();
}

double twips_layout::font_scale() const
{
    return std::min(scale_x(), scale_y());
}

double twips_layout::scale_x() const
{
    return proportional_ && window_->width() > 0 ? to_twips(window_->width()) / design_.width()
                                                 : 1.0;
}

double twips_layout::scale_y() const
{
    return proportional_ && window_->height() > 0 ? to_twips(window_->height()) / design_.height()
                                                  : 1.0;
}

namespace {

// Below this a scaled font is no longer legible; a smaller window keeps it.
constexpr double smallest_points = 6.0;

QFont scaled_font(QFont font, double scale)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(
            std::max(font.pointSizeF() * scale, std::min(font.pointSizeF(), smallest_points)));
    else if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * scale))));
    return font;
}

} // namespace

void twips_layout::apply(QWidget* control, placed& where) const
{
    const QRectF& twips = where.twips;
    const double sx = scale_x();
    const double sy = scale_y();
    // Edges are rounded, not sizes, so that neighbours meet exactly.
    const int left = to_pixels(twips.left() * sx);
    const int top = to_pixels(twips.top() * sy);
    const int right = to_pixels(twips.right() * sx);
    const int bottom = to_pixels(twips.bottom() * sy);
    control->setGeometry(left, top, right - left, bottom - top);

    // A control whose window has never left its design size keeps the font
    // it was built with.
    if (!proportional_ || !where.design_font)
        return;
    const QFont wanted = scaled_font(*where.design_font, font_scale());
    if (control->font() != wanted)
        control->setFont(wanted);
}

void twips_layout::apply_all()
{
    // The design fonts are taken when the window first leaves its design
    // size (fonts are set when a window is built), all of them before any is
    // scaled: a control that has no font of its own inherits it from its
    // frame, and must not take its frame's scaled font for its design.
    if (proportional_ && std::abs(font_scale() - 1.0) >= 1e-9)
        for (auto& [control, where] : controls_)
            if (!where.design_font)
                where.design_font = control->font();
    for (auto& [control, where] : controls_)
        apply(control, where);
}

bool twips_layout::eventFilter(QObject* watched, QEvent* event)
{
    if (proportional_ && watched == window_ && event->type() == QEvent::Resize)
        apply_all();
    return QObject::eventFilter(watched, event);
}

} // namespace examdeck::forms
