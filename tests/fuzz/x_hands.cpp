/*
 * Drives a real X server as a user would, over an xcb connection of its own. The constructor
 * checks the connection, the XTest extension and a window manager, then copies the keyboard
 * mapping; usable_ is set only when every check passes, and otherwise why_not_ holds the first
 * reason. Key chords go from names to keysyms to keycodes through the copied mapping and are faked
 * with XTest. Pressed keys and buttons are recorded so that release_all can let go of them. Window
 * requests go to the root window as client messages for the window manager, and state queries read
 * map state, _NET_CLIENT_LIST and _NET_WM_STATE.
 */
#include "x_hands.h"

#include "desktop.h"

#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace examdeck::fuzz {

namespace {

struct named_key {
    const char* name;
    std::uint32_t keysym;
};

// The entries below 0x7f hold the keysym of their character, which chord_for relies on to name
// punctuation.
constexpr named_key named_keys[] = {
    {"Return", 0xff0d},   {"space", 0x20},       {"Escape", 0xff1b}, {"Tab", 0xff09},
    {"KP_Enter", 0xff8d}, {"BackSpace", 0xff08}, {"Delete", 0xffff}, {"Left", 0xff51},
    {"Up", 0xff52},       {"Right", 0xff53},     {"Down", 0xff54},   {"Home", 0xff50},
    {"End", 0xff57},      {"period", 0x2e},      {"comma", 0x2c},    {"minus", 0x2d},
    {"slash", 0x2f},      {"alt", 0xffe9},       {"ctrl", 0xffe3},   {"shift", 0xffe1},
};

// The keysym of a key name: a named key, or a letter or digit by itself.
std::uint32_t keysym_of(const QString& name)
{
    for (const named_key& k : named_keys)
        if (name == QLatin1String(k.name))
            return k.keysym;
    // A lone printable character other than space is its own keysym, so "n" needs no table entry;
    // 0 means unknown, and key() then fails.
    if (name.size() == 1 && name[0].unicode() > 0x20 && name[0].unicode() < 0x7f)
        return name[0].unicode();
    return 0;
}

} // namespace

x_hands::x_hands()
{
    int screen = 0;
    c_ = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(c_)) {
        why_not_ = QStringLiteral("no X server in DISPLAY");
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c_));
    // screen holds the screen number from DISPLAY, and the roots iterator is walked to that
    // screen.
    for (int i = 0; i < screen; ++i)
        xcb_screen_next(&it);
    root_ = it.data->root;
    const xcb_query_extension_reply_t* test = xcb_get_extension_data(c_, &xcb_test_id);
    if (!test || !test->present) {
        why_not_ = QStringLiteral("the X server has no XTest extension");
        return;
    }
    // A window manager is taken to run when the root window holds _NET_SUPPORTING_WM_CHECK as a
    // single window id of 4 bytes.
    auto* wm = xcb_get_property_reply(
        c_, xcb_get_property(c_, 0, root_, atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    const bool managed = wm && xcb_get_property_value_length(wm) == 4;
    std::free(wm);
    if (!managed) {
        why_not_ = QStringLiteral("no window manager runs on the X server");
        return;
    }
    const xcb_setup_t* setup = xcb_get_setup(c_);
    min_keycode_ = setup->min_keycode;
    const std::uint8_t count = setup->max_keycode - setup->min_keycode + 1;
    auto* map = xcb_get_keyboard_mapping_reply(
        c_, xcb_get_keyboard_mapping(c_, setup->min_keycode, count), nullptr);
    if (!map) {
        why_not_ = QStringLiteral("no keyboard mapping");
        return;
    }
    // keysyms_ holds per_keycode_ entries for each keycode in turn, so row i belongs to keycode
    // min_keycode_ + i.
    per_keycode_ = map->keysyms_per_keycode;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
    keysyms_.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(map));
    std::free(map);
    usable_ = true;
}

x_hands::~x_hands()
{
    // release_all runs only on a connection that passed every check.
    if (usable_)
        release_all();
    if (c_)
        xcb_disconnect(c_);
}

