#pragma once

// A user's hands and eyes on a real X server, from outside the program: keys
// and pointer through the XTest extension, closes and resizes asked of the
// window manager as a pager or a title bar asks, and what the X server and
// the window manager say is on the screen. It holds its own connection to
// the X server, apart from the toolkit's.

#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

struct xcb_connection_t;

namespace examdeck::fuzz {

class x_hands {
  public:
    // Connects to the X server in DISPLAY; usable() says whether it could,
    // with the XTest extension and a window manager.
    x_hands();
    ~x_hands();
    x_hands(const x_hands&) = delete;
    x_hands& operator=(const x_hands&) = delete;

    bool usable() const { return usable_; }
    QString why_not() const { return why_not_; }

    // A key by its X key name ("Return", "space", "n", "Escape", "Tab",
    // "period"), or a chord joined with '+' ("alt+n", "ctrl+a", "shift+Tab"):
    // the modifiers go down first and come up last.
    bool key(const QString& chord);
    // The key that types this character (letters, digits, space and the
    // usual punctuation), shifted when it needs to be.
    static QString chord_for(QChar c);

    void move_pointer(QPoint at);
    void button(bool down, int number = 1);
    // Lets go of every button and modifier this connection holds down.
    void release_all();

    // Asks the window manager to close or resize a client window.
    void close_window(std::uint32_t client);
    void resize_window(std::uint32_t client, int width, int height);

    // Really on the screen: viewable, and managed by the window manager
    // (listed in its client list); or rolled up, its title bar on the
    // screen.
    bool on_screen(std::uint32_t client);
    // Rolled up by the user (xfwm4's title bar has a button for it; other
    // window managers offer it in the window menu): managed, and shown as
    // its title bar alone, the window itself unmapped.
    bool rolled_up(std::uint32_t client);
    // Managed but minimised by the user (the title bar's button); a taskbar
    // would show it.
    bool minimised(std::uint32_t client);
    // Brings a client window back and in front, as a taskbar does.
    void activate(std::uint32_t client);
    // What the X server and the window manager hold of a client window, for
    // a report: "viewable, managed", "unmapped, not managed, minimised".
    QString state_of(std::uint32_t client);

    // Waits for the X server to have handled every request sent so far.
    void sync();

  private:
    std::uint32_t atom(const char* name);
    bool managed(std::uint32_t client);
    bool has_state(std::uint32_t client, const char* state);
    int map_state(std::uint32_t client);
    std::uint8_t keycode_for(std::uint32_t keysym, bool& shifted);
    void fake(std::uint8_t type, std::uint8_t detail, int x = 0, int y = 0);
    void send_to_root(std::uint32_t window, std::uint32_t type, const std::uint32_t (&data)[5]);

    xcb_connection_t* c_ = nullptr;
    std::uint32_t root_ = 0;
    bool usable_ = false;
    QString why_not_;
    std::uint8_t min_keycode_ = 0;
    int per_keycode_ = 0;
    std::vector<std::uint32_t> keysyms_;
    std::vector<std::uint8_t> held_keys_;
    std::vector<int> held_buttons_;
};

} // namespace examdeck::fuzz
