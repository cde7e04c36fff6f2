#pragma once
// A client of a virtual X server for the tests of the real programs: finds a top-level window
// by its title, reads its properties and sends what a window manager's close box sends. Built
// only where xcb is found (FLAVINKA_HAVE_XCB); the test links it.

#include <xcb/xcb.h>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <cstdlib>
#include <cstring>

namespace testing {

class X11 {
  public:
    explicit X11(const QByteArray& display) {
        int screen = 0;
        c_ = xcb_connect(display.constData(), &screen);
        if (xcb_connection_has_error(c_)) return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c_));
        for (; it.rem && screen > 0; --screen) xcb_screen_next(&it);
        if (it.rem) root_ = it.data->root;
    }
    ~X11() { xcb_disconnect(c_); }
    bool ok() const { return root_ != 0; }

    xcb_atom_t atom(const char* name) {
        auto* r = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, strlen(name), name), nullptr);
        const xcb_atom_t a = r ? r->atom : 0;
        free(r);
        return a;
    }
    QByteArray property(xcb_window_t w, xcb_atom_t name, xcb_atom_t type) {
        auto* r =
            xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, name, type, 0, 1024), nullptr);
        QByteArray out;
        if (r)
            out = QByteArray(static_cast<const char*>(xcb_get_property_value(r)),
                             xcb_get_property_value_length(r));
        free(r);
        return out;
    }
    // The top-level window with this title; 0 when there is none.
    xcb_window_t windowTitled(const QString& title) {
        const xcb_atom_t name = atom("_NET_WM_NAME"), utf8 = atom("UTF8_STRING");
        auto* r = xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr);
        if (!r) return 0;
        xcb_window_t found = 0;
        const xcb_window_t* children = xcb_query_tree_children(r);
        for (int i = 0; i < xcb_query_tree_children_length(r) && !found; ++i)
            if (QString::fromUtf8(property(children[i], name, utf8)) == title) found = children[i];
        free(r);
        return found;
    }
    // The window titled `title`, waiting while `p` runs for it to be mapped (it is mapped soon
    // after it is shown); 0 when it does not come.
    xcb_window_t waitForWindow(QProcess& p, const QString& title) {
        xcb_window_t w = windowTitled(title);
        for (int i = 0; i < 300 && !w && p.state() == QProcess::Running; ++i) {
            p.waitForReadyRead(100);
            w = windowTitled(title);
        }
        return w;
    }
    // What a window manager sends when the user clicks the close box.
    void closeBox(xcb_window_t w) {
        xcb_client_message_event_t e = {};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = w;
        e.type = atom("WM_PROTOCOLS");
        e.data.data32[0] = atom("WM_DELETE_WINDOW");
        e.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c_, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
        xcb_flush(c_);
    }

  private:
    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = 0;
};

}  // namespace testing