// Interns the atom, creating it when missing, in a blocking round trip; XCB_ATOM_NONE comes back
// when there is no reply.
std::uint32_t x_hands::atom(const char* name)
{
    auto* reply = xcb_intern_atom_reply(
        c_, xcb_intern_atom(c_, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return a;
}

std::uint8_t x_hands::keycode_for(std::uint32_t keysym, bool& shifted)
{
    // Column 0 is searched across every keycode before column 1, so an unshifted match wins. A
    // keysym found only in column 1 sets shifted, and key() then adds Shift. Returns 0 when the
    // keysym is absent.
    for (int column = 0; column < std::min(per_keycode_, 2); ++column) {
        for (std::size_t i = 0; i * per_keycode_ < keysyms_.size(); ++i) {
            if (keysyms_[i * per_keycode_ + column] == keysym) {
                shifted = column == 1;
                return std::uint8_t(min_keycode_ + i);
            }
        }
    }
    return 0;
}

void x_hands::fake(std::uint8_t type, std::uint8_t detail, int x, int y)
{
    // For motion, a detail of 0 makes x and y absolute on root_; other event types pass no window.
    xcb_test_fake_input(c_, type, detail, XCB_CURRENT_TIME, type == XCB_MOTION_NOTIFY ? root_ : 0,
                        std::int16_t(x), std::int16_t(y), 0);
}

QString x_hands::chord_for(QChar c)
{
    const char16_t u = c.unicode();
    if (u == u' ')
        return QStringLiteral("space");
    // An uppercase letter becomes Shift and its lowercase key, so 'N' gives "shift+n".
    if (u >= u'A' && u <= u'Z')
        return QStringLiteral("shift+") + QChar(u - u'A' + u'a');
    for (const named_key& k : named_keys)
        if (k.keysym == u && k.keysym < 0x7f)
            return QLatin1String(k.name);
    if (u > 0x20 && u < 0x7f)
        return QString(c);
    return {};
}

bool x_hands::key(const QString& chord)
{
    // Every part is resolved before any key goes down, so an unknown part returns false with
    // nothing sent.
    const QStringList parts = chord.split(u'+');
    std::vector<std::uint8_t> down;
    for (const QString& part : parts) {
        const std::uint32_t sym = keysym_of(part);
        bool shifted = false;
        const std::uint8_t code = sym ? keycode_for(sym, shifted) : 0;
        if (!code)
            return false;
        // The Shift keycode goes just before the key it shifts, so it is pressed before it and
        // released after it.
        if (shifted) {
            bool unused = false;
            down.push_back(keycode_for(0xffe1, unused));
        }
        down.push_back(code);
    }
    // Keys go down in order and come up in reverse, so "alt+n" is alt down, n down, n up, alt up.
    for (std::uint8_t code : down) {
        fake(XCB_KEY_PRESS, code);
        held_keys_.push_back(code);
    }
    for (auto it = down.rbegin(); it != down.rend(); ++it) {
        fake(XCB_KEY_RELEASE, *it);
        held_keys_.erase(std::find(held_keys_.begin(), held_keys_.end(), *it));
    }
    xcb_flush(c_);
    return true;
}

void x_hands::move_pointer(QPoint at)
{
    fake(XCB_MOTION_NOTIFY, 0, at.x(), at.y());
    xcb_flush(c_);
}

void x_hands::button(bool down, int number)
{
    const auto held = std::find(held_buttons_.begin(), held_buttons_.end(), number);
    // A press of a button already held, or a release of one not held, is dropped, so held_buttons_
    // follows what the server was told.
    if (down == (held != held_buttons_.end()))
        return;
    fake(down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, std::uint8_t(number));
    if (down)
        held_buttons_.push_back(number);
    else
        held_buttons_.erase(held);
    xcb_flush(c_);
}

void x_hands::release_all()
{
    // button(false) erases the button from held_buttons_, so the loop ends.
    while (!held_buttons_.empty())
        button(false, held_buttons_.back());
    for (std::uint8_t code : held_keys_)
        fake(XCB_KEY_RELEASE, code);
    held_keys_.clear();
    xcb_flush(c_);
}

void x_hands::send_to_root(std::uint32_t window, std::uint32_t type, const std::uint32_t (&data)[5])
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    std::copy(std::begin(data), std::end(data), event.data.data32);
    // A format 32 client message sent to the root window with the substructure masks reaches the
    // window manager, which acts on it for the named client.
    xcb_send_event(c_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c_);
}

void x_hands::close_window(std::uint32_t client)
{
    // Source 2: a pager, or the user's own tool, as the title bar's button.
    send_to_root(client, atom("_NET_CLOSE_WINDOW"), {XCB_CURRENT_TIME, 2, 0, 0, 0});
}

void x_hands::resize_window(std::uint32_t client, int width, int height)
{
    // Width and height given (bits 10 and 11), from a pager (source 2 in
    // bits 12 to 15), the window's own gravity (0).
    const std::uint32_t flags = (1u << 10) | (1u << 11) | (2u << 12);
    send_to_root(client, atom("_NET_MOVERESIZE_WINDOW"),
                 {flags, 0, 0, std::uint32_t(width), std::uint32_t(height)});
}

int x_hands::map_state(std::uint32_t client)
{
    // Gives -1 when the server returns no reply, which state_of reports as "gone".
    auto* a = xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, client), nullptr);
    const int state = a ? a->map_state : -1;
    std::free(a);
    return state;
}

