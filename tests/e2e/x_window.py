"""What the end-to-end test asks of a top-level X window that xdotool cannot do.

  x_window.py size-hints <window id>   prints "min WxH max WxH" from WM_NORMAL_HINTS
  x_window.py close <window id>        sends WM_DELETE_WINDOW, as a window manager's close box
"""
import sys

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


def main():
    command, window_id = sys.argv[1], int(sys.argv[2], 0)
    connection = display.Display()
    window = connection.create_resource_object("window", window_id)
    if command == "size-hints":
        size_hints(window)
    elif command == "close":
        close(connection, window)
    else:
        sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main()
