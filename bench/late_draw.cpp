// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks startup_time: a window with a background, which the server paints
// when it maps the window, and a first drawing of its own made DELAY
// milliseconds after the window is exposed. startup_time must report the
// drawing, not the map: DELAY later than with no delay.
//
//   late_draw DELAY

#include <xcb/xcb.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    const std::chrono::milliseconds delay(std::atoi(argv[1]));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 1;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;

    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t attributes[] = {screen->white_pixel, XCB_EVENT_MASK_EXPOSURE};
    xcb_create_window(connection,
                      XCB_COPY_FROM_PARENT,
                      window,
                      screen->root,
                      0,
                      0,
                      685,
                      535,
                      0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK,
                      attributes);
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    xcb_create_gc(connection, gc, window, XCB_GC_FOREGROUND, &screen->black_pixel);
    xcb_map_window(connection, window);
    xcb_flush(connection);

    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const bool exposed = (event->response_type & 0x7f) == XCB_EXPOSE;
        std::free(event);
        if (exposed)
            break;
    }
    std::this_thread::sleep_for(delay);
    const xcb_rectangle_t square{10, 10, 100, 100};
    xcb_poly_fill_rectangle(connection, window, gc, 1, &square);
    xcb_flush(connection);
    pause();
}