bool x_hands::managed(std::uint32_t client)
{
    auto* list = xcb_get_property_reply(
        c_, xcb_get_property(c_, 0, root_, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 4096),
        nullptr);
    bool found = false;
    if (list && list->format == 32) {
        const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(list));
        // The length is in bytes; dividing by 4 gives the number of 32-bit window ids, at most the
        // 4096 that were asked for.
        const int n = xcb_get_property_value_length(list) / 4;
        found = std::find(ids, ids + n, client) != ids + n;
    }
    std::free(list);
    return found;
}

bool x_hands::on_screen(std::uint32_t client)
{
    // A rolled-up window counts even though its own window is unmapped, since its frame shows.
    return (map_state(client) == XCB_MAP_STATE_VIEWABLE && managed(client)) || rolled_up(client);
}

bool x_hands::has_state(std::uint32_t client, const char* name)
{
    auto* state = xcb_get_property_reply(
        c_, xcb_get_property(c_, 0, client, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64), nullptr);
    bool found = false;
    if (state && state->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(state));
        const int n = xcb_get_property_value_length(state) / 4;
        // Interns the name again on each call, which costs one more round trip.
        found = std::find(atoms, atoms + n, atom(name)) != atoms + n;
    }
    std::free(state);
    return found;
}

bool x_hands::minimised(std::uint32_t client)
{
    return has_state(client, "_NET_WM_STATE_HIDDEN") && managed(client);
}

bool x_hands::rolled_up(std::uint32_t client)
{
    // Its title bar on the screen: the frame, which the window manager
    // keeps mapped, viewable.
    return has_state(client, "_NET_WM_STATE_SHADED") &&
           !has_state(client, "_NET_WM_STATE_HIDDEN") && managed(client) &&
           testing::outer_frame_of(client).isValid();
}

void x_hands::activate(std::uint32_t client)
{
    // The first data word says the request comes from a pager rather than from the program itself.
    send_to_root(client, atom("_NET_ACTIVE_WINDOW"), {2, XCB_CURRENT_TIME, 0, 0, 0});
}

QString x_hands::state_of(std::uint32_t client)
{
    static const char* states[] = {"unmapped", "unviewable", "viewable"};
    const int m = map_state(client);
    // Map states 0 to 2 index the names; -1 from map_state gives "gone". A full answer reads like
    // "viewable, managed, frame 800x600 at 10,20".
    QString text = m >= 0 && m <= 2 ? QString::fromLatin1(states[m]) : QStringLiteral("gone");
    text += managed(client) ? QStringLiteral(", managed") : QStringLiteral(", not managed");
    if (minimised(client))
        text += QStringLiteral(", minimised");
    if (rolled_up(client))
        text += QStringLiteral(", rolled up");
    const QRect frame = testing::outer_frame_of(client);
    if (frame.isValid())
        text += QStringLiteral(", frame %1x%2 at %3,%4")
                    .arg(frame.width())
                    .arg(frame.height())
                    .arg(frame.x())
                    .arg(frame.y());
    return text;
}

void x_hands::sync()
{
    // Replies come back in order, so once this reply arrives, every request sent before it has
    // been handled; the reply is freed unread.
    std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
}

} // namespace examdeck::fuzz
