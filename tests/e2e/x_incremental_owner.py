"""An X client that owns the clipboard and hands its text over only in pieces, as X clients do
with a large text: the requestor gets an INCR property first and then one piece after each
deletion of it, ending with an empty one.

  x_incremental_owner.py FILE PIECE   offers the bytes of FILE as UTF8_STRING, PIECE bytes at a
                                      time; prints "ready" once it owns the clipboard and ends
                                      when another client takes the clipboard from it
"""
import sys

from Xlib import X, Xatom, display, protocol


def notify(request, property_atom):
    answer = protocol.event.SelectionNotify(
        time=request.time, requestor=request.requestor, selection=request.selection,
        target=request.target, property=property_atom)
    request.requestor.send_event(answer, event_mask=X.NoEventMask)


def wait_for_deletion(connection, requestor, property_atom):
    while True:
        event = connection.next_event()
        if (event.type == X.PropertyNotify and event.window == requestor
                and event.atom == property_atom and event.state == X.PropertyDelete):
            return


def hand_over(connection, request, data, piece, atoms):
    requestor = request.requestor
    property_atom = request.property
    requestor.change_attributes(event_mask=X.PropertyChangeMask)
    requestor.change_property(property_atom, atoms["INCR"], 32, [len(data)])
    notify(request, property_atom)
    connection.flush()
    for at in range(0, len(data), piece):
        wait_for_deletion(connection, requestor, property_atom)
        requestor.change_property(property_atom, atoms["UTF8_STRING"], 8, data[at:at + piece])
        connection.flush()
    wait_for_deletion(connection, requestor, property_atom)
    requestor.change_property(property_atom, atoms["UTF8_STRING"], 8, b"")
    requestor.change_attributes(event_mask=X.NoEventMask)
    connection.flush()


def main():
    with open(sys.argv[1], "rb") as source:
        data = source.read()
    piece = int(sys.argv[2])
    connection = display.Display()
    atoms = {name: connection.intern_atom(name)
             for name in ("CLIPBOARD", "TARGETS", "UTF8_STRING", "INCR")}
    window = connection.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
    window.set_selection_owner(atoms["CLIPBOARD"], X.CurrentTime)
    if connection.get_selection_owner(atoms["CLIPBOARD"]) != window:
        sys.exit("could not take the clipboard")
    print("ready", flush=True)
    while True:
        event = connection.next_event()
        if event.type == X.SelectionClear:
            return
        if event.type != X.SelectionRequest:
            continue
        if event.target == atoms["TARGETS"]:
            event.requestor.change_property(
                event.property, Xatom.ATOM, 32, [atoms["TARGETS"], atoms["UTF8_STRING"]])
            notify(event, event.property)
        elif event.target == atoms["UTF8_STRING"]:
            hand_over(connection, event, data, piece, atoms)
        else:
            notify(event, X.NONE)
        connection.flush()


main()
