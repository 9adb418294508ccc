"""What the end-to-end test asks of a top-level X window that xdotool cannot do.

  x_window.py size-hints <window id>   prints "min WxH max WxH" from WM_NORMAL_HINTS
  x_window.py close <window id>        sends WM_DELETE_WINDOW, as a window manager's close box
  x_window.py pixels <window id> RRGGBB
                                       prints how many pixels of the window's image lie within
                                       a small distance of the colour in every channel
  x_window.py ping-watch <window id> <log> <stop file>
                                       sends _NET_WM_PING every 20 ms until the stop file
                                       exists, and writes a line to the log for each: when it was
                                       sent (seconds since 1970) and how long the answer took, in
                                       milliseconds, or "none" for no answer within a second
"""
import os
import select
import sys
import time

from Xlib import X, display, protocol


def size_hints(window):
    hints = window.get_wm_normal_hints()
    print(f"min {hints.min_width}x{hints.min_height} max {hints.max_width}x{hints.max_height}")


def close(connection, window):
    protocols = connection.intern_atom("WM_PROTOCOLS")
    delete = connection.intern_atom("WM_DELETE_WINDOW")
    if delete not in (window.get_wm_protocols() or []):
        sys.exit("the window does not take part in WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(
        window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event, event_mask=X.NoEventMask)
    connection.flush()


def pixels(window, colour):
    want = [int(colour[i:i + 2], 16) for i in (0, 2, 4)]
    geometry = window.get_geometry()
    image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
    data = image.data
    count = 0
    # A 24-bit ZPixmap holds each pixel as blue, green, red and one unused byte.
    for at in range(0, len(data) - 3, 4):
        blue, green, red = data[at], data[at + 1], data[at + 2]
        if abs(red - want[0]) <= 24 and abs(green - want[1]) <= 24 and abs(blue - want[2]) <= 24:
            count += 1
    print(count)


def ping_watch(connection, window, log_path, stop_path):
    protocols = connection.intern_atom("WM_PROTOCOLS")
    ping = connection.intern_atom("_NET_WM_PING")
    if ping not in (window.get_wm_protocols() or []):
        sys.exit("the window does not take part in _NET_WM_PING")
    root = connection.screen().root
    # The window answers by sending the message back to the root window, to the clients that
    # listen there for its changes or its children's (Qt's xcb platform sends it to the former).
    root.change_attributes(event_mask=X.StructureNotifyMask | X.SubstructureNotifyMask)
    number = 0
    with open(log_path, "w", encoding="ascii") as log:
        while not os.path.exists(stop_path):
            number += 1
            sent = time.time()
            event = protocol.event.ClientMessage(
                window=window, client_type=protocols, data=(32, [ping, number, window.id, 0, 0]))
            window.send_event(event, event_mask=X.NoEventMask)
            connection.flush()
            answered = None
            while answered is None and time.time() - sent < 1.0:
                while connection.pending_events() > 0:
                    reply = connection.next_event()
                    if (reply.type == X.ClientMessage and reply.client_type == protocols
                            and reply.data[1][0] == ping and reply.data[1][1] == number):
                        answered = time.time()
                if answered is None:
                    select.select([connection.fileno()], [], [], 0.005)
            latency = "none" if answered is None else f"{(answered - sent) * 1000:.1f}"
            log.write(f"{sent:.3f} {latency}\n")
            log.flush()
            time.sleep(0.02)


def main():
    command, window_id = sys.argv[1], int(sys.argv[2], 0)
    connection = display.Display()
    window = connection.create_resource_object("window", window_id)
    if command == "size-hints":
        size_hints(window)
    elif command == "close":
        close(connection, window)
    elif command == "pixels":
        pixels(window, sys.argv[3])
    elif command == "ping-watch":
        ping_watch(connection, window, sys.argv[3], sys.argv[4])
    else:
        sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main()
