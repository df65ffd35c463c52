#include "design.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QPointer>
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
            target_->setFocus();
        return QObject::eventFilter(watched, event);
    }

  private:
    QPointer<QWidget> target_;
};

} // namespace

void pass_focus(QWidget* from, QWidget* target)
{
    from->installEventFilter(new focus_passer(from, target));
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
    auto* w = new QWidget(nullptr, flags);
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

    if (!proportional_)
        return;
    // The design font is taken when the control is first scaled: fonts are
    // set when a window is built, at its design size.
    const double scale = font_scale();
    if (!where.design_font) {
        if (std::abs(scale - 1.0) < 1e-9)
            return;
        where.design_font = control->font();
    }
    const QFont wanted = scaled_font(*where.design_font, scale);
    if (control->font() != wanted)
        control->setFont(wanted);
}

void twips_layout::apply_all()
{
    // Every design font is taken before any is scaled: a control that has no
    // font of its own inherits it from its frame, and must not take its
    // frame's scaled font for its design.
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
